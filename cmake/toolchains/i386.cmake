# Debian i386: 32-bit x86, which an amd64 kernel runs itself.
#   cmake -S . -B build/i386 --toolchain cmake/toolchains/i386.cmake
set(HELLO_WORLD_DEBIAN_ARCH i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
