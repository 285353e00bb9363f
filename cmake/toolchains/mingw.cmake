# What the Windows toolchain files share. The file that includes this one sets,
# for its kind of Windows:
#   HELLO_WORLD_MINGW_TRIPLET  the triplet of Debian's mingw-w64 compilers
#   CMAKE_SYSTEM_PROCESSOR     the processor
#   HELLO_WORLD_WINE_NAMES     the wine loaders that run its programs, first choice first
# Debian's compilers: apt-get install g++-mingw-w64-TRIPLET-posix (x86-64, i686).

set(CMAKE_SYSTEM_NAME Windows)
# posix threads: the runtime with std::thread, linked statically like the rest.
set(CMAKE_C_COMPILER ${HELLO_WORLD_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HELLO_WORLD_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HELLO_WORLD_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HELLO_WORLD_MINGW_TRIPLET})
include(${CMAKE_CURRENT_LIST_DIR}/find-root.cmake)

# Debian's wine64 and wine32 packages put their loaders in /usr/lib/wine;
# /usr/bin/wine comes only with the wine package.
find_program(HELLO_WORLD_WINE NAMES ${HELLO_WORLD_WINE_NAMES} PATHS /usr/lib/wine REQUIRED)
# Wine keeps its state in a prefix of this build's own, made before the tests
# run, and its server's folder, which it leaves behind, in a TMPDIR of this
# build's own.
set(HELLO_WORLD_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(HELLO_WORLD_WINE_TMPDIR ${CMAKE_BINARY_DIR}/wine-tmp)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${HELLO_WORLD_WINEPREFIX} TMPDIR=${HELLO_WORLD_WINE_TMPDIR} WINEDEBUG=-all
    ${HELLO_WORLD_WINE})
