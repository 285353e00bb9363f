# Fails unless the Debian source packages named in the build's linked.json
# (the list NOTICES and the bill of materials are made from) are those that
# the program's link actually took in: every object file the linker loaded
# and every archive it took a member from, as its map records them, each
# mapped to the Debian package that holds it (dpkg-query --search) and that
# package's source and version. A file of the musl libc++ cache is mapped by
# the cache's own record of where it came from.
#
# cmake -DMAP=... -DLINKED=... -DDPKG_QUERY=... [-DORIGINS=...] -P linked.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT DPKG_QUERY)
    message(STATUS "dpkg-query not found: skipped")
    return()
endif()

# What the link used: the archives of the members it took, then the objects it
# loaded; relative paths are the program's own objects.
file(STRINGS "${MAP}" lines)
set(section "")
set(used)
foreach(line IN LISTS lines)
    if(line STREQUAL "Archive member included to satisfy reference by file (symbol)")
        set(section archives)
    elseif(line MATCHES "^(Discarded input sections|Allocating common symbols|Memory Configuration)")
        set(section "")
    elseif(section STREQUAL "archives" AND line MATCHES "^(/[^(]+)\\(")
        list(APPEND used "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^LOAD (/.*\\.o(bj)?)$")
        list(APPEND used "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(REMOVE_DUPLICATES used)
if(NOT used)
    message(FATAL_ERROR "${MAP} names no library the link took in")
endif()

set(origins)
if(ORIGINS)
    file(STRINGS "${ORIGINS}" origins)
endif()
set(traced)
foreach(path IN LISTS used)
    file(REAL_PATH "${path}" real)
    set(source "")
    foreach(origin IN LISTS origins)
        string(REPLACE "\t" ";" fields "${origin}")
        list(GET fields 0 file)
        if(EXISTS "${file}")
            file(REAL_PATH "${file}" file)
        endif()
        if(file STREQUAL real)
            list(GET fields 1 source)
            list(GET fields 2 version)
            break()
        endif()
    endforeach()
    if(NOT source)
        # dpkg knows a file by the path its package installs it at, which a
        # merged /usr may alias.
        execute_process(COMMAND ${DPKG_QUERY} --search "${real}" OUTPUT_VARIABLE owner
            RESULT_VARIABLE unowned OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(unowned)
            execute_process(COMMAND ${DPKG_QUERY} --search "${path}" OUTPUT_VARIABLE owner
                RESULT_VARIABLE unowned OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
        if(unowned)
            message(FATAL_ERROR "The link took in ${path}, which no Debian package holds")
        endif()
        string(REGEX REPLACE ":.*" "" owner "${owner}")
        string(REGEX REPLACE ",.*" "" owner "${owner}")
        execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package}\t\${source:Version}" "${owner}"
            OUTPUT_VARIABLE entry COMMAND_ERROR_IS_FATAL ANY)
        string(REPLACE "\t" ";" fields "${entry}")
        list(GET fields 0 source)
        list(GET fields 1 version)
    endif()
    list(APPEND traced "${source} ${version}")
    set(from_${source} "${from_${source}} ${path}")
endforeach()
list(REMOVE_DUPLICATES traced)
list(SORT traced)

file(READ "${LINKED}" linked)
set(listed)
string(JSON count LENGTH "${linked}")
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON source GET "${linked}" ${index} source)
        string(JSON version GET "${linked}" ${index} version)
        list(APPEND listed "${source} ${version}")
    endforeach()
endif()
list(SORT listed)

if(NOT traced STREQUAL listed)
    set(text "")
    foreach(entry IN LISTS traced)
        if(NOT entry IN_LIST listed)
            string(REGEX REPLACE " .*" "" source "${entry}")
            string(APPEND text "\n  linked in but not listed: ${entry} (${from_${source}} )")
        endif()
    endforeach()
    foreach(entry IN LISTS listed)
        if(NOT entry IN_LIST traced)
            string(APPEND text "\n  listed but not linked in: ${entry}")
        endif()
    endforeach()
    message(FATAL_ERROR "${LINKED} does not name what the link took in:${text}")
endif()
list(JOIN traced ", " text)
message(STATUS "the link took in ${text}, as listed")
