# Fails when the release's signing key reached this test, a child of the
# build: a variable named HELLO_WORLD_SIGNING_KEY or
# HELLO_WORLD_SIGNING_PASSPHRASE_FILE, or any variable whose value names a
# file that holds an OpenPGP secret key, armored or not.
#
# cmake -P no_signing_key.cmake

execute_process(COMMAND "${CMAKE_COMMAND}" -E environment
    OUTPUT_VARIABLE environment RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake -E environment failed: ${status}")
endif()
# A line a variable; a ';' in a value would split the list.
string(REPLACE ";" "<semicolon>" environment "${environment}")
string(REPLACE "\n" ";" lines "${environment}")
# The armored header, and the first byte of a secret key packet (tag 5) in
# the new format and the old.
string(HEX "-----BEGIN PGP PRIVATE KEY BLOCK-----" armored)
set(checked 0)
foreach(line IN LISTS lines)
    string(FIND "${line}" "=" at)
    if(at LESS 1)
        continue()
    endif()
    string(SUBSTRING "${line}" 0 ${at} name)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${line}" ${at} -1 value)
    if(name MATCHES "^HELLO_WORLD_SIGNING_(KEY|PASSPHRASE_FILE)$")
        message(FATAL_ERROR "the signing key reached the build: ${name} is set, to '${value}'")
    endif()
    if(IS_ABSOLUTE "${value}" AND EXISTS "${value}" AND NOT IS_DIRECTORY "${value}"
            AND NOT value MATCHES "^/(dev|proc|sys)/")
        file(READ "${value}" head LIMIT 4096 HEX)
        string(SUBSTRING "${head}" 0 2 first)
        string(FIND "${head}" "${armored}" found)
        if(first MATCHES "^(c5|9[4-7])$" OR NOT found EQUAL -1)
            message(FATAL_ERROR "the signing key reached the build: ${name} names ${value}, an OpenPGP secret key")
        endif()
        math(EXPR checked "${checked} + 1")
    endif()
endforeach()
message(STATUS "no signing key in the environment; ${checked} files it names read")
