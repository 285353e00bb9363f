# Fails unless WASI's launcher (cmake/wasi/run, the EMULATOR) hands a
# module's exit status over as it is, and reports a trap as a failure of the
# run, a death by SIGABRT with a line on standard error, never as a status
# that a case could take for the program's. Each case is a small module of
# its own, made with wabt's wat2wasm; skipped without it.
#
# cmake -DEMULATOR=command -DWORK_DIR=... -P wasi_launcher.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})

include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
need_tool(WAT2WASM wat2wasm wasi)

set(head "(module (import \"wasi_snapshot_preview1\" \"proc_exit\" (func $exit (param i32)))
    (memory (export \"memory\") 1)")
# NAME|BODY OF _start|EXPECTED RESULT (a status, or "signal")|REGEX OF STANDARD ERROR
set(cases
    "exit_0|i32.const 0 call $exit|0|^$"
    "exit_7|i32.const 7 call $exit|7|^$"
    "exit_255|i32.const 255 call $exit|255|^$"
    "return_from_start|nop|0|^$"
    "trap|unreachable|signal|trap: unreachable")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 body)
    list(GET fields 2 expected)
    list(GET fields 3 err_pattern)
    file(WRITE "${WORK_DIR}/${name}.wat" "${head}\n    (func (export \"_start\") ${body}))\n")
    execute_process(COMMAND "${WAT2WASM}" "${WORK_DIR}/${name}.wat" -o "${WORK_DIR}/${name}.wasm"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${EMULATOR} "${WORK_DIR}/${name}.wasm"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
    # CMake gives a signal's end as its description, not a number.
    set(ended "${result}")
    if(NOT result MATCHES "^[0-9]+$")
        set(result signal)
    endif()
    if(NOT result STREQUAL expected OR NOT out STREQUAL "" OR NOT err MATCHES "${err_pattern}")
        message(FATAL_ERROR "${name}: ended '${ended}', expected ${expected}; "
            "standard output '${out}', standard error '${err}'")
    endif()
    message(STATUS "${name}: ended '${ended}', as expected")
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
