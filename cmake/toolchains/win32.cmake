# 32-bit Windows, cross-built with mingw-w64 and tested under wine:
#   cmake -S . -B build/win32 --toolchain cmake/toolchains/win32.cmake
# On Debian: apt-get install g++-mingw-w64-i686-posix, and the 32-bit wine:
# dpkg --add-architecture i386, then apt-get update (the lists of the new
# architecture), then apt-get install wine32:i386.
set(HELLO_WORLD_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(HELLO_WORLD_WINE_NAMES wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
