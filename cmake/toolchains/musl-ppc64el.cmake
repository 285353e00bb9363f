# Debian ppc64el on musl, with clang++ and a libc++ built for musl: the build the
# ppc64el package ships. Its programs run under qemu-ppc64le.
#   cmake -S . -B build/musl-ppc64el --toolchain cmake/toolchains/musl-ppc64el.cmake
set(HELLO_WORLD_DEBIAN_ARCH ppc64el)
set(HELLO_WORLD_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
