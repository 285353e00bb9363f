# Makes the RPM package with packaging/pack and checks it: rpmlint (strict,
# with the repository's configuration), its fields, files and licence files,
# and the program against the .deb's; then installs it with rpm into an empty
# root, verifies it, runs the installed program (under EMULATOR for another
# architecture) and removes it, leaving no file behind.
#
# cmake -DPACK=... -DBUILD_DIR=... -DOUTPUT_DIR=... -DNAME=file.rpm -DWORK_DIR=... -DDEB=file.deb
#     -DDPKG_DEB=... -DRPM=... -DRPMLINT=... -DRPMLINT_CONFIG=... -DVERSION=... -DRELEASE=...
#     -DARCH=... -DLICENSE=... -DPACKAGER=... -DNOTICES=ON|OFF -DFOREIGN=ON|OFF
#     [-DEMULATOR=command] -P rpm.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/package_manager.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
pack(rpm)
file(MAKE_DIRECTORY "${WORK_DIR}")
set(package "${OUTPUT_DIR}/${NAME}")

execute_process(COMMAND "${RPMLINT}" -s -c "${RPMLINT_CONFIG}" "${package}"
    OUTPUT_VARIABLE lint ERROR_VARIABLE lint RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "rpmlint finds fault with ${NAME} (${status}):\n${lint}")
endif()

run(fields "${RPM}" -qp --qf "%{NAME}|%{ARCH}|%{LICENSE}|%{PACKAGER}|%{BUILDHOST}" "${package}")
expect_equal("name, arch, License, Packager, build host" "${fields}"
    "${name_package}|${ARCH}|${LICENSE}|${PACKAGER}|reproducible")
run(changelog "${RPM}" -qp --changelog "${package}")
if(NOT changelog MATCHES "^\\* [A-Z][a-z][a-z] [A-Z][a-z][a-z] [0-9][0-9] [0-9]+ [^\n]+ - ${VERSION}-${RELEASE}\n- ")
    message(FATAL_ERROR "the changelog does not begin with this version's entry:\n${changelog}")
endif()
# Our own folder and files; the system's folders (/usr/share/man) stay the system's.
run(listed "${RPM}" -qpl "${package}")
string(STRIP "${listed}" listed)
string(REPLACE "\n" ";" listed "${listed}")
set(expected ${package_files} /usr/share/licenses/${name_package})
list(SORT expected)
expect_equal("the package's files" "${listed}" "${expected}")
run(licences "${RPM}" -qpL "${package}")
string(STRIP "${licences}" licences)
string(REPLACE "\n" ";" licences "${licences}")
set(expected ${package_files})
list(FILTER expected INCLUDE REGEX "^/usr/share/licenses/")
expect_equal("the %license files" "${licences}" "${expected}")

# Installed, verified, run and removed in an empty root. Debian's rpm warns
# on standard error that it is not the system's package manager.
set(root "${WORK_DIR}/root")
set(rpm_root "${RPM}" --root "${root}" --dbpath /var/lib/rpm)
set(ignorearch)
if(FOREIGN)
    set(ignorearch --ignorearch)
endif()
run(out ${rpm_root} -i ${ignorearch} "${package}")
expect_root_files("${root}" var/lib/rpm "files installed by rpm" ${package_files})
run(verified ${rpm_root} -V ${name_package})
expect_equal("rpm -V" "${verified}" "")
expect_program_of_deb("${root}/usr/bin/hello_world")
expect_greeting("${root}/usr/bin/hello_world" "hello_world installed by rpm")
run(out ${rpm_root} -e ${name_package})
expect_root_files("${root}" var/lib/rpm "files left after rpm -e")
file(REMOVE_RECURSE "${WORK_DIR}")
