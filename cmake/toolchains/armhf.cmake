# Debian armhf: 32-bit ARM, hard-float EABI.
#   cmake -S . -B build/armhf --toolchain cmake/toolchains/armhf.cmake
set(HELLO_WORLD_DEBIAN_ARCH armhf)
set(HELLO_WORLD_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(HELLO_WORLD_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
