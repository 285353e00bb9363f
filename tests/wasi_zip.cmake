# Makes the WASI zip with packaging/pack, checks that it holds, at its top
# level, just the program, its licence, its text and (where there are any)
# its notices, that its program is the build's, and runs it from there.
# Skipped without Info-ZIP's zip.
#
# cmake -DPACK=... -DBUILD_DIR=... -DOUTPUT_DIR=... -DNAME=file.zip -DWORK_DIR=...
#     -DNOTICES=ON|OFF -DPROGRAM=hello_world.wasm -DEMULATOR=command -P wasi_zip.cmake

include(${CMAKE_CURRENT_LIST_DIR}/shipped_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
need_tool(ZIP zip zip)

file(REMOVE_RECURSE "${WORK_DIR}")
pack(wasi)

file(MAKE_DIRECTORY "${WORK_DIR}/unpacked")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${OUTPUT_DIR}/${NAME}"
    WORKING_DIRECTORY "${WORK_DIR}/unpacked" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files RELATIVE "${WORK_DIR}/unpacked" "${WORK_DIR}/unpacked/*")
set(expected LICENSE README hello_world.wasm)
if(NOTICES)
    list(APPEND expected NOTICES)
endif()
expect_files(zip files expected)
# wasm-ld stripped it; stripping it again at the install must change nothing.
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PROGRAM}"
    "${WORK_DIR}/unpacked/hello_world.wasm" RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "the zip's hello_world.wasm is not the build's ${PROGRAM}")
endif()
expect_greeting("${WORK_DIR}/unpacked/hello_world.wasm" "zipped hello_world.wasm")
file(REMOVE_RECURSE "${WORK_DIR}")
