# 64-bit Windows, cross-built with mingw-w64 and tested under wine:
#   cmake -S . -B build/win64 --toolchain cmake/toolchains/win64.cmake
# On Debian: apt-get install g++-mingw-w64-x86-64-posix wine64
set(HELLO_WORLD_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HELLO_WORLD_WINE_NAMES wine64 wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
