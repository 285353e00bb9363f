# Every Linux architecture hello_world builds for, one row each, with every
# fact the build, the tests, the packages and CI need about it. No other file
# restates a row; this machine is amd64. Read two ways:
#
#   include(cmake/targets.cmake) then hello_world_target(ARCH): sets
#       HELLO_WORLD_TARGET_<COLUMN> (HELLO_WORLD_TARGET_TRIPLET, ..._QEMU, ...)
#       to that row's values, "none" read as empty; stops on an unknown ARCH.
#       HELLO_WORLD_TARGETS lists the architectures.
#   cmake -DQUERY="COLUMN..." [-DWHERE="COLUMN=VALUE..."] -P cmake/targets.cmake
#       prints the named columns (all when QUERY is empty) of each row that
#       matches every WHERE, one row a line, tab-separated, "none" as written.
#       Example: cmake -DQUERY="debian_arch qemu" -DWHERE=musl=yes -P cmake/targets.cmake
#
# The columns:
#   debian_arch   Debian's name of the architecture (dpkg --print-architecture)
#   triplet       the GNU triplet of Debian's cross compilers and binutils
#   clang_target  clang's target for musl (musl builds only)
#   processor     the processor, as uname -m names it (CMAKE_SYSTEM_PROCESSOR)
#   cpu_flags     clang's code generation flags for Debian's baseline (musl builds)
#   musl_dir      the folder name of Debian's musl-dev, under /usr/lib and /usr/include
#   rt_arch       compiler-rt's name for it (libclang_rt.builtins-RT_ARCH.a)
#   qemu          the qemu-user emulator that runs its programs; none where an
#                 amd64 kernel runs them itself
#   elf_machine   the ELF machine, as readelf --file-header prints it
#   musl          yes: it has a musl build (cmake/toolchains/musl-ARCH.cmake),
#                 the one shipped; no: its shipped build is the glibc one
#   shipped       yes: its program is released (.ci/release)
#   rpm_arch      the RPM architecture, none where no RPM package is made
#   pacman_arch   the pacman (Arch Linux) architecture, none where none is made
# The musl columns are filled for the architectures with a musl build. Debian
# 12 has none for armel and s390x (no builtins in compiler-rt), mips64el and
# mipsel (no crtbegin/crtend) and riscv64 (no musl).

set(HELLO_WORLD_TARGET_COLUMNS debian_arch triplet clang_target processor cpu_flags musl_dir
    rt_arch qemu elf_machine musl shipped rpm_arch pacman_arch)
set(HELLO_WORLD_TARGETS)

function(hello_world_target_row arch)
    list(LENGTH HELLO_WORLD_TARGET_COLUMNS columns)
    math(EXPR fields "${ARGC}")
    if(NOT fields EQUAL columns)
        message(FATAL_ERROR "cmake/targets.cmake: the row of ${arch} has ${fields} fields, not ${columns}")
    endif()
    set(HELLO_WORLD_TARGET_ROW_${arch} "${ARGV}" PARENT_SCOPE)
    set(HELLO_WORLD_TARGETS ${HELLO_WORLD_TARGETS} ${arch} PARENT_SCOPE)
endfunction()

