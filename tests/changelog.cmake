# Fails unless the top entry of the Debian changelog names the version in
# project(), so that a new version cannot ship under the last one's entry.
#
# cmake -DCHANGELOG=packaging/changelog.in -DVERSION=x.y.z -P changelog.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)

file(STRINGS "${CHANGELOG}" top LIMIT_COUNT 1)
if(NOT top MATCHES "^${name_package} \\(([^)]+)\\) ")
    message(FATAL_ERROR "${CHANGELOG} does not start with an entry: '${top}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the top changelog entry is version ${CMAKE_MATCH_1}; project() says ${VERSION}")
endif()
