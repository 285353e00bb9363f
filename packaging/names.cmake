# The names the program, its packages and the release's files carry, each
# stated here once. CMake includes this file; the scripts, which mostly work
# on a release with no build at hand, print a name with
#   cmake [-DVERSION=VERSION] -DNAME=NAME -P packaging/names.cmake
# VERSION stands in the names that carry one; '*' makes them a pattern.

set(name_program hello_world)  # the program, the project, the tarballs and zips
set(name_package hello-world)  # the Debian, RPM and pacman package: Debian's names hold no '_'
set(name_keyring ${name_package}-archive-keyring)  # the public key, as .pgp and .asc
set(name_package_release 1)  # the RPM's Release and pacman's pkgrel

# hello_world_release_names(VERSION): sets name_buildinfo (the build record),
# name_sbom (the bill of materials), name_source (the source tarball) and
# name_oci (the release's oci-archive).
function(hello_world_release_names version)
    set(name_buildinfo ${name_program}-${version}.buildinfo PARENT_SCOPE)
    set(name_sbom ${name_program}-${version}.cdx.json PARENT_SCOPE)
    set(name_source ${name_program}-${version}.tar.gz PARENT_SCOPE)
    set(name_oci ${name_program}-${version}-oci.tar PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT NAME)
        message(FATAL_ERROR "usage: cmake [-DVERSION=VERSION] -DNAME=NAME -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    if(DEFINED VERSION)
        hello_world_release_names("${VERSION}")
    endif()
    if(NOT DEFINED name_${NAME})
        message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} names no '${NAME}'"
            " (buildinfo, sbom, source and oci need -DVERSION)")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name_${NAME}}")
endif()
