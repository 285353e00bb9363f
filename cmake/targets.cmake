# The table of Linux architectures, cmake/targets.tsv (its columns are named
# there), for CMake:
#   include(cmake/targets.cmake)   HELLO_WORLD_TARGETS lists the architectures
#   hello_world_target(ARCH)       sets HELLO_WORLD_TARGET_<COLUMN>
#       (HELLO_WORLD_TARGET_TRIPLET, ..._QEMU, ...) in the caller to the row
#       of ARCH, "none" read as empty; stops on an unknown or empty ARCH.

set(HELLO_WORLD_TARGETS_FILE ${CMAKE_CURRENT_LIST_DIR}/targets.tsv)
file(STRINGS ${HELLO_WORLD_TARGETS_FILE} hello_world_rows REGEX "^[^#]")
list(POP_FRONT hello_world_rows hello_world_header)
string(REPLACE "\t" ";" HELLO_WORLD_TARGET_COLUMNS "${hello_world_header}")
set(HELLO_WORLD_TARGETS)
foreach(hello_world_row IN LISTS hello_world_rows)
    string(REPLACE "\t" ";" hello_world_row "${hello_world_row}")
    list(GET hello_world_row 0 hello_world_arch)
    list(APPEND HELLO_WORLD_TARGETS ${hello_world_arch})
    set(HELLO_WORLD_TARGET_ROW_${hello_world_arch} "${hello_world_row}")
endforeach()

function(hello_world_target arch)
    string(REPLACE ";" ", " known "${HELLO_WORLD_TARGETS}")
    if(NOT arch)
        message(FATAL_ERROR "No architecture given: configure with -DHELLO_WORLD_ARCH=ARCH, "
            "one of ${known} (the rows of ${HELLO_WORLD_TARGETS_FILE})")
    elseif(NOT DEFINED HELLO_WORLD_TARGET_ROW_${arch})
        message(FATAL_ERROR "${HELLO_WORLD_TARGETS_FILE} has no row for '${arch}'; it has: ${known}")
    endif()
    set(row "${HELLO_WORLD_TARGET_ROW_${arch}}")
    list(LENGTH row fields)
    list(LENGTH HELLO_WORLD_TARGET_COLUMNS columns)
    if(NOT fields EQUAL columns)
        message(FATAL_ERROR "${HELLO_WORLD_TARGETS_FILE}: the row of ${arch} has ${fields} fields, not ${columns}")
    endif()
    foreach(column value IN ZIP_LISTS HELLO_WORLD_TARGET_COLUMNS row)
        string(TOUPPER "HELLO_WORLD_TARGET_${column}" column)
        if(value STREQUAL "none")
            set(value "")
        endif()
        set(${column} "${value}" PARENT_SCOPE)
    endforeach()
endfunction()

# The builds of the rows, for the scripts: ARCH (cmake/toolchains/debian-cross.cmake,
# Debian's cross g++ on glibc) and, where the row has one, musl-ARCH
# (cmake/toolchains/musl.cmake), the build shipped where it exists; this
# machine's own are its presets' and not among them, though the one it ships is.
# hello_world_builds(HOST): sets HELLO_WORLD_BUILDS (every build),
# HELLO_WORLD_BUILDS_SHIPPED (one per shipped row) and
# HELLO_WORLD_BUILDS_NOT_SHIPPED (the others) in the caller.
function(hello_world_builds host)
    set(all)
    set(shipped)
    set(not_shipped)
    foreach(arch IN LISTS HELLO_WORLD_TARGETS)
        hello_world_target(${arch})
        set(builds)
        if(NOT arch STREQUAL host)
            list(APPEND builds ${arch})
        endif()
        set(ships ${arch})
        if(HELLO_WORLD_TARGET_MUSL STREQUAL "yes")
            if(NOT arch STREQUAL host)
                list(APPEND builds musl-${arch})
            endif()
            set(ships musl-${arch})
        endif()
        list(APPEND all ${builds})
        if(HELLO_WORLD_TARGET_SHIPPED STREQUAL "yes")
            list(APPEND shipped ${ships})
            list(REMOVE_ITEM builds ${ships})
        endif()
        list(APPEND not_shipped ${builds})
    endforeach()
    set(HELLO_WORLD_BUILDS ${all} PARENT_SCOPE)
    set(HELLO_WORLD_BUILDS_SHIPPED ${shipped} PARENT_SCOPE)
    set(HELLO_WORLD_BUILDS_NOT_SHIPPED ${not_shipped} PARENT_SCOPE)
endfunction()

# `cmake -D...=... -P cmake/targets.cmake` prints, one a line, for the scripts:
#   -DCOLUMNS="debian_arch triplet"  those columns of every row, tab-separated,
#                                    "none" as written
#   -DBUILDS=all|shipped|not-shipped the builds (hello_world_builds)
#   -DPACKAGES="BUILD..."            the Debian packages of those builds' rows:
#       the cross compilers, or a musl build's binutils and kernel headers
#       (their groups of cmake/packages, cross and musl, aside); stops on an
#       unknown build.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    hello_world_builds(${host})
    set(lines)
    if(DEFINED COLUMNS)
        string(REPLACE " " ";" columns "${COLUMNS}")
        foreach(column IN LISTS columns)
            list(FIND HELLO_WORLD_TARGET_COLUMNS ${column} index)
            if(index EQUAL -1)
                message(FATAL_ERROR "${HELLO_WORLD_TARGETS_FILE} has no column '${column}'")
            endif()
            list(APPEND indexes ${index})
        endforeach()
        foreach(arch IN LISTS HELLO_WORLD_TARGETS)
            hello_world_target(${arch})  # checks the row's fields
            set(fields)
            foreach(index IN LISTS indexes)
                list(GET HELLO_WORLD_TARGET_ROW_${arch} ${index} value)
                list(APPEND fields "${value}")
            endforeach()
            list(JOIN fields "\t" line)
            list(APPEND lines "${line}")
        endforeach()
    elseif(BUILDS STREQUAL "all")
        set(lines ${HELLO_WORLD_BUILDS})
    elseif(BUILDS STREQUAL "shipped")
        set(lines ${HELLO_WORLD_BUILDS_SHIPPED})
    elseif(BUILDS STREQUAL "not-shipped")
        set(lines ${HELLO_WORLD_BUILDS_NOT_SHIPPED})
    elseif(DEFINED PACKAGES)
        string(REPLACE " " ";" builds "${PACKAGES}")
        foreach(build IN LISTS builds)
            # This machine's musl build is a preset's, and needs its own tools only.
            if(NOT build IN_LIST HELLO_WORLD_BUILDS AND NOT build STREQUAL "musl-${host}")
                string(REPLACE ";" " " known "${HELLO_WORLD_BUILDS}")
                message(FATAL_ERROR "unknown build '${build}'; known: ${known}")
            endif()
            string(REGEX REPLACE "^musl-" "" arch ${build})
            hello_world_target(${arch})
            if(build MATCHES "^musl-" AND NOT arch STREQUAL host)
                list(APPEND lines binutils-${HELLO_WORLD_TARGET_TRIPLET} linux-libc-dev-${arch}-cross)
            elseif(NOT build MATCHES "^musl-")
                list(APPEND lines g++-${HELLO_WORLD_TARGET_TRIPLET})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES lines)
        list(SORT lines)
    else()
        message(FATAL_ERROR "usage: cmake -DCOLUMNS=\"COLUMN...\" | -DBUILDS=all|shipped|not-shipped "
            "| -DPACKAGES=\"BUILD...\" -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    if(lines)
        list(JOIN lines "\n" text)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${text}")
    endif()
endif()
