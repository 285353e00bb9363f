# Debian arm64 on musl, with clang++ and a libc++ built for musl: the build the
# arm64 package ships.
#   cmake -S . -B build/musl-arm64 --toolchain cmake/toolchains/musl-arm64.cmake
set(HELLO_WORLD_DEBIAN_ARCH arm64)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
