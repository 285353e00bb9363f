# The RPM (rpm.cmake) and the pacman package (pacman.cmake), each made where
# its systems have a port for the architecture (the rpm_arch and pacman_arch
# columns of cmake/targets.tsv), and what they share: the release number,
# the summary, and the licence files in the folder both keep them in.

set(HELLO_WORLD_PACKAGE_RELEASE ${name_package_release})
# The Debian package's summary, with a capital as RPM and pacman write it.
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 first)
string(TOUPPER "${first}" first)
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 rest)
set(HELLO_WORLD_PACKAGE_SUMMARY "${first}${rest}")
set(HELLO_WORLD_LICENSEDIR ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${package})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${HELLO_WORLD_LICENSEDIR}
    COMPONENT licenses EXCLUDE_FROM_ALL)
if(HELLO_WORLD_NOTICES)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NOTICES DESTINATION ${HELLO_WORLD_LICENSEDIR}
        COMPONENT licenses EXCLUDE_FROM_ALL)
endif()

# From the architecture's row, which the top-level CMakeLists.txt has read.
set(HELLO_WORLD_RPM_ARCH "${HELLO_WORLD_TARGET_RPM_ARCH}")
set(HELLO_WORLD_PACMAN_ARCH "${HELLO_WORLD_TARGET_PACMAN_ARCH}")
if(HELLO_WORLD_RPM_ARCH)
    include(${CMAKE_CURRENT_LIST_DIR}/rpm.cmake)
endif()
if(HELLO_WORLD_PACMAN_ARCH)
    include(${CMAKE_CURRENT_LIST_DIR}/pacman.cmake)
endif()
# For the tests of these packages.
foreach(fact IN ITEMS RPM_ARCH PACMAN_ARCH PACKAGE_RELEASE PACKAGE_SUMMARY)
    set(HELLO_WORLD_${fact} "${HELLO_WORLD_${fact}}" PARENT_SCOPE)
endforeach()
