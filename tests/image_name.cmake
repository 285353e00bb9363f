# The images' name, HELLO_WORLD_IMAGE_NAME (packaging/names.cmake's check):
# a registry host and a lower-case path are taken; a short name, and a name
# with a tag, a digest, capitals or a stray separator, are refused, each for
# its own cause; and a configure given a short name stops, saying so.
#
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -P image_name.cmake

include(${SOURCE_DIR}/packaging/names.cmake)

# NAME|what the refusal says, - where the name is taken.
set(short "a short name")
set(malformed "not a registry host and a path")
set(cases
    "registry.example.org/hello_world|-"
    "localhost/hello_world|-"
    "registry.example.org:5000/team/hello-world.x__y|-"
    "hello_world|${short}"
    "team/hello_world|${short}"
    "localhost|${short}"
    "registry.example.org:5000|${short}"
    "registry.example.org/Hello_World|${malformed}"
    "registry.example.org/hello_world:1.3.1|${malformed}"
    "registry.example.org/hello_world@sha256:0123abcd|${malformed}"
    "registry.example.org/hello_world/|${malformed}"
    "registry.example.org/hello___world|${malformed}"
    "-registry.example.org/hello_world|${malformed}")
foreach(case IN LISTS cases)
    string(REGEX MATCH "^([^|]*)\\|(.*)$" case "${case}")
    set(name "${CMAKE_MATCH_1}")
    set(expected "${CMAKE_MATCH_2}")
    hello_world_image_name_problem("${name}" problem)
    if(expected STREQUAL "-")
        if(NOT problem STREQUAL "")
            message(FATAL_ERROR "image name '${name}' refused: ${problem}")
        endif()
    else()
        string(FIND "${problem}" "${expected}" found)
        if(NOT found EQUAL 0)
            message(FATAL_ERROR "image name '${name}': expected \"${expected}...\", got \"${problem}\"")
        endif()
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -DBUILD_TESTING=OFF
        -DHELLO_WORLD_IMAGE_NAME=hello_world
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE error)
string(REGEX REPLACE "[ \n]+" " " error "${error}")  # CMake wraps its messages' lines
string(FIND "${error}" "HELLO_WORLD_IMAGE_NAME 'hello_world' is ${short}" found)
if(NOT failed OR found EQUAL -1)
    message(FATAL_ERROR "configure with HELLO_WORLD_IMAGE_NAME=hello_world: expected to stop "
        "on a short name, got status ${failed}: ${error}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
