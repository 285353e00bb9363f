# expect_greeting(PROGRAM WHAT): runs PROGRAM, under the command in EMULATOR if
# that is set, and fails unless it writes exactly the greeting, nothing on
# standard error, and exits 0. WHAT names it in the error.
function(expect_greeting program what)
    execute_process(COMMAND ${EMULATOR} "${program}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT out STREQUAL "hello world" OR NOT err STREQUAL "")
        message(FATAL_ERROR "${what}: status ${status}, out '${out}', err '${err}'")
    endif()
endfunction()

# expect_files(WHAT ACTUAL EXPECTED): fails unless the two lists, named by
# their variables, hold the same paths in any order.
function(expect_files what actual_list expected_list)
    set(actual ${${actual_list}})
    set(wanted ${${expected_list}})
    list(SORT actual)
    list(SORT wanted)
    if(NOT actual STREQUAL wanted)
        message(FATAL_ERROR "${what} files: ${actual}; expected: ${wanted}")
    endif()
endfunction()

# expect_shipped_program(PROGRAM WHAT): fails unless PROGRAM is stripped (no
# symbol table, read with READELF; CPack goes on when strip fails) and greets.
function(expect_shipped_program program what)
    execute_process(COMMAND "${READELF}" -S --wide "${program}"
        OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
    if(sections MATCHES "\\.symtab")
        message(FATAL_ERROR "${what} is not stripped")
    endif()
    expect_greeting("${program}" "${what}")
endfunction()
