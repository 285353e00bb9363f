# What scripts read of a configured build: the facts.txt that
# packaging/CMakeLists.txt writes into its folder, NAME=VALUE a line, lists
# with ';' as CMake writes them.
#   include(packaging/facts.cmake)
#   hello_world_facts(BUILD_DIR)   sets fact_NAME in the caller for each fact
#   cmake -DBUILD=BUILD_DIR -DNAME=NAME -P packaging/facts.cmake
#                                  prints one fact, for the shell scripts
# Both stop when the build or the fact is missing, so that no caller goes on
# with an empty value.

function(hello_world_facts build)
    if(NOT EXISTS "${build}/facts.txt")
        message(FATAL_ERROR "${build} has no facts.txt: not a configured build")
    endif()
    file(STRINGS "${build}/facts.txt" lines)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^([^=]*)=(.*)$" line "${line}")
        set(fact_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED BUILD OR NOT NAME)
        message(FATAL_ERROR "usage: cmake -DBUILD=BUILD_DIR -DNAME=NAME -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    hello_world_facts("${BUILD}")
    if(NOT DEFINED fact_${NAME})
        message(FATAL_ERROR "${BUILD}/facts.txt has no '${NAME}'")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${fact_${NAME}}")
endif()
