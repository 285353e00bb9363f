# Debian ppc64el: 64-bit little-endian POWER.
#   cmake -S . -B build/ppc64el --toolchain cmake/toolchains/ppc64el.cmake
set(HELLO_WORLD_DEBIAN_ARCH ppc64el)
set(HELLO_WORLD_TRIPLET powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(HELLO_WORLD_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
