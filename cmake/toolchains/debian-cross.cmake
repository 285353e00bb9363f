# Debian's cross g++ on glibc, for the Debian architecture HELLO_WORLD_ARCH:
#   cmake -S . -B build/arm64 --toolchain cmake/toolchains/debian-cross.cmake -DHELLO_WORLD_ARCH=arm64
# Its row of cmake/targets.tsv gives the rest: the GNU triplet of Debian's
# cross compilers, the processor and the qemu-user emulator that runs its
# programs (none when this machine's kernel runs them itself).
# Debian's cross compilers: apt-get install g++-TRIPLET; the emulators: qemu-user.

include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)
hello_world_target("${HELLO_WORLD_ARCH}")
# CMake's compile checks read this file again without the cache: they are
# told the architecture too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HELLO_WORLD_ARCH)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${HELLO_WORLD_TARGET_PROCESSOR})
set(CMAKE_C_COMPILER ${HELLO_WORLD_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HELLO_WORLD_TARGET_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${HELLO_WORLD_TARGET_TRIPLET})
include(${CMAKE_CURRENT_LIST_DIR}/find-root.cmake)

if(HELLO_WORLD_TARGET_QEMU)
    find_program(HELLO_WORLD_QEMU_EXECUTABLE ${HELLO_WORLD_TARGET_QEMU} REQUIRED)
    # -L: where a dynamically linked program finds its loader and libraries.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HELLO_WORLD_QEMU_EXECUTABLE} -L /usr/${HELLO_WORLD_TARGET_TRIPLET})
endif()
