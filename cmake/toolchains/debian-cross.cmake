# What every Debian cross toolchain file shares. The file that includes this
# one sets, for its architecture:
#   HELLO_WORLD_DEBIAN_ARCH  the Debian architecture of its packages (arm64)
#   HELLO_WORLD_TRIPLET      the GNU triplet of Debian's cross compilers
#   CMAKE_SYSTEM_PROCESSOR   the processor, as uname -m names it
#   HELLO_WORLD_QEMU         the qemu-user emulator that runs its programs, or
#                            nothing when this machine's kernel runs them itself
# Debian's cross compilers: apt-get install g++-TRIPLET; the emulators: qemu-user.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${HELLO_WORLD_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HELLO_WORLD_TRIPLET}-g++)

# Libraries and headers come from the target's tree, programs from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${HELLO_WORLD_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CPack would otherwise ask dpkg for this machine's architecture.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${HELLO_WORLD_DEBIAN_ARCH})

if(HELLO_WORLD_QEMU)
    find_program(HELLO_WORLD_QEMU_EXECUTABLE ${HELLO_WORLD_QEMU} REQUIRED)
    # -L: where a dynamically linked program finds its loader and libraries.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HELLO_WORLD_QEMU_EXECUTABLE} -L /usr/${HELLO_WORLD_TRIPLET})
endif()
