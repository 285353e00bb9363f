# Makes the Debian package with packaging/pack, checks its fields and the
# files it holds, and runs the program unpacked from it.
#
# cmake -DPACK=... -DBUILD_DIR=... -DOUTPUT_DIR=... -DNAME=file.deb -DWORK_DIR=...
#     -DREADELF=... -DARCH=debian-arch -DMAINTAINER=... -DSTATIC=ON|OFF -DNOTICES=ON|OFF
#     [-DEMULATOR=command] -P package.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/shipped_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
need_tool(DPKG_DEB dpkg-deb build)
if(NOT STATIC)
    # A dynamic program's Depends come from dpkg-shlibdeps, on the files that
    # file(1) says are dynamically linked; without them CPack leaves them out.
    need_tool(FILE file release)
    need_tool(DPKG_SHLIBDEPS dpkg-shlibdeps build)
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
pack(deb)
file(MAKE_DIRECTORY "${WORK_DIR}")
set(deb "${OUTPUT_DIR}/${NAME}")

# The fields that name the package, its architecture and who made it.
set(fields Package Architecture Maintainer)
set(values ${name_package} "${ARCH}" "${MAINTAINER}")
foreach(field value IN ZIP_LISTS fields values)
    execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" ${field}
        OUTPUT_VARIABLE got OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT got STREQUAL value)
        message(FATAL_ERROR "${field}: '${got}', expected '${value}'")
    endif()
endforeach()
execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" Depends
    OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(STATIC AND NOT depends STREQUAL "")
    message(FATAL_ERROR "the static program's package depends on: ${depends}")
elseif(NOT STATIC AND NOT depends MATCHES "(^|, )libc6 ")
    message(FATAL_ERROR "the dynamic program's package does not depend on libc6: '${depends}'")
endif()

execute_process(COMMAND "${DPKG_DEB}" -x "${deb}" "${WORK_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files RELATIVE "${WORK_DIR}/root" "${WORK_DIR}/root/*")
set(expected
    usr/bin/hello_world
    usr/share/doc/${name_package}/changelog.gz
    usr/share/doc/${name_package}/copyright
    usr/share/man/man1/hello_world.1.gz)
if(STATIC)
    list(APPEND expected usr/share/lintian/overrides/${name_package})
    if(NOTICES)
        list(APPEND expected usr/share/doc/${name_package}/NOTICES.gz)
    endif()
endif()
expect_files(package files expected)
expect_shipped_program("${WORK_DIR}/root/usr/bin/hello_world" "the packaged hello_world")
file(REMOVE_RECURSE "${WORK_DIR}")
