# Debian riscv64: 64-bit RISC-V.
#   cmake -S . -B build/riscv64 --toolchain cmake/toolchains/riscv64.cmake
set(HELLO_WORLD_DEBIAN_ARCH riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
