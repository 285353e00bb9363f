# clang++ for musl, fully static, against static libc++, libc++abi and
# libunwind that cmake/musl/build-libcxx builds for musl from Debian's source
# of that clang (the first configure builds them, later ones reuse them), for
# the Debian architecture HELLO_WORLD_ARCH: the build shipped where there is one.
#   cmake -S . -B build/musl-arm64 --toolchain cmake/toolchains/musl.cmake -DHELLO_WORLD_ARCH=arm64
# Its row of cmake/targets.tsv gives the rest: clang's target, the processor,
# the CPU flags, musl's and compiler-rt's names and the emulator; the LLVM
# version is cmake/packages' (cmake/llvm.cmake).
# Needs the packages of cmake/packages' musl group; for another architecture,
# binutils-TRIPLET and linux-libc-dev-ARCH-cross.

include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../llvm.cmake)
hello_world_target("${HELLO_WORLD_ARCH}")
if(NOT HELLO_WORLD_TARGET_MUSL)
    message(FATAL_ERROR "${HELLO_WORLD_ARCH} has no musl build in ${HELLO_WORLD_TARGETS_FILE}")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${HELLO_WORLD_TARGET_PROCESSOR})
# The clang whose source libc++ is built from.
find_program(HELLO_WORLD_CLANG clang-${HELLO_WORLD_LLVM} REQUIRED)
find_program(HELLO_WORLD_CLANGXX clang++-${HELLO_WORLD_LLVM} REQUIRED)
set(CMAKE_C_COMPILER ${HELLO_WORLD_CLANG})
set(CMAKE_CXX_COMPILER ${HELLO_WORLD_CLANGXX})
set(CMAKE_C_COMPILER_TARGET ${HELLO_WORLD_TARGET_CLANG_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${HELLO_WORLD_TARGET_CLANG_TARGET})

# libc++ is built without threads: the program starts none, and the library's
# guards and locks cost a third of its start-up. ON builds the other variant.
set(HELLO_WORLD_MUSL_THREADS OFF CACHE BOOL "Build and use a libc++ for musl with threads")
set(HELLO_WORLD_LIBCXX_CACHE ${CMAKE_CURRENT_LIST_DIR}/../../build/libcxx-musl CACHE PATH
    "Where the libc++ built for musl is kept, keyed on what made it")
# The C++ library of musl is libc++: the option that asks for it on glibc is on.
set(HELLO_WORLD_LIBCXX ON CACHE BOOL "Build hello_world against LLVM's libc++")
# CMake's compile checks read this file again without the cache: they get
# these settings from the build, so that they use its very libc++.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HELLO_WORLD_ARCH HELLO_WORLD_MUSL_THREADS
    HELLO_WORLD_LIBCXX_CACHE)
set(musl_threads OFF)
if(HELLO_WORLD_MUSL_THREADS)
    set(musl_threads ON)
endif()
execute_process(
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../musl/build-libcxx ${HELLO_WORLD_CLANG} ${HELLO_WORLD_CLANGXX}
        ${HELLO_WORLD_LIBCXX_CACHE} ${musl_threads} ${HELLO_WORLD_ARCH}
    OUTPUT_VARIABLE HELLO_WORLD_LIBCXX_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "libc++ for musl on ${HELLO_WORLD_ARCH} could not be built (see above)")
endif()
# HELLO_WORLD_MUSL_INCLUDE, _LIB, _RT, _RESOURCE (clang's), _KERNEL_HEADERS and _BINUTILS.
include(${HELLO_WORLD_LIBCXX_PREFIX}/paths.cmake)

# Only musl's headers, never glibc's: no standard include folders at all, then
# libc++'s (C++ alone), clang's own, musl's and the kernel's, in that order.
# The settings go into the compile and link rules, where a CMAKE_CXX_FLAGS
# given on the command line cannot replace them.
set(musl_includes -isystem ${HELLO_WORLD_MUSL_RESOURCE}/include -isystem ${HELLO_WORLD_MUSL_INCLUDE}
    -isystem ${HELLO_WORLD_MUSL_KERNEL_HEADERS})
string(JOIN " " musl_C_includes ${HELLO_WORLD_TARGET_CPU_FLAGS} -nostdinc ${musl_includes})
string(JOIN " " musl_CXX_includes ${HELLO_WORLD_TARGET_CPU_FLAGS} -nostdinc
    -isystem ${HELLO_WORLD_LIBCXX_PREFIX}/include/c++/v1 ${musl_includes})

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
    ${musl_rt}/clang_rt.crtbegin-${HELLO_WORLD_TARGET_RT_ARCH}.o)
string(JOIN " " musl_end ${musl_rt}/clang_rt.crtend-${HELLO_WORLD_TARGET_RT_ARCH}.o ${musl_lib}/crtn.o)
string(JOIN " " musl_C_libs -Wl,--start-group ${musl_lib}/libc.a
    ${musl_rt}/libclang_rt.builtins-${HELLO_WORLD_TARGET_RT_ARCH}.a -Wl,--end-group)
# C++ links libc++, libc++abi and libunwind ahead of C's libraries.
set(musl_CXX_libs c++ c++abi unwind)
list(TRANSFORM musl_CXX_libs REPLACE "(.+)" "${HELLO_WORLD_LIBCXX_PREFIX}/lib/lib\\1.a")
string(JOIN " " musl_CXX_libs ${musl_CXX_libs} ${musl_C_libs})
string(JOIN " " musl_link ${HELLO_WORLD_TARGET_CPU_FLAGS} -static -nostdlib ${musl_linker})
foreach(language IN ITEMS C CXX)
    set(CMAKE_${language}_COMPILE_OBJECT "<CMAKE_${language}_COMPILER> ${musl_${language}_includes} \
<DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")
    set(CMAKE_${language}_LINK_EXECUTABLE "<CMAKE_${language}_COMPILER> ${musl_link} <FLAGS> \
<CMAKE_${language}_LINK_FLAGS> <LINK_FLAGS> ${musl_start} <OBJECTS> -o <TARGET> <LINK_LIBRARIES> \
${musl_${language}_libs} ${musl_end}")
endforeach()

set(CMAKE_FIND_ROOT_PATH ${HELLO_WORLD_MUSL_LIB})
include(${CMAKE_CURRENT_LIST_DIR}/find-root.cmake)

if(HELLO_WORLD_TARGET_QEMU)
    find_program(HELLO_WORLD_QEMU_EXECUTABLE ${HELLO_WORLD_TARGET_QEMU} REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HELLO_WORLD_QEMU_EXECUTABLE})
endif()
