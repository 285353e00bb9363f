# Builds the Debian package, checks its name and the files it holds, and runs
# the program unpacked from it.
#
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DCPACK=... -DDPKG_DEB=... -DREADELF=... -DSTATIC=ON|OFF
#     -DNOTICES=ON|OFF -P package.cmake

include(${CMAKE_CURRENT_LIST_DIR}/expect_greeting.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
    WORKING_DIRECTORY "${BUILD_DIR}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB debs "${WORK_DIR}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb, got: ${debs}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --field ${debs} Package
    OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT name STREQUAL "hello-world")
    message(FATAL_ERROR "package name: '${name}'")
endif()

execute_process(COMMAND "${DPKG_DEB}" -x ${debs} "${WORK_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files RELATIVE "${WORK_DIR}/root" "${WORK_DIR}/root/*")
set(expected
    usr/bin/hello_world
    usr/share/doc/hello-world/changelog.gz
    usr/share/doc/hello-world/copyright
    usr/share/man/man1/hello_world.1.gz)
if(STATIC)
    list(APPEND expected usr/share/lintian/overrides/hello-world)
    if(NOTICES)
        list(APPEND expected usr/share/doc/hello-world/NOTICES.gz)
    endif()
endif()
list(SORT files)
list(SORT expected)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "package files: ${files}; expected: ${expected}")
endif()

# A stripped binary has no symbol table; CPack goes on when strip fails.
execute_process(COMMAND "${READELF}" -S --wide "${WORK_DIR}/root/usr/bin/hello_world"
    OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
if(sections MATCHES "\\.symtab")
    message(FATAL_ERROR "the packaged hello_world is not stripped")
endif()

expect_greeting("${WORK_DIR}/root/usr/bin/hello_world" "packaged hello_world")
file(REMOVE_RECURSE "${WORK_DIR}")
