# Fails when the release's signing key reached this test: when the environment
# that this process, or any of its ancestors up to the release's own process,
# started with holds a variable named HELLO_WORLD_SIGNING_KEY,
# HELLO_WORLD_SIGNING_PASSPHRASE_FILE or HELLO_WORLD_SIGNING_PASSPHRASE, or
# any variable whose value names a file that holds an OpenPGP secret key,
# armored or not; or when the command line of any of them has an argument
# (or the VALUE of an argument NAME=VALUE) naming such a file, a relative one
# read from that process's folder. /proc/PID/environ shows the environment a
# process started with, whatever it unset since, so a parent that unset the
# variables still shows them to every child.
# The release's process is the one HELLO_WORLD_RELEASE_PID names (release/run
# exports its own pid); none beyond it is read. Outside a release, without
# that variable, this process alone is. Each finding names the variable or
# the argument's place and the process, its pid and its command (an argument
# naming a secret key shown as <secret key file>), never a value. Without
# /proc it is skipped.
#
# [HELLO_WORLD_RELEASE_PID=PID] cmake -P no_signing_key.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})

if(NOT EXISTS /proc/self/environ)
    message("Skipped, no /proc: no process's environment can be read here")
    return()
endif()

# Each byte's character by its two hex digits, to read /proc's strings, which
# file(READ ... HEX) reads as hex since NUL bytes end them.
foreach(code RANGE 1 255)
    string(ASCII ${code} char)
    string(HEX "${char}" hex)
    set(char_${hex} "${char}")
endforeach()

# strings(FILE VAR): the NUL-ended strings of FILE, as text, in the variables
# VAR_1, VAR_2, ..., and their count in VAR (a list would split at a ';').
function(strings file var)
    file(READ "${file}" hex HEX)
    # A byte a ":XX", so that ":00" is a NUL and nothing else.
    string(REGEX REPLACE "(..)" ":\\1" hex "${hex}")
    string(REPLACE ":00" ";" hex "${hex}")
    set(count 0)
    foreach(item IN LISTS hex)
        if(item STREQUAL "")
            continue()
        endif()
        string(REPLACE ":" ";" bytes "${item}")
        set(text "")
        foreach(byte IN LISTS bytes)
            if(NOT byte STREQUAL "")
                string(APPEND text "${char_${byte}}")
            endif()
        endforeach()
        math(EXPR count "${count} + 1")
        set(${var}_${count} "${text}" PARENT_SCOPE)
    endforeach()
    set(${var} ${count} PARENT_SCOPE)
endfunction()

