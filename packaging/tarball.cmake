# The tarball for any Linux, hello_world-VERSION-linux-ARCH.tar.gz, made by
# `bash packaging/pack tarball`: what `cmake --install --strip` puts in bin/
# and share/, and at its top this component's own files: the licence, the
# notices and a short text. A plain `cmake --install` leaves them out.

configure_file(README-linux.in README @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/README
    DESTINATION . COMPONENT tarball EXCLUDE_FROM_ALL)
if(HELLO_WORLD_NOTICES)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NOTICES DESTINATION . COMPONENT tarball EXCLUDE_FROM_ALL)
endif()

list(APPEND package_kinds tarball)
set(package_file_tarball ${PROJECT_NAME}-${PROJECT_VERSION}-linux-${HELLO_WORLD_ARCH}.tar.gz)
