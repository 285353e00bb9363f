# Debian armhf on musl, with clang++ and a libc++ built for musl: the build the
# armhf package ships.
#   cmake -S . -B build/musl-armhf --toolchain cmake/toolchains/musl-armhf.cmake
set(HELLO_WORLD_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
