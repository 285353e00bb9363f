# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): every time stamp
# in the package, and in the built-using.cmake step after it, is the build's
# SOURCE_DATE_EPOCH, so that `cpack` in the build folder and packaging/pack
# make the same bytes.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_HELLO_WORLD_SOURCE_DATE_EPOCH}")
# And what differs between the generators.
include(${CMAKE_CURRENT_LIST_DIR}/cpack-generator.cmake)