#                      debian_arch triplet                 clang_target            processor cpu_flags                 musl_dir               rt_arch     qemu          elf_machine                     musl shipped rpm_arch pacman_arch
hello_world_target_row(amd64       x86_64-linux-gnu        x86_64-linux-musl       x86_64    none                      x86_64-linux-musl      x86_64      none          "Advanced Micro Devices X86-64" yes  yes     x86_64   x86_64)
hello_world_target_row(arm64       aarch64-linux-gnu       aarch64-linux-musl      aarch64   none                      aarch64-linux-musl     aarch64     qemu-aarch64  AArch64                         yes  yes     aarch64  aarch64)
hello_world_target_row(armel       arm-linux-gnueabi       none                    armv5tel  none                      none                   none        qemu-arm      ARM                             no   yes     none     none)
hello_world_target_row(armhf       arm-linux-gnueabihf     armv7a-linux-musleabihf armv7l    "-mthumb -mfpu=vfpv3-d16" arm-linux-musleabihf   armhf       qemu-arm      ARM                             yes  yes     armv7hl  armv7h)
hello_world_target_row(i386        i686-linux-gnu          i686-linux-musl         i686      none                      i386-linux-musl        i386        none          "Intel 80386"                   yes  yes     none     i686)
hello_world_target_row(mips64el    mips64el-linux-gnuabi64 none                    mips64    none                      none                   none        qemu-mips64el "MIPS R3000"                    no   yes     none     none)
hello_world_target_row(mipsel      mipsel-linux-gnu        none                    mips      none                      none                   none        qemu-mipsel   "MIPS R3000"                    no   yes     none     none)
hello_world_target_row(ppc64el     powerpc64le-linux-gnu   powerpc64le-linux-musl  ppc64le   none                      powerpc64le-linux-musl powerpc64le qemu-ppc64le  PowerPC64                       yes  yes     ppc64le  none)
hello_world_target_row(s390x       s390x-linux-gnu         none                    s390x     none                      none                   none        qemu-s390x    "IBM S/390"                     no   yes     s390x    none)
hello_world_target_row(riscv64     riscv64-linux-gnu       none                    riscv64   none                      none                   none        qemu-riscv64  RISC-V                          no   yes     riscv64  riscv64)

# hello_world_target(ARCH): the row of ARCH, as HELLO_WORLD_TARGET_<COLUMN> in the caller.
macro(hello_world_target hello_world_arch)
    if(NOT DEFINED HELLO_WORLD_TARGET_ROW_${hello_world_arch})
        message(FATAL_ERROR "cmake/targets.cmake has no row for '${hello_world_arch}'; "
            "it has: ${HELLO_WORLD_TARGETS}")
    endif()
    foreach(hello_world_column hello_world_value IN ZIP_LISTS HELLO_WORLD_TARGET_COLUMNS
            HELLO_WORLD_TARGET_ROW_${hello_world_arch})
        string(TOUPPER "HELLO_WORLD_TARGET_${hello_world_column}" hello_world_column)
        if(hello_world_value STREQUAL "none")
            set(hello_world_value "")
        endif()
        set(${hello_world_column} "${hello_world_value}")
    endforeach()
endmacro()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()

# The query, run as a script.
cmake_minimum_required(VERSION 3.25)
string(REGEX REPLACE "[ ,;]+" ";" query "${QUERY}")
string(REGEX REPLACE "[ ,;]+" ";" where "${WHERE}")
if(NOT query)
    set(query ${HELLO_WORLD_TARGET_COLUMNS})
endif()
set(conditions)
foreach(condition IN LISTS where)
    if(NOT condition MATCHES "^([a-z_]+)=(.*)$")
        message(FATAL_ERROR "targets: WHERE takes COLUMN=VALUE, not '${condition}'")
    endif()
    list(APPEND conditions ${CMAKE_MATCH_1})
    list(APPEND values "${CMAKE_MATCH_2}")
endforeach()
foreach(column IN LISTS query conditions)
    if(NOT column IN_LIST HELLO_WORLD_TARGET_COLUMNS)
        message(FATAL_ERROR "targets: no column '${column}'; the columns: ${HELLO_WORLD_TARGET_COLUMNS}")
    endif()
endforeach()
set(lines)
foreach(arch IN LISTS HELLO_WORLD_TARGETS)
    set(row "${HELLO_WORLD_TARGET_ROW_${arch}}")
    set(matches ON)
    foreach(column value IN ZIP_LISTS conditions values)
        list(FIND HELLO_WORLD_TARGET_COLUMNS ${column} index)
        list(GET row ${index} field)
        if(NOT field STREQUAL value)
            set(matches OFF)
        endif()
    endforeach()
    if(NOT matches)
        continue()
    endif()
    set(fields)
    foreach(column IN LISTS query)
        list(FIND HELLO_WORLD_TARGET_COLUMNS ${column} index)
        list(GET row ${index} field)
        list(APPEND fields "${field}")
    endforeach()
    list(JOIN fields "\t" line)
    string(APPEND lines "${line}\n")
endforeach()
# message() writes to standard error; the rows go to standard output.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${lines}" COMMAND_ERROR_IS_FATAL ANY)
