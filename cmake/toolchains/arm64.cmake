# Debian arm64: 64-bit ARM.
#   cmake -S . -B build/arm64 --toolchain cmake/toolchains/arm64.cmake
set(HELLO_WORLD_DEBIAN_ARCH arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
