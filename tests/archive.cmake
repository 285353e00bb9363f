# Makes this build's tarball or zip with packaging/pack and checks that it
# holds just what the install puts in its prefix (installed_files) and the
# kind's own files, then runs the program from it, with each kind's checks:
#   tarball  for any Linux: in one folder named as the file, with the licence,
#            the text and (where there are any) the notices; its program
#            stripped and, given the Debian package of the same build (DEB),
#            the same bytes as the package's
#   zip      for Windows: README.txt's lines end in CR LF
#   wasi     the build's module (PROGRAM), which wasm-ld stripped: stripping
#            it again at the install must change nothing
# Skipped without Info-ZIP's zip, for the zips.
#
# cmake -DKIND=tarball|zip|wasi -DPACK=... -DBUILD_DIR=... -DOUTPUT_DIR=... -DNAME=FILE
#     -DWORK_DIR=... -DNOTICES=ON|OFF [-DEMULATOR=command] [-DREADELF=...]
#     [-DDEB=file.deb -DDPKG_DEB=...] [-DPROGRAM=hello_world.wasm] -P archive.cmake

include(${CMAKE_CURRENT_LIST_DIR}/shipped_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)

# KIND|the system its install is of|the tool it needs|its files besides the
# install's, NOTICES only where the build has notices; - for none.
set(kinds
    "tarball|Linux|-|LICENSE README NOTICES"
    "zip|Windows|zip|-"
    "wasi|WASI|zip|-")
set(row)
foreach(candidate IN LISTS kinds)
    if(candidate MATCHES "^${KIND}\\|")
        string(REPLACE "|" ";" row "${candidate}")
    endif()
endforeach()
if(NOT row)
    message(FATAL_ERROR "archive.cmake: no kind '${KIND}'; known: ${kinds}")
endif()
list(GET row 1 system)
list(GET row 2 tool)
list(GET row 3 own)
if(NOT tool STREQUAL "-")
    need_tool(TOOL ${tool} release)
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
pack(${KIND})

set(unpacked "${WORK_DIR}/unpacked")
file(MAKE_DIRECTORY "${unpacked}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${OUTPUT_DIR}/${NAME}"
    WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
installed_files(${system} expected program)
string(REPLACE " " ";" own "${own}")
list(REMOVE_ITEM own -)
if(NOT NOTICES)
    list(REMOVE_ITEM own NOTICES)
endif()
list(APPEND expected ${own})
if(KIND STREQUAL "tarball")
    # Everything in one folder, named as the file.
    string(REGEX REPLACE "\\.tar\\.gz$" "/" top "${NAME}")
    file(GLOB_RECURSE files RELATIVE "${unpacked}" "${unpacked}/*")
else()
    # Everything at the top level: no folder at all.
    set(top "")
    file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE "${unpacked}" "${unpacked}/*")
endif()
list(TRANSFORM expected PREPEND "${top}")
expect_files(${KIND} files expected)
set(program "${unpacked}/${top}${program}")

if(KIND STREQUAL "tarball")
    expect_shipped_program("${program}" "the hello_world in the tarball")
    if(DEB)
        expect_program_of_deb("${program}")
    endif()
elseif(KIND STREQUAL "zip")
    file(READ "${unpacked}/README.txt" text HEX LIMIT 200)
    if(NOT text MATCHES "0d0a")
        message(FATAL_ERROR "README.txt does not end its lines in CR LF")
    endif()
    expect_greeting("${program}" "zipped hello_world.exe")
else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PROGRAM}" "${program}"
        RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "the zip's hello_world.wasm is not the build's ${PROGRAM}")
    endif()
    expect_greeting("${program}" "zipped hello_world.wasm")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
