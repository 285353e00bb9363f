# Debian armel: 32-bit ARM, soft-float EABI.
#   cmake -S . -B build/armel --toolchain cmake/toolchains/armel.cmake
set(HELLO_WORLD_DEBIAN_ARCH armel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
