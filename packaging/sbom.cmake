# Writes the release's bill of materials, DIST/hello_world-VERSION.cdx.json
# (CycloneDX 1.5), from the builds that made DIST's files:
#   cmake -DDIST=build/dist "-DBUILDS=build/musl-amd64;..." -P packaging/sbom.cmake
# Components: each shipped file and each program (the one of its build's
# tarball or zip), with their SHA-256, and each Debian source package linked
# into a program (the build's linked.json, which NOTICES is made from), with
# its version, package URL and SPDX licence. Dependencies: which file holds
# which program (the oci-archive, each platform's: each of its images' layer
# must hold the program of a build's tarball, each build's once), which
# program links in which source package. The builds' facts.txt name their
# files (a build's image is in the oci-archive, not DIST); the first build's
# also the version, the time stamp and the source tarball. Every file in DIST
# must be named by a build (the release writes this before the build record
# and SHA256SUMS). The same release, the same bytes.

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})
include(${CMAKE_CURRENT_LIST_DIR}/licenses.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/facts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/names.cmake)
if(NOT DEFINED DIST OR NOT BUILDS)
    message(FATAL_ERROR "usage: cmake -DDIST=FOLDER -DBUILDS=BUILD_DIR;... -P sbom.cmake")
endif()
file(REAL_PATH "${DIST}" DIST)

# component(LIST TYPE REF NAME FILE [MORE]): appends to LIST a component with
# the SHA-256 of FILE, MORE its other members. No name here needs escaping.
macro(component list type ref name file)
    file(SHA256 "${file}" sum)
    list(APPEND ${list} "{\"type\":\"${type}\",\"bom-ref\":\"${ref}\",\"name\":\"${name}\",\
\"hashes\":[{\"alg\":\"SHA-256\",\"content\":\"${sum}\"}]${ARGN}}")
endmacro()

# depend(LIST REF REFS...): appends to LIST the dependencies entry of one component.
macro(depend list ref)
    set(refs ${ARGN})
    list(JOIN refs "\",\"" refs)
    if(refs STREQUAL "")
        list(APPEND ${list} "{\"ref\":\"${ref}\"}")
    else()
        list(APPEND ${list} "{\"ref\":\"${ref}\",\"dependsOn\":[\"${refs}\"]}")
    endif()
endmacro()

list(GET BUILDS 0 first)
hello_world_facts("${first}")
set(version ${fact_version})
set(ENV{SOURCE_DATE_EPOCH} ${fact_source_date_epoch})
set(output_name ${fact_file_sbom})
set(work "${first}/sbom")
file(REMOVE_RECURSE "${work}")

# What each build ships, the program its tarball or zip holds, and what that
# program links in, once per source package and version.
set(named ${fact_file_source})
set(components)
set(programs)
set(dependencies)
set(program_dependencies)
set(library_refs)
set(image_ids)
foreach(build IN LISTS BUILDS)
    hello_world_facts("${build}")
    set(program)
    foreach(kind IN LISTS fact_kinds)
        set(file ${fact_file_${kind}})
        if(kind STREQUAL "oci")
            continue()
        endif()
        list(APPEND named ${file})
        # The tarball's or zip's program, named by the file: linux-amd64, win64, wasi.
        if(file MATCHES "^(hello_world-[^-]+-(.+))\\.(tar\\.gz|zip)$")
            set(id ${CMAKE_MATCH_2})
            set(member ${CMAKE_MATCH_1}/bin/${fact_program})
            if(CMAKE_MATCH_3 STREQUAL "zip")
                set(member ${fact_program})
            endif()
            file(ARCHIVE_EXTRACT INPUT "${DIST}/${file}" DESTINATION "${work}/${id}" PATTERNS "${member}")
            set(program "${work}/${id}/${member}")
        endif()
    endforeach()
    if(NOT program)
        message(FATAL_ERROR "sbom.cmake: ${build} ships no tarball or zip to read its program from")
    endif()
    foreach(kind IN LISTS fact_kinds)
        set(held_${fact_file_${kind}} program:${id})
    endforeach()
    component(programs application "program:${id}" "${fact_program}" "${program}"
        ",\"version\":\"${version}\",\"description\":\"hello_world for ${id}\"")
    if("oci" IN_LIST fact_kinds)
        list(APPEND image_ids ${id})
        set(image_program ${fact_program})
        file(SHA256 "${program}" program_sum_${id})
    endif()

    file(READ "${build}/packaging/linked.json" linked)
    string(JSON count LENGTH "${linked}")
    set(linked_refs)
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            foreach(field IN ITEMS source version license)
                string(JSON library_${field} GET "${linked}" ${index} ${field})
            endforeach()
            # A package URL's version is percent-encoded: an epoch's ':' is %3A.
            string(REPLACE ":" "%3A" purl_version "${library_version}")
            set(purl "pkg:deb/debian/${library_source}@${purl_version}?arch=source")
            list(APPEND linked_refs "${purl}")
            if(NOT purl IN_LIST library_refs)
                list(APPEND library_refs "${purl}")
                set("library_${purl}" "{\"type\":\"library\",\"bom-ref\":\"${purl}\",\
\"name\":\"${library_source}\",\"version\":\"${library_version}\",\"purl\":\"${purl}\",\
\"licenses\":[{\"expression\":\"${library_license}\"}],\
\"description\":\"Debian's source package ${library_source}, version ${library_version}\"}")
            endif()
        endforeach()
    endif()
    depend(program_dependencies "program:${id}" ${linked_refs})
