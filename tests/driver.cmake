# The test driver, hello_world_test: the cases of hello_world_test.cpp, and the
# starting of a process on the driver's platform. Included by tests/ and by
# tests/driver/, which builds it for this machine beside a WASI program; both
# have GoogleTest's GTest::gtest and hello_world_settings first. Set first:
#   HELLO_WORLD_PROGRAM_PLATFORM  the program's platform when it is not the
#                                 driver's (wasi), for the cases' tables

# The cases are shared; how a process is started is each platform's own.
if(WIN32)
    set(process_source process_windows.cpp)
else()
    set(process_source process_posix.cpp)
endif()
list(TRANSFORM process_source PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_executable(hello_world_test ${CMAKE_CURRENT_LIST_DIR}/hello_world_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/process.hpp ${CMAKE_CURRENT_LIST_DIR}/process.cpp ${process_source})
target_link_libraries(hello_world_test PRIVATE hello_world_settings GTest::gtest)
# The sanitizers' runtime would disturb the cases that limit the program's
# memory or count its writes: they skip in a sanitized build. The driver asks
# the compiler too; the option covers what g++ names no macro for (UBSan alone).
target_compile_definitions(hello_world_test PRIVATE
    HELLO_WORLD_SANITIZED=$<BOOL:${HELLO_WORLD_SANITIZE}>)
if(HELLO_WORLD_PROGRAM_PLATFORM)
    target_compile_definitions(hello_world_test PRIVATE
        HELLO_WORLD_PROGRAM_PLATFORM=${HELLO_WORLD_PROGRAM_PLATFORM})
endif()
# strace counts the program's writes; without it those cases skip. WASI's
# launcher counts them itself.
if(NOT WIN32 AND NOT HELLO_WORLD_PROGRAM_PLATFORM STREQUAL "wasi")
    find_program(HELLO_WORLD_STRACE strace)
    if(HELLO_WORLD_STRACE)
        target_compile_definitions(hello_world_test PRIVATE HELLO_WORLD_STRACE="${HELLO_WORLD_STRACE}")
    else()
        message(STATUS "strace not found: the single-write cases are skipped (install strace)")
    endif()
endif()
