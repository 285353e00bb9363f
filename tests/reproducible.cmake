# Builds hello_world from two copies of the source at different paths, into
# build folders of different names, and fails unless the binaries are identical.
#
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DBUILD_TYPE=... -DLIBCXX=ON|OFF -DSTATIC=ON|OFF
#     -DPROGRAM=hello_world[.exe] [-DTOOLCHAIN=toolchain-file -DARCH=debian-arch]
#     [-DLIBCXX_CACHE=folder -DMUSL_THREADS=ON|OFF] -P reproducible.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
set(clones "${WORK_DIR}/one/clone" "${WORK_DIR}/second/much/deeper/clone")
set(build_names build-a build-second)
set(binaries)
set(toolchain)
if(TOOLCHAIN)
    set(toolchain --toolchain "${TOOLCHAIN}")
endif()
if(ARCH)
    # The Linux toolchains are told their architecture, as the build was.
    list(APPEND toolchain -DHELLO_WORLD_ARCH=${ARCH})
endif()
if(LIBCXX_CACHE)
    # The musl toolchain's libc++, built once and shared by both clones.
    list(APPEND toolchain -DHELLO_WORLD_LIBCXX_CACHE=${LIBCXX_CACHE}
        -DHELLO_WORLD_MUSL_THREADS=${MUSL_THREADS})
endif()
foreach(clone build IN ZIP_LISTS clones build_names)
    # What the build reads; never a build folder, which may lie in the source.
    foreach(entry CMakeLists.txt LICENSE cmake src tests man packaging)
        file(COPY "${SOURCE_DIR}/${entry}" DESTINATION "${clone}")
    endforeach()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${clone}" -B "${clone}/${build}" ${toolchain}
            -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DBUILD_TESTING=OFF
            -DHELLO_WORLD_LIBCXX=${LIBCXX} -DHELLO_WORLD_STATIC=${STATIC}
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --build "${clone}/${build}" --target hello_world
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
    list(APPEND binaries "${clone}/${build}/${PROGRAM}")
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files ${binaries} RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "${BUILD_TYPE} builds at two paths differ: ${binaries}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
