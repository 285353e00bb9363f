# WebAssembly for WASI (preview 1): clang++ with Debian's libc++ and
# wasi-libc for wasm32, linked by wasm-ld into one static hello_world.wasm,
# which the tests run under node's node:wasi (cmake/wasi/run). WASI is no
# Linux architecture, no row of cmake/targets.tsv: its facts are here. The
# LLVM version is cmake/packages' (cmake/llvm.cmake).
#   cmake -S . -B build/wasi --toolchain cmake/toolchains/wasi.cmake
# Needs the packages of cmake/packages' wasi group.

list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/..)  # Platform/WASI.cmake
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
include(${CMAKE_CURRENT_LIST_DIR}/../llvm.cmake)
find_program(HELLO_WORLD_CLANG clang-${HELLO_WORLD_LLVM} REQUIRED)
find_program(HELLO_WORLD_CLANGXX clang++-${HELLO_WORLD_LLVM} REQUIRED)
set(CMAKE_C_COMPILER ${HELLO_WORLD_CLANG})
set(CMAKE_CXX_COMPILER ${HELLO_WORLD_CLANGXX})
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# GNU strip cannot read wasm. (wasm-ld strips the program as it links it.)
find_program(CMAKE_STRIP llvm-strip-${HELLO_WORLD_LLVM} REQUIRED)

# wasi-libc's and libc++'s headers, and only those: clang's default sysroot
# would add this machine's /usr/include. In the compile rule alone, where
# clang reads them (at the link it warns of an unused flag).
set(wasi_includes "-nostdlibinc -isystem /usr/include/wasm32-wasi/c++/v1 -isystem /usr/include/wasm32-wasi")
set(CMAKE_CXX_COMPILE_OBJECT
    "<CMAKE_CXX_COMPILER> <DEFINES> <INCLUDES> <FLAGS> ${wasi_includes} -o <OBJECT> -c <SOURCE>")
set(CMAKE_C_COMPILE_OBJECT
    "<CMAKE_C_COMPILER> <DEFINES> <INCLUDES> <FLAGS> ${wasi_includes} -o <OBJECT> -c <SOURCE>")
# Debian's libc++abi for wasm32 is built without exceptions (it has no
# __cxa_throw), and the program throws none.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
# libc++ is the C++ library wasi-libc comes with.
set(HELLO_WORLD_LIBCXX ON CACHE BOOL "Build hello_world against LLVM's libc++")

set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
include(${CMAKE_CURRENT_LIST_DIR}/find-root.cmake)

# The program runs under node, through the project's launcher (which finds
# node on its PATH: found here, so that a configure without it stops).
find_program(HELLO_WORLD_SH sh REQUIRED)
find_program(HELLO_WORLD_NODE node REQUIRED)
get_filename_component(wasi_run ${CMAKE_CURRENT_LIST_DIR}/../wasi/run ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HELLO_WORLD_SH} ${wasi_run})
