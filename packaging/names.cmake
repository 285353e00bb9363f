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
# name_oci (the oci-archive of the images of every Linux build).
function(hello_world_release_names version)
    set(name_buildinfo ${name_program}-${version}.buildinfo PARENT_SCOPE)
    set(name_sbom ${name_program}-${version}.cdx.json PARENT_SCOPE)
    set(name_source ${name_program}-${version}.tar.gz PARENT_SCOPE)
    set(name_oci ${name_program}-${version}-oci.tar PARENT_SCOPE)
endfunction()

# hello_world_image_name_problem(NAME VARIABLE): sets VARIABLE to what is
# wrong with NAME as the images' name, empty when nothing is. The name is a
# registry host (with a '.' or a ':', or localhost) and a lower-case path,
# with no tag or digest: a short name would be looked up in whichever
# registries a user's system searches.
function(hello_world_image_name_problem name variable)
    set(host "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    set(host "${host}(\\.${host})*(:[0-9]+)?")
    set(component "[a-z0-9]+((\\.|_|__|-+)[a-z0-9]+)*")
    set(problem)
    string(FIND "${name}" "/" slash)
    string(SUBSTRING "${name}" 0 ${slash} first)
    if(slash EQUAL -1 OR NOT (first MATCHES "[.:]" OR first STREQUAL "localhost"))
        set(problem "a short name: it must start with a registry host (one with a '.' or a ':', "
            "or localhost) and a '/'")
    elseif(NOT name MATCHES "^${host}(/${component})+$")
        set(problem "not a registry host and a path of lower-case letters, digits and separators "
            "('.', '_', '__', '-'), without a tag or digest")
    endif()
    string(JOIN "" problem ${problem})
    set(${variable} "${problem}" PARENT_SCOPE)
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
