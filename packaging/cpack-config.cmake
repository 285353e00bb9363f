# Read by CPack for each generator it runs, before it packs
# (CPACK_PROJECT_CONFIG_FILE). Every time stamp in the package, and in the
# built-using.cmake step after it, is the build's SOURCE_DATE_EPOCH, so that
# `cpack` in the build folder and packaging/pack make the same bytes.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_HELLO_WORLD_SOURCE_DATE_EPOCH}")
# The RPM packs the licence files in place of the Debian package's own files,
# and gets none of the Debian package's post-build work.
if(CPACK_GENERATOR STREQUAL "RPM")
    set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_HELLO_WORLD_RPM_PROJECTS}")
    set(CPACK_PRE_BUILD_SCRIPTS "${CPACK_HELLO_WORLD_RPM_PRE_BUILD_SCRIPTS}")
    set(CPACK_POST_BUILD_SCRIPTS "")
endif()
