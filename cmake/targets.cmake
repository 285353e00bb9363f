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
