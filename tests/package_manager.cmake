# What the RPM and pacman tests share: the files each package installs,
# and checks of a package installed by its own package manager into an empty root.

include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/shipped_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)

# The files every package of hello_world installs, under /usr.
set(package_files
    /usr/bin/hello_world
    /usr/share/licenses/${name_package}/LICENSE
    /usr/share/man/man1/hello_world.1.gz)
if(NOTICES)
    list(APPEND package_files /usr/share/licenses/${name_package}/NOTICES)
endif()
list(SORT package_files)

# run(VARIABLE command...): runs the command, fails unless it exits 0, and
# puts what it wrote on standard output in VARIABLE.
function(run variable)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(JOIN " " command ${ARGN})
        message(FATAL_ERROR "${command}: status ${status}\n${out}${err}")
    endif()
    set(${variable} "${out}" PARENT_SCOPE)
endfunction()

# expect_root_files(ROOT SKIP WHAT expected...): the files and links under ROOT,
# but for those in ROOT/SKIP (the package manager's database), are the expected.
function(expect_root_files root skip what)
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
    list(FILTER found EXCLUDE REGEX "^${skip}/")
    list(TRANSFORM found PREPEND /)
    list(SORT found)
    set(expected ${ARGN})
    expect_equal("${what}" "${found}" "${expected}")
endfunction()
