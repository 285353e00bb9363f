# Fails unless the Debian source packages named in the build's linked.json
# (the list NOTICES and the bill of materials are made from) are those that
# the program's link actually took in: every object file the linker loaded
# and every archive it took a member from, each mapped to the Debian package
# that holds it (dpkg-query --search) and that package's source and version.
# GNU ld's map records both. lld's map lists only the sections it kept, so
# for an lld link (the musl builds) the archives come from its answer to
# --why-extract (WHY_EXTRACT) and the objects from its map. wasm-ld has no
# --why-extract, and its map names the input of each piece it kept, archive
# member or object: the WASI build's list is its map's. A file of the musl
# libc++ cache is mapped by the cache's own record of where it came from.
#
# cmake -DMAP=... [-DWHY_EXTRACT=...] -DLINKED=... -DDPKG_QUERY=... [-DORIGINS=...] -P linked.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})

include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
if(NOT DPKG_QUERY)
    # Without it the configure made no linked.json either.
    message("${HELLO_WORLD_SKIPPED}dpkg-query was not found when the build was configured; "
        "on Debian: apt-get install dpkg")
    return()
endif()

# What the link used: the archives of the members it took, then the objects it
# loaded; relative paths are the program's own objects.
file(STRINGS "${MAP}" lines)
set(used)
if(WHY_EXTRACT)
    # "REFERENCE<tab>ARCHIVE(MEMBER)<tab>SYMBOL" a line, under a heading.
    file(STRINGS "${WHY_EXTRACT}" extracted)
    foreach(line IN LISTS extracted)
        if(line MATCHES "^[^\t]*\t(/[^\t(]+)\\(")
            list(APPEND used "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT used)
        # A static C++ program takes members of libc.a at least.
        message(FATAL_ERROR "${WHY_EXTRACT} names no archive member the link took in")
    endif()
    # "ADDRESS LMA SIZE ALIGN FILE:(SECTION)" for each section kept.
    foreach(line IN LISTS lines)
        if(line MATCHES "^ +[0-9a-f]+ +[0-9a-f]+ +[0-9a-f]+ +[0-9]+ +(/[^:(]+\\.o(bj)?):\\(")
            list(APPEND used "${CMAKE_MATCH_1}")
        endif()
    endforeach()
elseif(lines MATCHES "^ +Addr +Off +Size +Out +In +Symbol;")
    # wasm-ld's: "ADDRESS OFFSET SIZE IN" a piece, IN as ARCHIVE(MEMBER):(SYMBOL)
    # or OBJECT:(SYMBOL).
    foreach(line IN LISTS lines)
        if(line MATCHES "^ +[-0-9a-f]+ +[0-9a-f]+ +[0-9a-f]+ +(/[^:(]+)(\\([^)]*\\))?:\\(")
            list(APPEND used "${CMAKE_MATCH_1}")
        endif()
    endforeach()
else()
    set(section "")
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
endif()
list(REMOVE_DUPLICATES used)
if(NOT used)
    message(FATAL_ERROR "${MAP} ${WHY_EXTRACT} names no library the link took in")
endif()

# The cache's record: FILE, SOURCE and VERSION a line, each file by its real path.
set(origin_files)
set(origin_sources)
if(ORIGINS)
    file(STRINGS "${ORIGINS}" origins)
    foreach(origin IN LISTS origins)
        string(REPLACE "\t" ";" fields "${origin}")
        list(GET fields 0 file)
        if(EXISTS "${file}")
            file(REAL_PATH "${file}" file)
        endif()
        list(APPEND origin_files "${file}")
        list(GET fields 1 source)
        list(GET fields 2 version)
        list(APPEND origin_sources "${source}|${version}")
    endforeach()
endif()
set(traced)
foreach(path IN LISTS used)
    file(REAL_PATH "${path}" real)
    set(source "")
    list(FIND origin_files "${real}" index)
    if(index GREATER_EQUAL 0)
        list(GET origin_sources ${index} entry)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 source)
        list(GET fields 1 version)
    else()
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
        string(REGEX REPLACE ": .*" "" owner "${owner}")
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
