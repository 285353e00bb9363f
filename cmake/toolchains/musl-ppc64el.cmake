# Debian ppc64el on musl, with clang++ and a libc++ built for musl: the build the
# ppc64el package ships.
#   cmake -S . -B build/musl-ppc64el --toolchain cmake/toolchains/musl-ppc64el.cmake
set(HELLO_WORLD_DEBIAN_ARCH ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
