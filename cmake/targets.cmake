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
    list(JOIN HELLO_WORLD_TARGETS ", " known)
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
        string(REGEX REPLACE "^none$" "" value "${value}")
        set(${column} "${value}" PARENT_SCOPE)
    endforeach()
endfunction()

# `cmake -D...=... -P cmake/targets.cmake` prints, one a line, for the scripts:
#   -DCOLUMNS="debian_arch triplet"  those columns of every row, tab-separated,
#                                    "none" as written
#   -DBUILDS=all|shipped|not-shipped the rows' builds: ARCH (Debian's cross g++
#       on glibc) and, where the row has one, musl-ARCH, the one shipped then;
#       this machine's are its presets', shipped but not among all
#   -DPACKAGES="BUILD..."            the Debian packages of those builds' rows
#       (a cross g++, or a musl build's binutils and kernel headers), their
#       groups of cmake/packages (cross, musl) aside; stops on an unknown build
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    include(${CMAKE_CURRENT_LIST_DIR}/minimum.cmake)
    cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE " " ";" columns "${COLUMNS}")
    foreach(arch IN LISTS HELLO_WORLD_TARGETS)
        hello_world_target(${arch})  # checks the row's fields
        set(fields)
        foreach(column IN LISTS columns)
            list(FIND HELLO_WORLD_TARGET_COLUMNS "${column}" index)
            if(index EQUAL -1)
                message(FATAL_ERROR "${HELLO_WORLD_TARGETS_FILE} has no column '${column}'")
            endif()
            list(GET HELLO_WORLD_TARGET_ROW_${arch} ${index} value)
            list(APPEND fields "${value}")
        endforeach()
        list(JOIN fields "\t" line)
        list(APPEND print_columns "${line}")
        set(builds ${arch})
        if(HELLO_WORLD_TARGET_MUSL STREQUAL "yes")
            list(APPEND builds musl-${arch})
        endif()
        list(GET builds -1 ships)
        if(HELLO_WORLD_TARGET_SHIPPED STREQUAL "yes")
            list(APPEND print_shipped ${ships})
        endif()
        set(packages_${arch} g++-${HELLO_WORLD_TARGET_TRIPLET})
        if(NOT arch STREQUAL host)
            list(APPEND print_all ${builds})
            set(packages_musl-${arch} binutils-${HELLO_WORLD_TARGET_TRIPLET} linux-libc-dev-${arch}-cross)
        endif()
    endforeach()
    set(print_not-shipped ${print_all})
    list(REMOVE_ITEM print_not-shipped ${print_shipped})
    if(DEFINED COLUMNS)
        set(lines ${print_columns})
    elseif(BUILDS MATCHES "^(all|shipped|not-shipped)$")
        set(lines ${print_${BUILDS}})
    elseif(DEFINED PACKAGES)
        string(REPLACE " " ";" builds "${PACKAGES}")
        foreach(build IN LISTS builds)
            # This machine's musl build (a preset's) needs no packages of its row.
            if(NOT build IN_LIST print_all AND NOT build STREQUAL "musl-${host}")
                list(JOIN print_all " " known)
                message(FATAL_ERROR "unknown build '${build}'; known: ${known}")
            endif()
            list(APPEND lines ${packages_${build}})
        endforeach()
        list(REMOVE_DUPLICATES lines)
        list(SORT lines)
    else()
        message(FATAL_ERROR "usage: cmake -DCOLUMNS=\"COLUMN...\" | -DBUILDS=all|shipped|not-shipped "
            "| -DPACKAGES=\"BUILD...\" -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    list(JOIN lines "\n" text)
    if(lines)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${text}")
    endif()
endif()
