# Builds the Windows zip, checks its name and that it holds, at its top level,
# just the program, its licence, its notices and its text, and runs the program
# from it.
#
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DCPACK=... -DNAME=file.zip [-DEMULATOR=command]
#     -P zip.cmake

include(${CMAKE_CURRENT_LIST_DIR}/expect_greeting.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G ZIP --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
    WORKING_DIRECTORY "${BUILD_DIR}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB zips RELATIVE "${WORK_DIR}" "${WORK_DIR}/*.zip")
if(NOT zips STREQUAL NAME)
    message(FATAL_ERROR "expected ${NAME}, got: ${zips}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${NAME}" WORKING_DIRECTORY "${WORK_DIR}"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(SORT entries)
set(expected LICENSE.txt NOTICES.txt README.txt hello_world.exe)
if(NOT entries STREQUAL expected)
    message(FATAL_ERROR "zip entries: ${entries}; expected: ${expected}")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}/unpacked")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "../${NAME}"
    WORKING_DIRECTORY "${WORK_DIR}/unpacked" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK_DIR}/unpacked/README.txt" text HEX LIMIT 200)
if(NOT text MATCHES "0d0a")
    message(FATAL_ERROR "README.txt does not end its lines in CR LF")
endif()
expect_greeting("${WORK_DIR}/unpacked/hello_world.exe" "zipped hello_world.exe")
file(REMOVE_RECURSE "${WORK_DIR}")
