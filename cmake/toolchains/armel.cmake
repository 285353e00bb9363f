# Debian armel: 32-bit ARM, soft-float EABI.
#   cmake -S . -B build/armel --toolchain cmake/toolchains/armel.cmake
set(HELLO_WORLD_DEBIAN_ARCH armel)
set(HELLO_WORLD_TRIPLET arm-linux-gnueabi)
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(HELLO_WORLD_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
