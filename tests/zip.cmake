# Makes the Windows zip with packaging/pack, checks that it holds, at its top
# level, just the program, its licence, its text and (where there are any) its
# notices, and runs the program from it. Skipped without Info-ZIP's zip.
#
# cmake -DPACK=... -DBUILD_DIR=... -DOUTPUT_DIR=... -DNAME=file.zip -DWORK_DIR=...
#     -DNOTICES=ON|OFF [-DEMULATOR=command] -P zip.cmake

include(${CMAKE_CURRENT_LIST_DIR}/shipped_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
need_tool(ZIP zip zip)

file(REMOVE_RECURSE "${WORK_DIR}")
pack(zip)

file(MAKE_DIRECTORY "${WORK_DIR}/unpacked")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${OUTPUT_DIR}/${NAME}"
    WORKING_DIRECTORY "${WORK_DIR}/unpacked" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE "${WORK_DIR}/unpacked" "${WORK_DIR}/unpacked/*")
set(expected LICENSE.txt README.txt hello_world.exe)
if(NOTICES)
    list(APPEND expected NOTICES.txt)
endif()
expect_files(zip files expected)
file(READ "${WORK_DIR}/unpacked/README.txt" text HEX LIMIT 200)
if(NOT text MATCHES "0d0a")
    message(FATAL_ERROR "README.txt does not end its lines in CR LF")
endif()
expect_greeting("${WORK_DIR}/unpacked/hello_world.exe" "zipped hello_world.exe")
file(REMOVE_RECURSE "${WORK_DIR}")
