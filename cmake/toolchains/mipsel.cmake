# Debian mipsel: 32-bit little-endian MIPS.
#   cmake -S . -B build/mipsel --toolchain cmake/toolchains/mipsel.cmake
set(HELLO_WORLD_DEBIAN_ARCH mipsel)
set(HELLO_WORLD_TRIPLET mipsel-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(HELLO_WORLD_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
