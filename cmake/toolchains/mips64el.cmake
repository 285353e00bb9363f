# Debian mips64el: 64-bit little-endian MIPS.
#   cmake -S . -B build/mips64el --toolchain cmake/toolchains/mips64el.cmake
set(HELLO_WORLD_DEBIAN_ARCH mips64el)
set(HELLO_WORLD_TRIPLET mips64el-linux-gnuabi64)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(HELLO_WORLD_QEMU qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
