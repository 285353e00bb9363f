# The table of targets, cmake/targets.tsv: its reader refuses a row short of
# a field, to CMake and in the scripts' print mode, and the toolchain files
# and a native build refuse an architecture that is missing, unknown or
# without the build asked for, naming the known ones.
#
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -P targets.cmake

# A copy of the table whose last row lost its last field.
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${SOURCE_DIR}/cmake/targets.cmake ${SOURCE_DIR}/cmake/minimum.cmake DESTINATION ${WORK_DIR}/cmake)
file(READ ${SOURCE_DIR}/cmake/targets.tsv text)
string(REGEX MATCH "\n([^\t\n]+)[^\n]*\n$" last "${text}")
set(short_arch ${CMAKE_MATCH_1})
string(REGEX REPLACE "\t[^\t\n]*\n$" "\n" text "${text}")
file(WRITE ${WORK_DIR}/cmake/targets.tsv "${text}")
file(WRITE ${WORK_DIR}/short.cmake "include(${WORK_DIR}/cmake/targets.cmake)\nhello_world_target(${short_arch})\n")
foreach(reader IN ITEMS "-P;short.cmake" "-DCOLUMNS=debian_arch;-P;cmake/targets.cmake")
    execute_process(COMMAND ${CMAKE_COMMAND} ${reader} WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE failed ERROR_VARIABLE error OUTPUT_QUIET)
    string(REGEX REPLACE "[ \n]+" " " error "${error}")  # CMake wraps its messages' lines
    if(NOT failed OR NOT error MATCHES "row of ${short_arch} has")
        message(FATAL_ERROR "cmake ${reader} took a short row of ${short_arch}: ${error}")
    endif()
endforeach()

# Configures that must stop at once: TOOLCHAIN|ARCH (- for none)|what the error says.
set(cases
    "debian-cross|-|No architecture given: configure with -DHELLO_WORLD_ARCH=ARCH, one of amd64, arm64"
    "debian-cross|nosuch|has no row for 'nosuch'"
    "musl|-|No architecture given"
    "musl|riscv64|riscv64 has no musl build"
    "-|arm64|HELLO_WORLD_ARCH is arm64, and a build without a cross toolchain is for this machine")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 toolchain)
    list(GET case 1 arch)
    list(GET case 2 expected)
    set(arguments)
    if(NOT toolchain STREQUAL "-")
        list(APPEND arguments --toolchain ${SOURCE_DIR}/cmake/toolchains/${toolchain}.cmake)
    endif()
    if(NOT arch STREQUAL "-")
        list(APPEND arguments -DHELLO_WORLD_ARCH=${arch})
    endif()
    file(REMOVE_RECURSE ${WORK_DIR}/build)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build ${arguments}
            -DBUILD_TESTING=OFF
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE error)
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
    string(FIND "${error}" "${expected}" found)
    if(NOT failed OR found EQUAL -1)
        message(FATAL_ERROR "configure with ${arguments}: expected to stop with \"${expected}\", "
            "got status ${failed}: ${error}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
