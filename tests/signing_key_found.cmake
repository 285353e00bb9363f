# Runs no_signing_key.cmake (CHECKER) in made-up process trees, a case each,
# and fails unless it fails where a signing key is in reach, naming the
# variable or argument and the process, never the value, and passes where
# the key is beyond the release's process. Without /proc it is skipped, as
# the checker is.
#
# cmake -DCHECKER=.../no_signing_key.cmake -DWORK_DIR=... -P signing_key_found.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})

if(NOT EXISTS /proc/self/environ)
    message("Skipped, no /proc: no process's environment can be read here")
    return()
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Made-up secret keys, no real key in either: an armored one, and a binary
# one, whose first byte is a secret key packet's (0xc5). Every value a case
# hides holds "secret-value".
file(WRITE "${WORK_DIR}/secret-value.asc" "-----BEGIN PGP PRIVATE" " KEY BLOCK-----\n\nmade up\n")
string(ASCII 197 packet)
file(WRITE "${WORK_DIR}/secret-value.pgp" "${packet}made up")

# Each case's shell: check runs the checker under this shell, which it names
# the release's process, and says the shell's pid first.
set(prelude [=[
cmake=$1 checker=$2
check() { echo "parent $$"; HELLO_WORLD_RELEASE_PID=$$ "$cmake" -P "$checker"; }
]=])

set(failed "")
# expect(CASE VERDICT PATTERN ENVIRONMENT SCRIPT [ARGUMENT...]): SCRIPT run
# by bash, started with ENVIRONMENT (NAME=VALUE, or "" for none) added and
# ARGUMENTs after the checker's path, must pass (VERDICT PASS) or fail (FAIL)
# printing PATTERN, a regular expression where @PARENT@ stands for the pid
# check says; and print no "secret-value".
function(expect case verdict pattern environment script)
    execute_process(
        COMMAND env -u HELLO_WORLD_RELEASE_PID ${environment} bash -c "${prelude}${script}" case
            "${CMAKE_COMMAND}" "${CHECKER}" ${ARGN}
        WORKING_DIRECTORY "${WORK_DIR}"
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    set(parent "")
    if(out MATCHES "parent ([0-9]+)")
        set(parent "${CMAKE_MATCH_1}")
    endif()
    string(REPLACE "@PARENT@" "${parent}" pattern "${pattern}")
    set(problem "")
    if(verdict STREQUAL "PASS" AND NOT status EQUAL 0)
        set(problem "failed (${status}), where it should pass")
    elseif(verdict STREQUAL "FAIL" AND status EQUAL 0)
        set(problem "passed, where it should fail")
    elseif(NOT out MATCHES "${pattern}")
        set(problem "did not print '${pattern}'")
    elseif(out MATCHES "secret-value")
        set(problem "printed a value")
    endif()
    if(problem STREQUAL "")
        message(STATUS "${case}: ${verdict}, as it should")
    else()
        string(APPEND failed "\n${case}: ${problem}; it said:\n${out}")
        set(failed "${failed}" PARENT_SCOPE)
    endif()
endfunction()

expect("a variable its parent started with, and unset" FAIL
    "HELLO_WORLD_SIGNING_KEY is in the environment process @PARENT@ \\(bash -c "
    HELLO_WORLD_SIGNING_KEY=/made/up/secret-value
    "unset HELLO_WORLD_SIGNING_KEY; check")
expect("the passphrase file's variable, outside a release" FAIL
    "HELLO_WORLD_SIGNING_PASSPHRASE_FILE is in the environment process [0-9]+ \\([^)]*cmake -P "
    "" [[HELLO_WORLD_SIGNING_PASSPHRASE_FILE=/made/up/secret-value "$cmake" -P "$checker"]])
expect("a parent's variable naming an armored secret key" FAIL
    "SOME_KEY, in the environment process @PARENT@ \\(bash -c [^\n]*\\) started with, names a file that holds an OpenPGP secret key"
    "SOME_KEY=${WORK_DIR}/secret-value.asc" "check")
expect("a parent's argument naming a binary secret key, from its folder" FAIL
    "argument 7 of process @PARENT@ \\(bash -c [^\n]*\\) names a file that holds an OpenPGP secret key"
    "" "check" secret-value.pgp)
expect("a variable beyond the release's process" PASS
    "no signing key in the environment or command line of the processes [0-9]+ @PARENT@;"
    HELLO_WORLD_SIGNING_KEY=/made/up/secret-value
    "unset HELLO_WORLD_SIGNING_KEY; export -f check; export cmake checker; bash -c check")
expect("a release's pid that is no ancestor's" FAIL
    "HELLO_WORLD_RELEASE_PID names the process [0-9]+, which is not this process's or an ancestor's"
    "" [[sleep 60 & HELLO_WORLD_RELEASE_PID=$! "$cmake" -P "$checker"; status=$?; kill $!; exit $status]])

if(NOT failed STREQUAL "")
    message(FATAL_ERROR "the checker missed or misnamed what it must find:${failed}")
endif()
