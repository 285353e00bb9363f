# Debian armhf: 32-bit ARM, hard-float EABI.
#   cmake -S . -B build/armhf --toolchain cmake/toolchains/armhf.cmake
set(HELLO_WORLD_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
