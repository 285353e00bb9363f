# The RPM package (Fedora, RHEL, openSUSE), hello-world-VERSION-RELEASE.ARCH.rpm,
# made by CPack: by `bash packaging/pack rpm`, or `cpack -G RPM` in the build
# folder. It holds what the Debian package
# holds: the program (the same bytes: rpmbuild's own stripping is off), the
# manual page, LICENSE and NOTICES as %license files, and the changelog as its
# %changelog. rpmlint checks it with rpmlint.toml beside this file.

set(CPACK_RPM_PACKAGE_ARCHITECTURE ${HELLO_WORLD_RPM_ARCH})
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)  # rpmbuild's own name, not CPack's
set(CPACK_RPM_PACKAGE_RELEASE ${HELLO_WORLD_PACKAGE_RELEASE})
set(CPACK_RPM_PACKAGE_LICENSE ${HELLO_WORLD_LICENSE_EXPRESSION})
set(CPACK_RPM_PACKAGE_SUMMARY ${HELLO_WORLD_PACKAGE_SUMMARY})
# The generator reads no CPACK_PACKAGE_DESCRIPTION.
set(CPACK_RPM_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# Installed where the program was built for, /usr, never elsewhere.
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The folders that the system's own packages own stay theirs.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/man /usr/share/man/man1 /usr/share/licenses)
set(CPACK_RPM_DEFAULT_DIR_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(licensedir /usr/${HELLO_WORLD_LICENSEDIR})
set(CPACK_RPM_USER_FILELIST "%license ${licensedir}/LICENSE")
if(HELLO_WORLD_NOTICES)
    list(APPEND CPACK_RPM_USER_FILELIST "%license ${licensedir}/NOTICES")
endif()

# rpmbuild, reproducibly: the build time and host are fixed, every time inside
# is SOURCE_DATE_EPOCH, and no .build-id links are added. Its brp scripts would
# strip the program again (with this machine's strip, dropping .comment) and
# compress the manual page again; the package takes what CPack installed.
string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
    "%global _buildhost reproducible"
    "%global use_source_date_epoch_as_buildtime 1"
    "%global clamp_mtime_to_source_date_epoch 1"
    "%global _build_id_links none"
    "%global __spec_install_post %{nil}"
    "%global packager ${HELLO_WORLD_MAINTAINER}")
# Files older than SOURCE_DATE_EPOCH keep their own time under the clamp: all
# take it before rpmbuild runs (rpm-times.cmake, for this generator alone).
set(CPACK_HELLO_WORLD_RPM_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/rpm-times.cmake)
# The program and its manual page, then the licence files.
set(CPACK_HELLO_WORLD_RPM_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};licenses;/")

# %changelog from the Debian changelog: each entry's header, version and date
# become "* Day Mon DD YYYY Name <address> - VERSION-RELEASE", its items "- ...".
# A ';' in the text would split CMake's list of lines: it is carried as \x1f.
file(READ ${CMAKE_CURRENT_BINARY_DIR}/changelog text)
string(ASCII 31 semicolon)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(rpm_changelog "")
set(items "")
foreach(line IN LISTS lines)
    if(line MATCHES "^${package} \\(([^)]+)\\) ")
        set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  \\* (.*)$")
        string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)$")
        string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
        set(day ${CMAKE_MATCH_3})
        if(day LESS 10)
            set(day 0${day})
        endif()
        string(APPEND rpm_changelog "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${day} ${CMAKE_MATCH_5} "
            "${CMAKE_MATCH_1} - ${version}-${HELLO_WORLD_PACKAGE_RELEASE}\n${items}\n")
        set(items "")
    endif()
endforeach()
string(STRIP "${rpm_changelog}" rpm_changelog)
string(REPLACE "${semicolon}" ";" rpm_changelog "${rpm_changelog}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog "${rpm_changelog}\n")
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)

list(APPEND package_kinds rpm)
set(package_file_rpm
    ${package}-${PROJECT_VERSION}-${HELLO_WORLD_PACKAGE_RELEASE}.${HELLO_WORLD_RPM_ARCH}.rpm)
