# The licence of the program and of each Debian source package whose libraries
# a static program links in, as SPDX expressions. Debian's copyright files do
# not use SPDX names throughout, so the mapping is kept here, once; the
# packages' License fields and the bill of materials are made from it.
# A linked source package missing here stops the configure.

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/llvm.cmake)
set(HELLO_WORLD_SPDX_PROGRAM MIT)

# SOURCE=EXPRESSION; the cross and ports builds of glibc and gcc carry their
# upstream's licence.
set(HELLO_WORLD_SPDX_SOURCES
    "musl=MIT"
    "llvm-toolchain-${HELLO_WORLD_LLVM}=Apache-2.0 WITH LLVM-exception"
    "glibc=LGPL-2.1-or-later"
    "cross-toolchain-base=LGPL-2.1-or-later"
    "cross-toolchain-base-ports=LGPL-2.1-or-later"
    "cross-toolchain-base-mipsen=LGPL-2.1-or-later"
    "gcc-12=GPL-3.0-or-later WITH GCC-exception-3.1"
    "gcc-12-cross=GPL-3.0-or-later WITH GCC-exception-3.1"
    "gcc-12-cross-ports=GPL-3.0-or-later WITH GCC-exception-3.1"
    "gcc-12-cross-mipsen=GPL-3.0-or-later WITH GCC-exception-3.1"
    "gcc-mingw-w64=GPL-3.0-or-later WITH GCC-exception-3.1"
    # The mingw-w64 runtime is ZPL-2.1 (with public-domain parts); its
    # winpthreads library is MIT.
    "mingw-w64=ZPL-2.1 AND MIT"
    # wasi-libc, by Debian's copyright file: its own code CC0-1.0, the musl it
    # is made from MIT, cloudlibc's part BSD-2-Clause, the WASI headers Apache-2.0.
    "wasi-libc=CC0-1.0 AND MIT AND BSD-2-Clause AND Apache-2.0")

# hello_world_spdx(SOURCE VARIABLE): the expression of a source package.
function(hello_world_spdx source variable)
    foreach(entry IN LISTS HELLO_WORLD_SPDX_SOURCES)
        string(FIND "${entry}" "=" equals)
        string(SUBSTRING "${entry}" 0 ${equals} name)
        if(name STREQUAL source)
            math(EXPR start "${equals} + 1")
            string(SUBSTRING "${entry}" ${start} -1 expression)
            set(${variable} "${expression}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "No SPDX licence is known for the Debian source package ${source}, "
        "which the program links in: add it to ${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
endfunction()

# `cmake -P packaging/licenses.cmake` prints the program's expression and each
# source package's, one a line, for checking them with an SPDX parser.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(lines ${HELLO_WORLD_SPDX_PROGRAM})
    foreach(entry IN LISTS HELLO_WORLD_SPDX_SOURCES)
        string(REGEX REPLACE "^[^=]*=" "" expression "${entry}")
        list(APPEND lines "${expression}")
    endforeach()
    list(JOIN lines "\n" text)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${text}")
endif()
