# The two ends of a run that keeps its temporary files in a folder of its own
# (its TMPDIR): the tests' fixture, and .ci/run for the whole of CI.
#   cmake -DDIR=FOLDER [-DBEFORE=FILE] -DACTION=start -P temporary-files.cmake
#       makes FOLDER afresh, empty, and notes in FILE the entries of /tmp
#       named by the project (hello-world-*, hello_world-*)
#   cmake -DDIR=FOLDER [-DBEFORE=FILE] -DACTION=check -P temporary-files.cmake
#       fails when FOLDER holds anything, or when /tmp holds such an entry
#       that FILE does not name; an entry that goes within a minute is
#       another run's on a shared machine (a pacman stage), not this one's
# Without BEFORE, /tmp is not looked at: the tests leave that to .ci/run,
# since on a shared machine another tree's run holds entries there for longer.
# A tool that ignores TMPDIR, or leaves its files behind on purpose, must be
# given a folder of its own by whatever runs it, and that folder removed.

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)
if(NOT DIR)
    message(FATAL_ERROR "usage: cmake -DDIR=FOLDER [-DBEFORE=FILE] -DACTION=start|check -P temporary-files.cmake")
endif()
macro(glob_tmp)
    set(in_tmp)
    if(BEFORE)
        file(GLOB in_tmp LIST_DIRECTORIES true /tmp/${name_package}-* /tmp/${name_program}-*)
    endif()
endmacro()
glob_tmp()

if(ACTION STREQUAL "start")
    file(REMOVE_RECURSE "${DIR}")
    file(MAKE_DIRECTORY "${DIR}")
    if(BEFORE)
        list(JOIN in_tmp "\n" listed)
        file(WRITE "${BEFORE}" "${listed}\n")
    endif()
    return()
elseif(NOT ACTION STREQUAL "check")
    message(FATAL_ERROR "ACTION is start or check, not '${ACTION}'")
endif()

if(NOT IS_DIRECTORY "${DIR}" OR (BEFORE AND NOT EXISTS "${BEFORE}"))
    message(FATAL_ERROR "${DIR} or ${BEFORE} is missing: the start of the run did not make them")
endif()
set(before)
if(BEFORE)
    file(STRINGS "${BEFORE}" before)
endif()
foreach(second RANGE 60)
    set(new)
    foreach(entry IN LISTS in_tmp)
        if(NOT entry IN_LIST before)
            list(APPEND new "${entry}")
        endif()
    endforeach()
    if(NOT new OR second EQUAL 60)
        break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
    glob_tmp()
endforeach()
file(GLOB_RECURSE left LIST_DIRECTORIES true "${DIR}/*")
set(faults)
if(left)
    list(JOIN left "\n  " left)
    string(APPEND faults "left in ${DIR}:\n  ${left}\n")
endif()
if(new)
    list(JOIN new "\n  " new)
    string(APPEND faults "new in /tmp since the run started:\n  ${new}\n")
endif()
if(faults)
    message(FATAL_ERROR "temporary files left behind:\n${faults}")
endif()
if(BEFORE)
    message(STATUS "no temporary file left in ${DIR} or /tmp")
else()
    message(STATUS "no temporary file left in ${DIR}")
endif()
