# The Debian package, hello-world_VERSION_ARCH.deb, made by CPack: by
# `bash packaging/pack deb`, or `cpack -G DEB` in the build folder. Its own
# files (copyright, changelog, lintian overrides) are in the "debian"
# component, which a plain `cmake --install` leaves out.

set(package ${name_package})
set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})

file(READ ${PROJECT_SOURCE_DIR}/LICENSE HELLO_WORLD_LICENSE)
# What a static program links in: named in the copyright file, its notices
# beside it (the copyright file itself may not hold whole licences).
set(HELLO_WORLD_NOTICES_TEXT "")
set(notices_gz)
if(HELLO_WORLD_NOTICES)
    string(CONCAT HELLO_WORLD_NOTICES_TEXT "\nThe program is linked statically with libraries built from these Debian\n"
        "source packages: ${HELLO_WORLD_BUILT_USING}.\n"
        "Their copyright and licences, and where to get their source, are in\n"
        "/usr/share/doc/${package}/NOTICES.gz.\n")
    hello_world_gzip(${CMAKE_CURRENT_BINARY_DIR}/NOTICES)
    add_custom_target(hello_world_notices ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.gz)
    set(notices_gz ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.gz)
endif()
configure_file(copyright.in copyright @ONLY)
configure_file(changelog.in changelog @ONLY)
hello_world_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog)
add_custom_target(hello_world_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    ${notices_gz} DESTINATION ${docdir} COMPONENT debian EXCLUDE_FROM_ALL)
if(HELLO_WORLD_STATIC)
    install(FILES lintian-overrides RENAME ${package}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT debian EXCLUDE_FROM_ALL)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${package})
set(CPACK_PACKAGE_CONTACT ${HELLO_WORLD_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write the greeting 'hello world' to standard output")
set(CPACK_PACKAGE_DESCRIPTION "\
hello_world writes the 11 bytes 'hello world' to standard output in a single
write, with no line terminator, and exits 0. It ignores its arguments, the
environment and standard input. When the greeting cannot be written, it says
so on standard error and exits 1.")
# How this package's binary is built, since more than one build is packaged.
if(HELLO_WORLD_C_LIBRARY STREQUAL "musl")
    set(build_text "This build is compiled with clang++ against LLVM's libc++ and the musl\nC library.")
elseif(HELLO_WORLD_CXX_LIBRARY STREQUAL "libc++")
    set(build_text "This build is compiled with clang++ against LLVM's libc++.")
else()
    set(build_text "This build is compiled against GNU libstdc++.")
endif()
if(HELLO_WORLD_STATIC)
    string(APPEND build_text "\nIt is linked statically, so that it starts in fewer instructions"
        " than\n/bin/true (measured on amd64).")
else()
    string(APPEND build_text " It is linked dynamically.")
endif()
string(APPEND CPACK_PACKAGE_DESCRIPTION "\n\n" ${build_text})
set(package_file_deb ${package}_${PROJECT_VERSION}_${HELLO_WORLD_ARCH}.deb)
list(APPEND package_kinds deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${HELLO_WORLD_ARCH})
set(CPACK_DEBIAN_FILE_NAME ${package_file_deb})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A dynamic program's library dependencies, found by dpkg-shlibdeps (and
# file(1)); a static program has none, and needs neither tool.
if(NOT HELLO_WORLD_STATIC)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# CPack has no Built-Using field: a script of its own adds it to the package.
if(HELLO_WORLD_BUILT_USING)
    set(CPACK_HELLO_WORLD_BUILT_USING ${HELLO_WORLD_BUILT_USING})
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/built-using.cmake)
endif()
# The program and its manual page, then the package's own files.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
