# What the tests of the install and the shipped archives share: the files an
# install puts in its prefix, the list of files an archive holds, the program
# in it, stripped and greeting, and that program against the Debian package's.

include(${CMAKE_CURRENT_LIST_DIR}/expect_greeting.cmake)

# installed_files(SYSTEM LIST PROGRAM): sets LIST to the files an install of
# a build for SYSTEM (Linux, Windows or WASI) puts in its prefix, the notices
# among them where NOTICES is on and a zip ships them, and PROGRAM to the
# program's path there.
function(installed_files system list program)
    if(system STREQUAL "Windows")
        set(path hello_world.exe)
        set(files LICENSE.txt README.txt ${path})
        set(notices NOTICES.txt)
    elseif(system STREQUAL "WASI")
        set(path hello_world.wasm)
        set(files LICENSE README ${path})
        set(notices NOTICES)
    else()
        set(path bin/hello_world)
        set(files ${path} share/man/man1/hello_world.1.gz)
        set(notices)
    endif()
    if(NOTICES)
        list(APPEND files ${notices})
    endif()
    set(${list} ${files} PARENT_SCOPE)
    set(${program} ${path} PARENT_SCOPE)
endfunction()

# expect_files(WHAT ACTUAL EXPECTED): fails unless the two lists, named by
# their variables, hold the same paths in any order.
function(expect_files what actual_list expected_list)
    set(actual ${${actual_list}})
    set(wanted ${${expected_list}})
    list(SORT actual)
    list(SORT wanted)
    if(NOT actual STREQUAL wanted)
        message(FATAL_ERROR "${what} files: ${actual}; expected: ${wanted}")
    endif()
endfunction()

# expect_shipped_program(PROGRAM WHAT): fails unless PROGRAM is stripped (no
# symbol table, read with READELF; CPack goes on when strip fails) and greets.
function(expect_shipped_program program what)
    execute_process(COMMAND "${READELF}" -S --wide "${program}"
        OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
    if(sections MATCHES "\\.symtab")
        message(FATAL_ERROR "${what} is not stripped")
    endif()
    expect_greeting("${program}" "${what}")
endfunction()

# expect_equal(WHAT ACTUAL EXPECTED)
function(expect_equal what actual expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what}: '${actual}'; expected: '${expected}'")
    endif()
endfunction()

# The program of the Debian package of the same build, DEB: every package
# ships the same bytes.
function(expect_program_of_deb program)
    set(deb_root "${WORK_DIR}/deb")
    execute_process(COMMAND "${DPKG_DEB}" -x "${DEB}" "${deb_root}" COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 "${deb_root}/usr/bin/hello_world" deb_sum)
    file(SHA256 "${program}" sum)
    expect_equal("the program's SHA-256 against that of ${DEB}" "${sum}" "${deb_sum}")
endfunction()
