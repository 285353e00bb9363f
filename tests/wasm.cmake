# Fails unless the program is a valid WebAssembly module for WASI preview 1
# that any runtime can run: it imports from wasi_snapshot_preview1 alone,
# exports _start and its memory, and is stripped (no custom section, such as
# the "name" section of a symbol table). Skipped without wabt's tools.
#
# cmake -DPROGRAM=hello_world.wasm -P wasm.cmake

include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
need_tool(WASM_VALIDATE wasm-validate wasi)
need_tool(WASM_OBJDUMP wasm-objdump wasi)

execute_process(COMMAND "${WASM_VALIDATE}" "${PROGRAM}" ERROR_VARIABLE errors RESULT_VARIABLE invalid)
if(invalid)
    message(FATAL_ERROR "${PROGRAM} is not a valid WebAssembly module:\n${errors}")
endif()
execute_process(COMMAND "${WASM_OBJDUMP}" --details "${PROGRAM}" OUTPUT_VARIABLE details
    COMMAND_ERROR_IS_FATAL ANY)

string(REGEX MATCHALL "<- [^.\n]+\\." imports "${details}")
list(REMOVE_DUPLICATES imports)
if(NOT imports STREQUAL "<- wasi_snapshot_preview1.")
    message(FATAL_ERROR "${PROGRAM} imports from: ${imports}; expected wasi_snapshot_preview1 alone")
endif()
foreach(export IN ITEMS "func _start" "memory memory")
    string(REPLACE " " ";" export "${export}")
    list(GET export 0 kind)
    list(GET export 1 name)
    if(NOT details MATCHES "\n - ${kind}\\[[0-9]+\\][^\n]* -> \"${name}\"\n")
        message(FATAL_ERROR "${PROGRAM} does not export the ${kind} ${name}")
    endif()
endforeach()
if(details MATCHES "\nCustom:")
    string(REGEX MATCHALL "\n - name: \"[^\"]*\"" custom "${details}")
    message(FATAL_ERROR "${PROGRAM} is not stripped: custom sections${custom}")
endif()
