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
