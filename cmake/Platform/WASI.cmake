# CMake 3.25 has no platform module for WASI: what it needs of one to build
# static WebAssembly programs (cmake/toolchains/wasi.cmake sets the system
# name, and puts this folder in CMAKE_MODULE_PATH).
# wasi-libc is a POSIX C library (made from musl): objects are .o, as on Unix.
set(UNIX 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
set(CMAKE_FIND_LIBRARY_PREFIXES lib)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
# wasm-ld links one module: no shared libraries.
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
