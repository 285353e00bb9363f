# A test whose tool is missing is reported as skipped, naming the group of
# cmake/packages that holds it, never left out: its script ends after printing a line that starts
# with HELLO_WORLD_SKIPPED, which the test's SKIP_REGULAR_EXPRESSION matches
# (tests/CMakeLists.txt reads the same variable).
set(HELLO_WORLD_SKIPPED "Skipped, a tool is missing: ")

# need_tool(VAR PROGRAM GROUP) in a test script: sets VAR to PROGRAM's path,
# or ends the script as a skipped test when PROGRAM is not found. A macro, so
# that its return() ends the script that calls it.
macro(need_tool var program group)
    find_program(${var} ${program})
    if(NOT ${var})
        message("${HELLO_WORLD_SKIPPED}${program} was not found; on Debian: bash .ci/install-missing --groups ${group}")
        return()
    endif()
endmacro()
