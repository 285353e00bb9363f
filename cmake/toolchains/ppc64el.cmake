# Debian ppc64el: 64-bit little-endian POWER.
#   cmake -S . -B build/ppc64el --toolchain cmake/toolchains/ppc64el.cmake
set(HELLO_WORLD_DEBIAN_ARCH ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
