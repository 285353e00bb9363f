# What a static program carries in: the libraries linked into it, found as the
# Debian packages that hold them, and from those:
#   HELLO_WORLD_BUILT_USING  their source packages and exact versions, for the
#                            Debian package's Built-Using field
#   NOTICES                  (in this folder) each one's source package, where
#                            to get its source, and its copyright and licence,
#                            with the texts of the common licences they name
#   linked.json              (in this folder) the same list for programs: each
#                            source package's name, version, the packages of
#                            it that the link used, and its SPDX licence
#   HELLO_WORLD_LICENSE_EXPRESSION  the SPDX expression of the program and
#                            everything linked into it (licenses.cmake)
#   HELLO_WORLD_NOTICES      ON when NOTICES is there, for every archive and
#                            its test to read; OFF when there is nothing to
#                            tell or dpkg-query is missing
# A dynamic build links none of them in: its list is empty, and its libraries
# stay the system's own.

include(${CMAKE_CURRENT_LIST_DIR}/licenses.cmake)
# Each return hands these three to the top level as well (return(PROPAGATE)).
set(HELLO_WORLD_BUILT_USING "")
set(HELLO_WORLD_LICENSE_EXPRESSION ${HELLO_WORLD_SPDX_PROGRAM})
set(HELLO_WORLD_NOTICES OFF)
set(notices ${CMAKE_CURRENT_BINARY_DIR}/NOTICES)
set(linked_json ${CMAKE_CURRENT_BINARY_DIR}/linked.json)
file(REMOVE ${notices} ${linked_json})
if(NOT HELLO_WORLD_STATIC)
    file(WRITE ${linked_json} "[]\n")
    return(PROPAGATE HELLO_WORLD_BUILT_USING HELLO_WORLD_LICENSE_EXPRESSION HELLO_WORLD_NOTICES)
endif()
find_program(DPKG_QUERY_EXECUTABLE dpkg-query)
if(NOT DPKG_QUERY_EXECUTABLE)
    message(STATUS "dpkg-query not found: the linked libraries' notices are not gathered")
    return(PROPAGATE HELLO_WORLD_BUILT_USING HELLO_WORLD_LICENSE_EXPRESSION HELLO_WORLD_NOTICES)
endif()

# The packages that hold what the link takes in.
if(HELLO_WORLD_C_LIBRARY STREQUAL "musl")
    # musl, and libc++, libc++abi, libunwind and compiler-rt's builtins, all
    # from the llvm-toolchain-N source that libclang-rt-N-dev is built from
    # (this machine's own packages, of the versions the toolchain used).
    set(packages musl-dev libclang-rt-${HELLO_WORLD_LLVM}-dev)
