# Installs the build into an empty prefix and checks the files it puts there
# and that the installed program runs.
#
# cmake -DBUILD_DIR=... -DPREFIX=... -DSYSTEM=Linux|Windows|WASI -DNOTICES=ON|OFF
#     [-DEMULATOR=command] -P install.cmake

include(${CMAKE_CURRENT_LIST_DIR}/shipped_files.cmake)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
installed_files(${SYSTEM} expected program)
expect_files(installed installed expected)

if(SYSTEM STREQUAL "Linux")
    # gzip -n: the magic number, then a zero time stamp.
    file(READ "${PREFIX}/share/man/man1/hello_world.1.gz" head LIMIT 8 HEX)
    if(NOT head MATCHES "^1f8b08..00000000$")
        message(FATAL_ERROR "the manual page is not gzip'ed without a time stamp: ${head}")
    endif()
endif()

expect_greeting("${PREFIX}/${program}" "installed hello_world")
file(REMOVE_RECURSE "${PREFIX}")
