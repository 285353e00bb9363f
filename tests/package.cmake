# Builds the Debian package, checks its name and the files it holds, and runs
# the program unpacked from it.
#
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DCPACK=... -DDPKG_DEB=... -DSTATIC=ON|OFF -P package.cmake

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
list(SORT files)
set(expected
    usr/bin/hello_world
    usr/share/doc/hello-world/changelog.gz
    usr/share/doc/hello-world/copyright)
if(STATIC)
    list(APPEND expected usr/share/lintian/overrides/hello-world)
endif()
list(APPEND expected usr/share/man/man1/hello_world.1.gz)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "package files: ${files}; expected: ${expected}")
endif()

execute_process(COMMAND "${WORK_DIR}/root/usr/bin/hello_world"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "hello world" OR NOT err STREQUAL "")
    message(FATAL_ERROR "packaged hello_world: status ${status}, out '${out}', err '${err}'")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