else()
    # The compiler's flags for its searches: its target, or its C++ library.
    set(print_flags)
    if(HELLO_WORLD_C_LIBRARY STREQUAL "wasi-libc")
        # Debian's wasm32 libc++ and wasi-libc, and compiler-rt's builtins
        # (which clang names for its target). libc++abi is on the link line
        # too, but a program without exceptions takes nothing from it.
        set(print_flags --target=${CMAKE_CXX_COMPILER_TARGET})
        set(libraries libc++.a libc.a crt1-command.o)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${print_flags} -print-libgcc-file-name
            OUTPUT_VARIABLE builtins OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        list(APPEND libraries ${builtins})
    elseif(HELLO_WORLD_CXX_LIBRARY STREQUAL "libc++")
        set(libraries libc++.a libc++abi.a)
        set(print_flags -stdlib=libc++)
    else()
        set(libraries libstdc++.a)
    endif()
    if(HELLO_WORLD_C_LIBRARY STREQUAL "mingw-w64")
        list(APPEND libraries libgcc.a libgcc_eh.a libmingwex.a libmingw32.a libwinpthread.a)
    elseif(NOT HELLO_WORLD_C_LIBRARY STREQUAL "wasi-libc")
        list(APPEND libraries libgcc.a libgcc_eh.a libc.a)
    endif()
    set(packages)
    foreach(library IN LISTS libraries)
        set(path ${library})
        if(NOT IS_ABSOLUTE "${path}")
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${print_flags}
                -print-file-name=${library} OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        endif()
        if(NOT IS_ABSOLUTE "${path}")
            continue()  # not a library of this compiler's
        endif()
        file(REAL_PATH "${path}" path)
        execute_process(COMMAND ${DPKG_QUERY_EXECUTABLE} --search "${path}" OUTPUT_VARIABLE owner
            RESULT_VARIABLE unowned OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(unowned)
            message(FATAL_ERROR "No Debian package holds ${path}, which the program links")
        endif()
        string(REGEX REPLACE ":.*" "" owner "${owner}")
        list(APPEND packages ${owner})
    endforeach()
endif()
list(REMOVE_DUPLICATES packages)

# One entry per source package, in name order.
set(sources)
foreach(package IN LISTS packages)
    execute_process(
        COMMAND ${DPKG_QUERY_EXECUTABLE} -W "-f=\${source:Package}|\${source:Version}|\${Package}" ${package}
        OUTPUT_VARIABLE entry OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND sources "${entry}")
endforeach()
list(SORT sources)
# HELLO_WORLD_BUILT_USING and HELLO_WORLD_LICENSE_EXPRESSION gather lists,
# joined at the end.
set(seen)
set(text "The program is linked statically, so these libraries are part of it:\n")
set(licences)
set(linked "[]")
foreach(entry IN LISTS sources)
    string(REPLACE "|" ";" fields "${entry}")
    list(POP_FRONT fields source version package)
    if(source IN_LIST seen)
        # Another package of a source already listed, the last one (they are
        # sorted): named beside the first.
        string(JSON count LENGTH "${linked}" ${index} packages)
        string(JSON linked SET "${linked}" ${index} packages ${count} "\"${package}\"")
        continue()
    endif()
    list(APPEND seen ${source})
    list(APPEND HELLO_WORLD_BUILT_USING "${source} (= ${version})")
    hello_world_spdx(${source} license)
    list(APPEND HELLO_WORLD_LICENSE_EXPRESSION "${license}")
    string(JSON index LENGTH "${linked}")
    string(JSON linked SET "${linked}" ${index} "{\"source\":\"${source}\",\"version\":\"${version}\",\
\"license\":\"${license}\",\"packages\":[\"${package}\"]}")
    string(APPEND text "\n- Debian's source package ${source}, version ${version}; its source:\n"
        "  apt-get source ${source}=${version}\n")
    file(READ /usr/share/doc/${package}/copyright copyright)
    string(APPEND licences "\n\n===== ${source} ${version}: copyright and licence =====\n\n"
        "${copyright}")
endforeach()
# Debian's copyright files point at the licences in /usr/share/common-licenses,
# which a system without Debian has not: their texts come along.
string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9]" common "${licences}")
list(REMOVE_DUPLICATES common)
list(SORT common)
foreach(licence IN LISTS common)
    if(EXISTS ${licence})
        file(READ ${licence} licence_text)
        string(APPEND licences "\n\n===== ${licence} =====\n\n${licence_text}")
    endif()
endforeach()
list(JOIN HELLO_WORLD_BUILT_USING ", " HELLO_WORLD_BUILT_USING)
file(WRITE ${notices} "${text}${licences}")
file(WRITE ${linked_json} "${linked}\n")
# A compound expression goes in parentheses, so that AND joins whole licences.
list(REMOVE_DUPLICATES HELLO_WORLD_LICENSE_EXPRESSION)
list(TRANSFORM HELLO_WORLD_LICENSE_EXPRESSION REPLACE "^(.* (AND|OR) .*)$" "(\\1)")
list(JOIN HELLO_WORLD_LICENSE_EXPRESSION " AND " HELLO_WORLD_LICENSE_EXPRESSION)
set(HELLO_WORLD_NOTICES ON)
return(PROPAGATE HELLO_WORLD_BUILT_USING HELLO_WORLD_LICENSE_EXPRESSION HELLO_WORLD_NOTICES)
