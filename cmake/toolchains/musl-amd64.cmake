# Debian amd64 on musl, with clang++ and a libc++ built for musl: the build the
# amd64 package ships.
#   cmake -S . -B build/musl-amd64 --toolchain cmake/toolchains/musl-amd64.cmake
set(HELLO_WORLD_DEBIAN_ARCH amd64)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
