# The pacman package (Arch Linux and its ports),
# hello-world-VERSION-RELEASE-ARCH.pkg.tar.zst, made by makepkg from the
# PKGBUILD written here: by `bash packaging/pack pacman`. It holds what the
# Debian package holds: the program, the manual page, LICENSE and NOTICES in
# /usr/share/licenses, and the changelog, which makepkg keeps as the
# package's .CHANGELOG.

set(HELLO_WORLD_PACKAGE ${package})
configure_file(PKGBUILD.in pacman/PKGBUILD @ONLY)

list(APPEND package_kinds pacman)
set(package_file_pacman
    ${package}-${PROJECT_VERSION}-${HELLO_WORLD_PACKAGE_RELEASE}-${HELLO_WORLD_PACMAN_ARCH}.pkg.tar.zst)
