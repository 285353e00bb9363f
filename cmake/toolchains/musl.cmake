# What the musl toolchain files share: clang++ for musl, fully static, against
# static libc++, libc++abi and libunwind that cmake/musl/build-libcxx builds for
# musl from Debian's llvm-toolchain-14 source (the first configure builds them,
# later ones reuse them); that script also names the target, its musl and its
# compiler-rt. The file that includes this one sets:
#   HELLO_WORLD_DEBIAN_ARCH  the Debian architecture (amd64, arm64, ...)
#   HELLO_WORLD_QEMU         the qemu-user emulator that runs its programs, or
#                            nothing when this machine runs them itself
# Needs clang, musl-dev, linux-libc-dev and libclang-rt-14-dev; for another
# architecture, binutils-TRIPLET and linux-libc-dev-ARCH-cross.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${HELLO_WORLD_DEBIAN_ARCH})

# libc++ is built without threads: the program starts none, and the library's
# guards and locks cost a third of its start-up. ON builds the other variant.
set(HELLO_WORLD_MUSL_THREADS OFF CACHE BOOL "Build and use a libc++ for musl with threads")
set(HELLO_WORLD_LIBCXX_CACHE ${CMAKE_CURRENT_LIST_DIR}/../../build/libcxx-musl CACHE PATH
    "Where the libc++ built for musl is kept, keyed on what made it")
if(HELLO_WORLD_MUSL_THREADS)
    set(HELLO_WORLD_TOOLCHAIN_THREADS ON)
else()
    set(HELLO_WORLD_TOOLCHAIN_THREADS OFF)
endif()
execute_process(
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../musl/build-libcxx ${HELLO_WORLD_DEBIAN_ARCH}
        ${HELLO_WORLD_LIBCXX_CACHE} ${HELLO_WORLD_TOOLCHAIN_THREADS}
    OUTPUT_VARIABLE HELLO_WORLD_LIBCXX_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "libc++ for musl on ${HELLO_WORLD_DEBIAN_ARCH} could not be built (see above)")
endif()
# HELLO_WORLD_MUSL_TARGET, _PROCESSOR, _CPU_FLAGS, _INCLUDE, _LIB, _RT, _RT_ARCH,
# _KERNEL_HEADERS and _BINUTILS.
include(${HELLO_WORLD_LIBCXX_PREFIX}/paths.cmake)
set(CMAKE_SYSTEM_PROCESSOR ${HELLO_WORLD_MUSL_PROCESSOR})
set(CMAKE_C_COMPILER_TARGET ${HELLO_WORLD_MUSL_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${HELLO_WORLD_MUSL_TARGET})

# Only musl's headers, never glibc's: no standard include folders at all, then
# libc++'s (C++ alone), clang's own, musl's and the kernel's, in that order.
# The settings go into the compile and link rules, where a CMAKE_CXX_FLAGS
# given on the command line cannot replace them.
execute_process(COMMAND clang -print-resource-dir OUTPUT_VARIABLE musl_resource
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(JOIN " " musl_c_includes ${HELLO_WORLD_MUSL_CPU_FLAGS} -nostdinc
    -isystem ${musl_resource}/include -isystem ${HELLO_WORLD_MUSL_INCLUDE}
    -isystem ${HELLO_WORLD_MUSL_KERNEL_HEADERS})
string(JOIN " " musl_cxx_includes ${HELLO_WORLD_MUSL_CPU_FLAGS} -nostdinc
    -isystem ${HELLO_WORLD_LIBCXX_PREFIX}/include/c++/v1
    -isystem ${musl_resource}/include -isystem ${HELLO_WORLD_MUSL_INCLUDE}
    -isystem ${HELLO_WORLD_MUSL_KERNEL_HEADERS})
set(CMAKE_C_COMPILE_OBJECT
    "<CMAKE_C_COMPILER> ${musl_c_includes} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")
set(CMAKE_CXX_COMPILE_OBJECT
    "<CMAKE_CXX_COMPILER> ${musl_cxx_includes} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")

# A static link (which is not PIE) with musl's start files and compiler-rt's,
# and no library the compiler would pick itself (glibc's, libgcc's); for
# another processor, its own GNU linker and strip, since this machine's handle
# its own alone.
set(musl_linker)
if(HELLO_WORLD_MUSL_BINUTILS)
    find_program(HELLO_WORLD_LD ${HELLO_WORLD_MUSL_BINUTILS}ld REQUIRED)
    find_program(CMAKE_STRIP ${HELLO_WORLD_MUSL_BINUTILS}strip REQUIRED)
    set(musl_linker "--ld-path=${HELLO_WORLD_LD}")
endif()
set(musl_lib ${HELLO_WORLD_MUSL_LIB})
set(musl_rt ${HELLO_WORLD_MUSL_RT})
string(JOIN " " musl_start ${musl_lib}/crt1.o ${musl_lib}/crti.o
    ${musl_rt}/clang_rt.crtbegin-${HELLO_WORLD_MUSL_RT_ARCH}.o)
string(JOIN " " musl_end ${musl_rt}/clang_rt.crtend-${HELLO_WORLD_MUSL_RT_ARCH}.o ${musl_lib}/crtn.o)
string(JOIN " " musl_cxx_libs ${HELLO_WORLD_LIBCXX_PREFIX}/lib/libc++.a
    ${HELLO_WORLD_LIBCXX_PREFIX}/lib/libc++abi.a ${HELLO_WORLD_LIBCXX_PREFIX}/lib/libunwind.a)
string(JOIN " " musl_c_libs -Wl,--start-group ${musl_lib}/libc.a
    ${musl_rt}/libclang_rt.builtins-${HELLO_WORLD_MUSL_RT_ARCH}.a -Wl,--end-group)
string(JOIN " " musl_link ${HELLO_WORLD_MUSL_CPU_FLAGS} -static -nostdlib ${musl_linker})
set(CMAKE_C_LINK_EXECUTABLE
    "<CMAKE_C_COMPILER> ${musl_link} <FLAGS> <CMAKE_C_LINK_FLAGS> <LINK_FLAGS> ${musl_start} <OBJECTS> -o <TARGET> <LINK_LIBRARIES> ${musl_c_libs} ${musl_end}")
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> ${musl_link} <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> ${musl_start} <OBJECTS> -o <TARGET> <LINK_LIBRARIES> ${musl_cxx_libs} ${musl_c_libs} ${musl_end}")

# What the project needs to know of this build: libc++ is named here already.
set(HELLO_WORLD_TOOLCHAIN_LIBCXX ON)
set(HELLO_WORLD_TOOLCHAIN_C_LIBRARY musl)

set(CMAKE_FIND_ROOT_PATH ${HELLO_WORLD_MUSL_LIB})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(HELLO_WORLD_QEMU)
    find_program(HELLO_WORLD_QEMU_EXECUTABLE ${HELLO_WORLD_QEMU} REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HELLO_WORLD_QEMU_EXECUTABLE})
endif()
