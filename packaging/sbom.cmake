# Writes the release's bill of materials, DIST/hello_world-VERSION.cdx.json, a
# CycloneDX 1.5 document: hello_world as its subject; each shipped file, with
# its SHA-256; each program, with its SHA-256; and each Debian source package
# linked into a program, with its exact version, package URL and SPDX licence,
# from the build's linked.json (the list NOTICES is made from). Its
# dependencies say which file holds which program and which program links in
# which source package. Every file in DIST must be named in CONTENTS but
# SHA256SUMS and the build record, which hold this document's checksum.
#
# cmake -DDIST=... -DVERSION=...
#       "-DCONTENTS=FILE|PROGRAM;..."        PROGRAM empty for a file without one
#       "-DPROGRAMS=PROGRAM|PATH|LINKED_JSON;..."
#       -P sbom.cmake
# The time is SOURCE_DATE_EPOCH's and the serial number is derived from the
# content, so that the same release gives the same bytes.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/licenses.cmake)
foreach(variable IN ITEMS DIST VERSION CONTENTS PROGRAMS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "sbom.cmake: ${variable} is not set")
    endif()
endforeach()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    message(FATAL_ERROR "sbom.cmake: SOURCE_DATE_EPOCH is not set")
endif()
set(output_name hello_world-${VERSION}.cdx.json)
file(REAL_PATH "${DIST}" DIST)
# Every file named is there, and (below) every file there is named.
foreach(entry IN LISTS CONTENTS)
    string(REGEX REPLACE "\\|.*" "" file "${entry}")
    if(NOT EXISTS "${DIST}/${file}")
        message(FATAL_ERROR "sbom.cmake: ${DIST}/${file} is named in CONTENTS but not there")
    endif()
endforeach()

# JSON text of a string.
function(quote text variable)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# hash(FILE VARIABLE): the [{alg, content}] of a file's SHA-256.
function(hash file variable)
    file(SHA256 "${file}" sum)
    set(${variable} "[{\"alg\":\"SHA-256\",\"content\":\"${sum}\"}]" PARENT_SCOPE)
endfunction()

set(components "[]")
set(dependencies "[]")
# add(LIST_VARIABLE JSON): appends an element to a JSON array.
macro(add list element)
    string(JSON add_index LENGTH "${${list}}")
    string(JSON ${list} SET "${${list}}" ${add_index} "${element}")
endmacro()
# depend(REF REFS...): the dependencies entry of one component.
function(depend ref)
    quote("${ref}" quoted)
    set(entry "{\"ref\":${quoted}}")
    if(ARGN)
        list(TRANSFORM ARGN PREPEND "\"")
        list(TRANSFORM ARGN APPEND "\"")
        list(JOIN ARGN "," refs)
        string(JSON entry SET "${entry}" dependsOn "[${refs}]")
    endif()
    add(dependencies "${entry}")
    set(dependencies "${dependencies}" PARENT_SCOPE)
endfunction()

# The files, in name order.
file(GLOB paths LIST_DIRECTORIES false RELATIVE "${DIST}" "${DIST}/*")
list(SORT paths)
set(file_refs)
foreach(name IN LISTS paths)
    if(name STREQUAL "SHA256SUMS" OR name MATCHES "\\.buildinfo$" OR name STREQUAL output_name)
        continue()
    endif()
    set(held)
    set(named OFF)
    foreach(entry IN LISTS CONTENTS)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 file)
        if(file STREQUAL name)
            list(LENGTH fields count)
            if(count GREATER 1)
                list(GET fields 1 held)
            endif()
            set(named ON)
        endif()
    endforeach()
    if(NOT named)
        message(FATAL_ERROR "sbom.cmake: ${DIST}/${name} is not named in CONTENTS")
    endif()
    quote("${name}" quoted)
    hash("${DIST}/${name}" hashes)
    add(components "{\"type\":\"file\",\"bom-ref\":\"file:${name}\",\"name\":${quoted},\"hashes\":${hashes}}")
    list(APPEND file_refs "file:${name}")
    if(held)
        depend("file:${name}" "program:${held}")
    else()
        depend("file:${name}")
    endif()
endforeach()

# The programs, in the order given, and what each links in, once per source
# package and version.
set(library_refs)
set(libraries "{}")
foreach(entry IN LISTS PROGRAMS)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 id)
    list(GET fields 1 program)
    list(GET fields 2 linked_json)
    file(READ "${linked_json}" linked)
    cmake_path(GET program FILENAME program_name)
    quote("${program_name}" quoted)
    hash("${program}" hashes)
    add(components "{\"type\":\"application\",\"bom-ref\":\"program:${id}\",\"name\":${quoted},\
\"version\":\"${VERSION}\",\"description\":\"hello_world for ${id}\",\"hashes\":${hashes}}")
    set(linked_refs)
    string(JSON count LENGTH "${linked}")
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            foreach(field IN ITEMS source version license)
                string(JSON ${field} GET "${linked}" ${index} ${field})
            endforeach()
            # A package URL's version is percent-encoded: an epoch's ':' is %3A.
            string(REPLACE ":" "%3A" purl_version "${version}")
            set(purl "pkg:deb/debian/${source}@${purl_version}?arch=source")
            list(APPEND linked_refs "${purl}")
            if(NOT purl IN_LIST library_refs)
                list(APPEND library_refs "${purl}")
                quote("${license}" expression)
                set(library "{\"type\":\"library\",\"bom-ref\":\"${purl}\",\"name\":\"${source}\",\
\"version\":\"${version}\",\"purl\":\"${purl}\",\"licenses\":[{\"expression\":${expression}}],\
\"description\":\"Debian's source package ${source}, version ${version}\"}")
                string(JSON libraries SET "${libraries}" "${purl}" "${library}")
            endif()
        endforeach()
    endif()
    depend("program:${id}" ${linked_refs})
endforeach()
list(SORT library_refs)
foreach(purl IN LISTS library_refs)
    string(JSON library GET "${libraries}" "${purl}")
    add(components "${library}")
    depend("${purl}")
endforeach()

string(TIMESTAMP timestamp "%Y-%m-%dT%H:%M:%SZ" UTC)
quote("${HELLO_WORLD_SPDX_PROGRAM}" program_licence)
set(subject "{\"type\":\"application\",\"bom-ref\":\"hello_world\",\"name\":\"hello_world\",\
\"version\":\"${VERSION}\",\"licenses\":[{\"expression\":${program_licence}}]}")
depend(hello_world ${file_refs})
set(document "{}")
string(JSON document SET "${document}" $schema "\"http://cyclonedx.org/schema/bom-1.5.schema.json\"")
string(JSON document SET "${document}" bomFormat "\"CycloneDX\"")
string(JSON document SET "${document}" specVersion "\"1.5\"")
string(JSON document SET "${document}" version 1)
string(JSON document SET "${document}" metadata "{\"timestamp\":\"${timestamp}\",\"component\":${subject}}")
string(JSON document SET "${document}" components "${components}")
string(JSON document SET "${document}" dependencies "${dependencies}")
# The serial number names this content: a UUID made from it, the same for the
# same release.
string(UUID serial NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "${document}" TYPE SHA1)
string(JSON document SET "${document}" serialNumber "\"urn:uuid:${serial}\"")
file(WRITE "${DIST}/${output_name}" "${document}\n")
