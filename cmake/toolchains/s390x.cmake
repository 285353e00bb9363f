# Debian s390x: 64-bit IBM Z, big-endian.
#   cmake -S . -B build/s390x --toolchain cmake/toolchains/s390x.cmake
set(HELLO_WORLD_DEBIAN_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
