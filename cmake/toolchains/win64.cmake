# 64-bit Windows, cross-built with mingw-w64 and tested under wine:
#   cmake -S . -B build/win64 --toolchain cmake/toolchains/win64.cmake
# On Debian: apt-get install g++-mingw-w64-x86-64-posix wine64
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# wine64 is Debian's wine64 package's own binary; /usr/bin/wine comes with wine.
find_program(HELLO_WORLD_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
# Wine keeps its state in a prefix of this build's own, made before the tests run.
set(HELLO_WORLD_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${HELLO_WORLD_WINEPREFIX} WINEDEBUG=-all ${HELLO_WORLD_WINE})
