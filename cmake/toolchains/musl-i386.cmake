# Debian i386 on musl, with clang++ and a libc++ built for musl: the build the
# i386 package ships.
#   cmake -S . -B build/musl-i386 --toolchain cmake/toolchains/musl-i386.cmake
set(HELLO_WORLD_DEBIAN_ARCH i386)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
