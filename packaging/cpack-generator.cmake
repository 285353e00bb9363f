# Read by CPack for each generator it runs (CPACK_PROJECT_CONFIG_FILE): the RPM
# packs the licence files in place of the Debian package's own files, and gets
# none of the Debian package's post-build work.
if(CPACK_GENERATOR STREQUAL "RPM")
    set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_HELLO_WORLD_RPM_PROJECTS}")
    set(CPACK_PRE_BUILD_SCRIPTS "${CPACK_HELLO_WORLD_RPM_PRE_BUILD_SCRIPTS}")
    set(CPACK_POST_BUILD_SCRIPTS "")
endif()
