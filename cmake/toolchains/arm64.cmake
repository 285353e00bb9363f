# Debian arm64: 64-bit ARM.
#   cmake -S . -B build/arm64 --toolchain cmake/toolchains/arm64.cmake
set(HELLO_WORLD_DEBIAN_ARCH arm64)
set(HELLO_WORLD_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(HELLO_WORLD_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