# The armored header at the start of a line (where a script that merely names
# it, as this one does, holds none), and the first byte of a secret key packet
# (tag 5) in the new format and the old.
string(HEX "-----BEGIN PGP PRIVATE KEY BLOCK-----" armored)
set_property(GLOBAL PROPERTY files_read 0)
# secret_key(PATH VAR): whether PATH names a file that starts as an OpenPGP
# secret key; /dev, /proc, /sys and /run are never read, nor an empty file (a
# pipe's or a socket's size is 0, and reading one would wait or fail).
function(secret_key path var)
    set(${var} FALSE PARENT_SCOPE)
    if(NOT IS_ABSOLUTE "${path}" OR path MATCHES "^/(dev|proc|sys|run)(/|$)"
            OR NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        return()
    endif()
    file(SIZE "${path}" size)
    if(size EQUAL 0)
        return()
    endif()
    file(READ "${path}" head LIMIT 4096 HEX)
    get_property(read GLOBAL PROPERTY files_read)
    math(EXPR read "${read} + 1")
    set_property(GLOBAL PROPERTY files_read ${read})
    string(SUBSTRING "${head}" 0 2 first)
    string(FIND "0a${head}" "0a${armored}" found)
    if(first MATCHES "^(c5|9[4-7])$" OR NOT found EQUAL -1)
        set(${var} TRUE PARENT_SCOPE)
    endif()
endfunction()

# argument_names_key(ARGUMENT FOLDER VAR): whether ARGUMENT, or the VALUE of
# an ARGUMENT of the form NAME=VALUE, names a secret key; a relative path is
# FOLDER's.
function(argument_names_key argument folder var)
    set(${var} FALSE PARENT_SCOPE)
    set(paths whole)
    if(argument MATCHES "^[^=]+=(.+)$")
        set(value "${CMAKE_MATCH_1}")
        list(APPEND paths value)
    endif()
    set(whole "${argument}")
    foreach(path IN LISTS paths)
        set(path "${${path}}")
        if(NOT IS_ABSOLUTE "${path}")
            set(path "${folder}/${path}")
        endif()
        secret_key("${path}" found)
        if(found)
            set(${var} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# The processes read: this one, and its ancestors up to the release's.
file(READ_SYMLINK /proc/self pid)
set(processes ${pid})
set(release "$ENV{HELLO_WORLD_RELEASE_PID}")
if(NOT release STREQUAL "")
    if(NOT release MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "the release's process is not found:\n  HELLO_WORLD_RELEASE_PID is '${release}', "
            "not a process id")
    endif()
    while(NOT pid STREQUAL release)
        file(STRINGS /proc/${pid}/status parent REGEX "^PPid:")
        string(REGEX REPLACE "^PPid:[ \t]*" "" pid "${parent}")
        if(NOT pid MATCHES "^[1-9][0-9]*$")
            string(REPLACE ";" " " processes "${processes}")
            message(FATAL_ERROR "the release's process is not found:\n  HELLO_WORLD_RELEASE_PID names the "
                "process ${release}, which is not this process's or an ancestor's (${processes})")
        endif()
        list(APPEND processes ${pid})
    endwhile()
endif()

set(problems "")
foreach(pid IN LISTS processes)
    # Every process read is this one or an ancestor waiting for it, so none
    # ends while it is read.
    strings(/proc/${pid}/cmdline argument)
    strings(/proc/${pid}/environ variable)
    file(READ_SYMLINK /proc/${pid}/cwd folder)
    # Its command, each argument naming a secret key shown as such.
    set(command "")
    set(arguments_found "")
    if(argument GREATER 0)
        foreach(i RANGE 1 ${argument})
            set(shown "${argument_${i}}")
            argument_names_key("${shown}" "${folder}" found)
            if(found)
                set(shown "<secret key file>")
                list(APPEND arguments_found ${i})
            endif()
            # The first three arguments name the process, each on one line and cut short.
            if(i LESS_EQUAL 3)
                string(REGEX REPLACE "[\n\t]+" " " shown "${shown}")
                string(LENGTH "${shown}" length)
                if(length GREATER 60)
                    string(SUBSTRING "${shown}" 0 57 shown)
                    string(APPEND shown "...")
                endif()
                string(APPEND command " ${shown}")
            elseif(i EQUAL 4)
                string(APPEND command " ...")
            endif()
        endforeach()
    endif()
    string(STRIP "${command}" command)
    set(process "process ${pid} (${command})")
    foreach(i IN LISTS arguments_found)
        string(APPEND problems "\n  argument ${i} of ${process} names a file that holds an OpenPGP secret key")
    endforeach()
    if(variable EQUAL 0)
        continue()
    endif()
    foreach(i RANGE 1 ${variable})
        set(entry "${variable_${i}}")
        string(FIND "${entry}" "=" at)
        if(at LESS 1)
            continue()
        endif()
        string(SUBSTRING "${entry}" 0 ${at} name)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${entry}" ${at} -1 value)
        if(name MATCHES "^HELLO_WORLD_SIGNING_(KEY|PASSPHRASE_FILE|PASSPHRASE)$")
            string(APPEND problems "\n  ${name} is in the environment ${process} started with")
        else()
            secret_key("${value}" found)
            if(found)
                string(APPEND problems "\n  ${name}, in the environment ${process} started with, names a file "
                    "that holds an OpenPGP secret key")
            endif()
        endif()
    endforeach()
endforeach()
string(REPLACE ";" " " processes "${processes}")
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "the signing key reached this test:${problems}")
endif()
get_property(read GLOBAL PROPERTY files_read)
message(STATUS "no signing key in the environment or command line of the processes ${processes}; "
    "${read} files they name read")
