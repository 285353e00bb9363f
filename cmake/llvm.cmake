# HELLO_WORLD_LLVM: LLVM's major version, as the LLVM= line of cmake/packages states it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/packages hello_world_llvm REGEX "^LLVM=[0-9]+$")
if(NOT hello_world_llvm MATCHES "^LLVM=([0-9]+)$")
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_DIR}/packages has no single line LLVM=VERSION")
endif()
set(HELLO_WORLD_LLVM ${CMAKE_MATCH_1})