endforeach()

# The oci-archive holds each image build's program: its index's every
# manifest's layer holds one, found among those builds' by its SHA-256.
if(image_ids)
    hello_world_release_names(${version})
    list(APPEND named ${name_oci})
    set(layout "${work}/oci")
    file(ARCHIVE_EXTRACT INPUT "${DIST}/${name_oci}" DESTINATION "${layout}")
    file(READ "${layout}/index.json" top)
    string(JSON digest GET "${top}" manifests 0 digest)
    string(REPLACE ":" "/" digest "${digest}")
    file(READ "${layout}/blobs/${digest}" index)
    string(JSON count LENGTH "${index}" manifests)
    math(EXPR last "${count} - 1")
    set(found)
    foreach(position RANGE ${last})
        string(JSON digest GET "${index}" manifests ${position} digest)
        string(REPLACE ":" "/" digest "${digest}")
        file(READ "${layout}/blobs/${digest}" manifest)
        string(JSON digest GET "${manifest}" layers 0 digest)
        string(REPLACE ":" "/" digest "${digest}")
        set(member usr/bin/${image_program})
        file(ARCHIVE_EXTRACT INPUT "${layout}/blobs/${digest}" DESTINATION "${layout}/${position}" PATTERNS ${member})
        file(SHA256 "${layout}/${position}/${member}" sum)
        set(match)
        foreach(id IN LISTS image_ids)
            if(sum STREQUAL program_sum_${id})
                set(match ${id})
            endif()
        endforeach()
        if(NOT match)
            message(FATAL_ERROR "sbom.cmake: ${name_oci}: the layer ${digest} holds a program"
                " (SHA-256 ${sum}) that is no build's tarball's")
        endif()
        list(APPEND found ${match})
    endforeach()
    list(SORT found)
    list(SORT image_ids)
    if(NOT found STREQUAL image_ids)
        message(FATAL_ERROR "sbom.cmake: ${name_oci} holds the programs of ${found}, not of ${image_ids}")
    endif()
    list(TRANSFORM found PREPEND "program:" OUTPUT_VARIABLE held_${name_oci})
endif()

# The files, in name order: those the builds name, and nothing else.
file(GLOB paths LIST_DIRECTORIES false RELATIVE "${DIST}" "${DIST}/*")
list(SORT paths)
list(SORT named)
if(NOT paths STREQUAL named)
    message(FATAL_ERROR "sbom.cmake: ${DIST} holds ${paths}; the builds name ${named}")
endif()
list(TRANSFORM paths PREPEND "file:" OUTPUT_VARIABLE file_refs)
foreach(name IN LISTS paths)
    component(components file "file:${name}" "${name}" "${DIST}/${name}")
    depend(dependencies "file:${name}" ${held_${name}})
endforeach()
file(REMOVE_RECURSE "${work}")

list(APPEND components ${programs})
list(APPEND dependencies ${program_dependencies})
list(SORT library_refs)
foreach(purl IN LISTS library_refs)
    list(APPEND components "${library_${purl}}")
    depend(dependencies "${purl}")
endforeach()
depend(dependencies hello_world ${file_refs})

string(TIMESTAMP timestamp "%Y-%m-%dT%H:%M:%SZ" UTC)
list(JOIN components "," components)
list(JOIN dependencies "," dependencies)
set(document "{\"$schema\":\"http://cyclonedx.org/schema/bom-1.5.schema.json\",\"bomFormat\":\"CycloneDX\",\
\"specVersion\":\"1.5\",\"version\":1,\"metadata\":{\"timestamp\":\"${timestamp}\",\"component\":\
{\"type\":\"application\",\"bom-ref\":\"hello_world\",\"name\":\"hello_world\",\"version\":\"${version}\",\
\"licenses\":[{\"expression\":\"${HELLO_WORLD_SPDX_PROGRAM}\"}]}},\"components\":[${components}],\
\"dependencies\":[${dependencies}]}")
# Written out by CMake's JSON writer, keys in order; the serial number is a
# UUID made from that text, the same for the same release.
string(JSON document SET "${document}" version 1)
string(UUID serial NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "${document}" TYPE SHA1)
string(JSON document SET "${document}" serialNumber "\"urn:uuid:${serial}\"")
file(WRITE "${DIST}/${output_name}" "${document}\n")
