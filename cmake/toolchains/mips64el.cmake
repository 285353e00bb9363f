# Debian mips64el: 64-bit little-endian MIPS.
#   cmake -S . -B build/mips64el --toolchain cmake/toolchains/mips64el.cmake
set(HELLO_WORLD_DEBIAN_ARCH mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
