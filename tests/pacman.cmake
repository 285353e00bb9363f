# Makes the pacman package with packaging/pack and checks it: its metadata,
# its members, and the program against the .deb's; then installs it with
# pacman into an empty root, checks it with pacman -Qkk, runs the installed
# program (under EMULATOR for another architecture) and removes it, leaving
# no file behind. pacman changes a root only as root: run by another user,
# every pacman call happens in one fakeroot session.
#
# cmake -DPACK=... -DBUILD_DIR=... -DOUTPUT_DIR=... -DNAME=file.pkg.tar.zst -DWORK_DIR=...
#     -DDEB=file.deb -DDPKG_DEB=... -DPACMAN=... -DBSDTAR=... -DFAKEROOT=... -DVERSION=...
#     -DRELEASE=... -DARCH=... -DLICENSE=... -DPACKAGER=... -DSUMMARY=... -DNOTICES=ON|OFF
#     [-DEMULATOR=command] -P pacman.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/package_manager.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
pack(pacman)
file(MAKE_DIRECTORY "${WORK_DIR}")
set(package "${OUTPUT_DIR}/${NAME}")

# The members: makepkg's own, then ours, every folder included.
run(members "${BSDTAR}" -tf "${package}")
string(STRIP "${members}" members)
string(REPLACE "\n" ";" members "${members}")
set(expected .BUILDINFO .CHANGELOG .MTREE .PKGINFO)
foreach(file IN LISTS package_files)
    string(REGEX REPLACE "^/" "" file "${file}")
    list(APPEND expected ${file})
    while(file MATCHES "^(.+)/[^/]+$")
        set(file ${CMAKE_MATCH_1})
        list(APPEND expected ${file}/)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES expected)
list(SORT members)
list(SORT expected)
expect_equal("the package's members" "${members}" "${expected}")
run(info "${BSDTAR}" -xOf "${package}" .PKGINFO)
foreach(field IN ITEMS "pkgver = ${VERSION}-${RELEASE}" "arch = ${ARCH}" "license = ${LICENSE}"
        "packager = ${PACKAGER}" "pkgdesc = ${SUMMARY}")
    string(FIND "${info}" "\n${field}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR ".PKGINFO has no line '${field}':\n${info}")
    endif()
endforeach()
run(changelog "${BSDTAR}" -xOf "${package}" .CHANGELOG)
if(NOT changelog MATCHES "^${name_package} \\(${VERSION}\\) ")
    message(FATAL_ERROR "the changelog does not begin with this version's entry:\n${changelog}")
endif()

# Installed, checked, run and removed in an empty root, by a minimal
# configuration that names the package's architecture.
set(root "${WORK_DIR}/root")
file(MAKE_DIRECTORY "${root}/var/lib/pacman")
file(WRITE "${WORK_DIR}/pacman.conf" "[options]\nArchitecture = ${ARCH}\nSigLevel = Never\n"
    "LocalFileSigLevel = Never\nLogFile = ${root}/var/log/pacman.log\n"
    "CacheDir = ${root}/var/cache/pacman/pkg/\n")
set(as_root)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
    file(TOUCH "${WORK_DIR}/fakeroot.state")
    set(as_root "${FAKEROOT}" -i "${WORK_DIR}/fakeroot.state" -s "${WORK_DIR}/fakeroot.state" --)
endif()
set(pacman ${as_root} "${PACMAN}" --root "${root}" --dbpath "${root}/var/lib/pacman"
    --config "${WORK_DIR}/pacman.conf" --noconfirm)
run(out ${pacman} -U "${package}")
expect_root_files("${root}" "var/(lib/pacman|log|cache)" "files installed by pacman" ${package_files})
run(checked ${pacman} -Qkk ${name_package})
if(NOT checked MATCHES "^${name_package}: [0-9]+ total files, 0 altered files\n$")
    message(FATAL_ERROR "pacman -Qkk: ${checked}")
endif()
expect_program_of_deb("${root}/usr/bin/hello_world")
expect_greeting("${root}/usr/bin/hello_world" "hello_world installed by pacman")
run(out ${pacman} -R ${name_package})
expect_root_files("${root}" "var/(lib/pacman|log|cache)" "files left after pacman -R")
file(REMOVE_RECURSE "${WORK_DIR}")
