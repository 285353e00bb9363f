# Debian mipsel: 32-bit little-endian MIPS.
#   cmake -S . -B build/mipsel --toolchain cmake/toolchains/mipsel.cmake
set(HELLO_WORLD_DEBIAN_ARCH mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
