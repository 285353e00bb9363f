# What the musl toolchain files share: clang++ for musl, fully static, against
# static libc++, libc++abi and libunwind that cmake/musl/build-libcxx builds for
# musl from Debian's llvm-toolchain-14 source (the first configure builds them,
# later ones reuse them). The file that includes this one sets:
#   HELLO_WORLD_DEBIAN_ARCH  the Debian architecture (amd64, arm64)
#   HELLO_WORLD_MUSL_TARGET  the target triplet (x86_64-linux-musl)
#   CMAKE_SYSTEM_PROCESSOR   the processor, as uname -m names it
#   HELLO_WORLD_QEMU         the qemu-user emulator that runs its programs, or
#                            nothing when this machine runs them itself
#   HELLO_WORLD_BINUTILS     the prefix of Debian's GNU binutils for the processor
#                            (aarch64-linux-gnu-), when it is not this machine's
# Needs clang, musl-dev, linux-libc-dev and libclang-rt-14-dev; for another
# processor, binutils-TRIPLET and linux-libc-dev-ARCH-cross.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${HELLO_WORLD_MUSL_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${HELLO_WORLD_MUSL_TARGET})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${HELLO_WORLD_DEBIAN_ARCH})

# libc++ is built without threads: the program starts none, and the library's
# guards and locks cost a third of its start-up. ON builds the other variant.
set(HELLO_WORLD_MUSL_THREADS OFF CACHE BOOL "Build and use a libc++ for musl with threads")
set(HELLO_WORLD_LIBCXX_CACHE ${CMAKE_CURRENT_LIST_DIR}/../../build/libcxx-musl CACHE PATH
    "Where the libc++ built for musl is kept, keyed on what made it")
if(HELLO_WORLD_MUSL_THREADS)
    set(threads ON)
else()
    set(threads OFF)
endif()
execute_process(
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../musl/build-libcxx ${HELLO_WORLD_DEBIAN_ARCH}
        ${HELLO_WORLD_LIBCXX_CACHE} ${threads}
    OUTPUT_VARIABLE HELLO_WORLD_LIBCXX_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "libc++ for ${HELLO_WORLD_MUSL_TARGET} could not be built (see above)")
endif()
include(${HELLO_WORLD_LIBCXX_PREFIX}/paths.cmake)  # HELLO_WORLD_MUSL_ROOT, ..._KERNEL_HEADERS

set(musl_include ${HELLO_WORLD_MUSL_ROOT}/usr/include/${HELLO_WORLD_MUSL_TARGET})
set(musl_lib ${HELLO_WORLD_MUSL_ROOT}/usr/lib/${HELLO_WORLD_MUSL_TARGET})
execute_process(COMMAND clang -print-resource-dir OUTPUT_VARIABLE resource
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(rt ${HELLO_WORLD_MUSL_ROOT}${resource}/lib/linux)
set(rt_arch ${CMAKE_SYSTEM_PROCESSOR})

# Only musl's headers, never glibc's: no standard include folders at all, then
# libc++'s (C++ alone), clang's own, musl's and the kernel's, in that order.
# The settings go into the compile and link rules, where a CMAKE_CXX_FLAGS
# given on the command line cannot replace them.
set(c_includes "-nostdinc -isystem ${resource}/include -isystem ${musl_include}"
    " -isystem ${HELLO_WORLD_MUSL_KERNEL_HEADERS}")
string(JOIN "" c_includes ${c_includes})
set(cxx_includes "-nostdinc -isystem ${HELLO_WORLD_LIBCXX_PREFIX}/include/c++/v1"
    " -isystem ${resource}/include -isystem ${musl_include}"
    " -isystem ${HELLO_WORLD_MUSL_KERNEL_HEADERS}")
string(JOIN "" cxx_includes ${cxx_includes})
set(CMAKE_C_COMPILE_OBJECT
    "<CMAKE_C_COMPILER> ${c_includes} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")
set(CMAKE_CXX_COMPILE_OBJECT
    "<CMAKE_CXX_COMPILER> ${cxx_includes} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")

# A static link (which is not PIE) with musl's start files and compiler-rt's, and no
# library the compiler would pick itself (glibc's, libgcc's).
set(linker)
if(HELLO_WORLD_BINUTILS)
    # The processor's own linker, and strip: this machine's handle its own alone.
    find_program(HELLO_WORLD_LD ${HELLO_WORLD_BINUTILS}ld REQUIRED)
    find_program(CMAKE_STRIP ${HELLO_WORLD_BINUTILS}strip REQUIRED)
    set(linker "--ld-path=${HELLO_WORLD_LD}")
endif()
set(start "${musl_lib}/crt1.o ${musl_lib}/crti.o ${rt}/clang_rt.crtbegin-${rt_arch}.o")
set(end "${rt}/clang_rt.crtend-${rt_arch}.o ${musl_lib}/crtn.o")
set(cxx_libs "${HELLO_WORLD_LIBCXX_PREFIX}/lib/libc++.a ${HELLO_WORLD_LIBCXX_PREFIX}/lib/libc++abi.a"
    " ${HELLO_WORLD_LIBCXX_PREFIX}/lib/libunwind.a")
string(JOIN "" cxx_libs ${cxx_libs})
set(c_libs "-Wl,--start-group ${musl_lib}/libc.a ${rt}/libclang_rt.builtins-${rt_arch}.a -Wl,--end-group")
set(link_flags "-static -nostdlib ${linker}")
set(CMAKE_C_LINK_EXECUTABLE
    "<CMAKE_C_COMPILER> ${link_flags} <FLAGS> <CMAKE_C_LINK_FLAGS> <LINK_FLAGS> ${start} <OBJECTS> -o <TARGET> <LINK_LIBRARIES> ${c_libs} ${end}")
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> ${link_flags} <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> ${start} <OBJECTS> -o <TARGET> <LINK_LIBRARIES> ${cxx_libs} ${c_libs} ${end}")
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

# What the project needs to know of this build: libc++ is named here already,
# and libc++ has no threads unless asked.
set(HELLO_WORLD_TOOLCHAIN_LIBCXX ON)
set(HELLO_WORLD_TOOLCHAIN_C_LIBRARY musl)
set(HELLO_WORLD_TOOLCHAIN_THREADS ${threads})

set(CMAKE_FIND_ROOT_PATH ${HELLO_WORLD_MUSL_ROOT}/usr/lib/${HELLO_WORLD_MUSL_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(HELLO_WORLD_QEMU)
    find_program(HELLO_WORLD_QEMU_EXECUTABLE ${HELLO_WORLD_QEMU} REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HELLO_WORLD_QEMU_EXECUTABLE})
endif()
