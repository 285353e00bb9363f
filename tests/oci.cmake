# Makes this build's OCI image with packaging/pack and checks it as a
# container engine reads it: the layout (oci-layout, an index naming one
# manifest for this build's platform), every blob named by its SHA-256 and
# every descriptor's size and digest its blob's, the config (platform,
# created, Entrypoint, labels, diff_id), the layer's gzip header (no name, no
# time), and the layer's members: exactly the listed files, owned by 0:0, at
# the epoch, with their modes; the program in it stripped, static (the image
# has no libraries) and greeting, the licence and notices the build's. A
# second pack at another time, umask and time zone gives the same bytes.
#
# cmake -DKIND=oci -DPACK=... -DBUILD_DIR=... -DOUTPUT_DIR=... -DNAME=FILE
#     -DWORK_DIR=... -DNOTICES=ON|OFF -DREADELF=... -DSOURCE_DIR=...
#     -DVERSION=... -DLICENSE=... -DSOURCE=URL -DARCH=... -DVARIANT=[...]
#     -DEPOCH=... [-DEMULATOR=command] [-DDEB=file.deb -DDPKG_DEB=...] -P oci.cmake

include(${CMAKE_CURRENT_LIST_DIR}/shipped_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
# seconds(VARIABLE): the clock's seconds (string(TIMESTAMP) would give
# SOURCE_DATE_EPOCH where that is set).
function(seconds variable)
    execute_process(COMMAND date +%s OUTPUT_VARIABLE now OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} ${now} PARENT_SCOPE)
endfunction()

pack(oci)
set(image "${OUTPUT_DIR}/${NAME}")
seconds(packed_at)

# json(VARIABLE WHAT JSON MEMBER...): the member's value; fails when it is
# missing, naming WHAT.
function(json variable what text)
    string(JSON value ERROR_VARIABLE error GET "${text}" ${ARGN})
    if(error)
        list(JOIN ARGN "." path)
        message(FATAL_ERROR "${what}: no ${path} (${error})")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# expect_json(WHAT JSON MEMBER... EXPECTED): the member's value is EXPECTED.
function(expect_json what text)
    set(path ${ARGN})
    list(POP_BACK path expected)
    json(value "${what}" "${text}" ${path})
    list(JOIN path "." name)
    expect_equal("${what} ${name}" "${value}" "${expected}")
endfunction()

# expect_platform(WHAT JSON MEMBER...): the object at MEMBER (the JSON itself
# when none) is this build's platform: architecture, os, and a variant
# exactly where the row has one.
function(expect_platform what text)
    expect_json("${what}" "${text}" ${ARGN} architecture "${ARCH}")
    expect_json("${what}" "${text}" ${ARGN} os linux)
    string(JSON variant ERROR_VARIABLE missing GET "${text}" ${ARGN} variant)
    if(missing)
        set(variant "")
    endif()
    expect_equal("${what} variant" "${variant}" "${VARIANT}")
endfunction()

# blob(VARIABLE WHAT DESCRIPTOR MEDIA_TYPE): the path of the blob that the
# descriptor names, after checking its media type, and that its digest and
# size are the blob's and the blob's name its SHA-256.
set(blobs "${WORK_DIR}/layout/blobs/sha256")
function(blob variable what descriptor media_type)
    expect_json("${what}" "${descriptor}" mediaType "${media_type}")
    json(digest "${what}" "${descriptor}" digest)
    json(size "${what}" "${descriptor}" size)
    if(NOT digest MATCHES "^sha256:([0-9a-f]+)$" OR NOT EXISTS "${blobs}/${CMAKE_MATCH_1}")
        message(FATAL_ERROR "${what}: digest '${digest}' names no blob in ${blobs}")
    endif()
    set(path "${blobs}/${CMAKE_MATCH_1}")
    file(SHA256 "${path}" sum)
    file(SIZE "${path}" actual_size)
    expect_equal("${what}'s blob SHA-256 against its name" "${sum}" "${CMAKE_MATCH_1}")
    expect_equal("${what} size" "${size}" "${actual_size}")
    set(${variable} "${path}" PARENT_SCOPE)
    set(${variable}_name "blobs/sha256/${sum}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND date -u -d "@${EPOCH}" "+%Y-%m-%d %H:%M:%S;%Y-%m-%dT%H:%M:%SZ"
    OUTPUT_VARIABLE times OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
list(GET times 0 tar_time)
list(GET times 1 rfc3339_time)

# expect_members(WHAT TAR EXPECTED...): GNU tar lists the tar TAR as exactly
# the members "MODE NAME" EXPECTED, in that order, each owned by 0:0 with the
# epoch's time, and says nothing on standard error (a short archive).
function(expect_members what tar)
    execute_process(COMMAND env TZ=UTC tar --numeric-owner --full-time -tvf "${tar}"
        OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE failed)
    if(failed OR NOT error STREQUAL "")
        message(FATAL_ERROR "${what}: tar -t failed (${failed}): ${error}")
    endif()
    string(REGEX REPLACE "\n$" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(members)
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([-d][-rwx]+) ([0-9]+/[0-9]+) +[0-9]+ ([0-9-]+ [0-9:]+) (.+)$")
            message(FATAL_ERROR "${what}: tar lists an unexpected line: ${line}")
        endif()
        expect_equal("${what} member ${CMAKE_MATCH_4}'s owner" "${CMAKE_MATCH_2}" 0/0)
        expect_equal("${what} member ${CMAKE_MATCH_4}'s time" "${CMAKE_MATCH_3}" "${tar_time}")
        list(APPEND members "${CMAKE_MATCH_1} ${CMAKE_MATCH_4}")
    endforeach()
    expect_equal("${what} members" "${members}" "${ARGN}")
endfunction()

file(MAKE_DIRECTORY "${WORK_DIR}/layout")
execute_process(COMMAND tar -xf "${image}" -C "${WORK_DIR}/layout" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK_DIR}/layout/oci-layout" layout)
expect_json(oci-layout "${layout}" imageLayoutVersion 1.0.0)

file(READ "${WORK_DIR}/layout/index.json" index)
expect_json(index.json "${index}" schemaVersion 2)
expect_json(index.json "${index}" mediaType application/vnd.oci.image.index.v1+json)
string(JSON count LENGTH "${index}" manifests)
expect_equal("index.json's number of manifests" "${count}" 1)
json(descriptor index.json "${index}" manifests 0)
expect_platform("index.json's manifest platform" "${descriptor}" platform)
blob(manifest "the manifest" "${descriptor}" application/vnd.oci.image.manifest.v1+json)

file(READ "${manifest}" text)
expect_json("the manifest" "${text}" schemaVersion 2)
expect_json("the manifest" "${text}" mediaType application/vnd.oci.image.manifest.v1+json)
json(descriptor "the manifest" "${text}" config)
blob(config "the config" "${descriptor}" application/vnd.oci.image.config.v1+json)
string(JSON count LENGTH "${text}" layers)
expect_equal("the manifest's number of layers" "${count}" 1)
json(descriptor "the manifest" "${text}" layers 0)
blob(layer "the layer" "${descriptor}" application/vnd.oci.image.layer.v1.tar+gzip)

# The layout's own tar: the three blobs, nothing else.
set(blob_members)
foreach(name IN ITEMS "${manifest_name}" "${config_name}" "${layer_name}")
    list(APPEND blob_members "-rw-r--r-- ${name}")
endforeach()
list(SORT blob_members)
expect_members("${NAME}" "${image}" "drwxr-xr-x blobs/" "drwxr-xr-x blobs/sha256/" ${blob_members}
    "-rw-r--r-- index.json" "-rw-r--r-- oci-layout")

# The layer: gzip -n's header, GNU tar's format, and its sum before gzip the
# config's diff_id.
file(READ "${layer}" header HEX LIMIT 10)
expect_equal("the layer's gzip header (magic, method, flags, time, -9, Unix)" "${header}"
    1f8b0800000000000203)
set(layer_tar "${WORK_DIR}/layer.tar")
execute_process(COMMAND gzip -dc "${layer}" OUTPUT_FILE "${layer_tar}" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${layer_tar}" magic OFFSET 257 LIMIT 8 HEX)
expect_equal("the layer's tar magic (GNU's, with no pax headers)" "${magic}" 7573746172202000)
file(SHA256 "${layer_tar}" diff_id)

file(READ "${config}" text)
expect_platform("the config" "${text}")
expect_json("the config" "${text}" created "${rfc3339_time}")
string(JSON count LENGTH "${text}" config Entrypoint)
expect_equal("the config's number of config.Entrypoint words" "${count}" 1)
expect_json("the config" "${text}" config Entrypoint 0 /usr/bin/hello_world)
set(labels
    "version|${VERSION}"
    "title|hello_world"
    "licenses|${LICENSE}"
    "source|${SOURCE}")
string(JSON count LENGTH "${text}" config Labels)
list(LENGTH labels expected)
expect_equal("the config's number of labels" "${count}" "${expected}")
foreach(label IN LISTS labels)
    string(REGEX MATCH "^([^|]*)\\|(.*)$" label "${label}")
    expect_json("the config" "${text}" config Labels org.opencontainers.image.${CMAKE_MATCH_1}
        "${CMAKE_MATCH_2}")
endforeach()
expect_json("the config" "${text}" rootfs type layers)
string(JSON count LENGTH "${text}" rootfs diff_ids)
expect_equal("the config's number of diff_ids" "${count}" 1)
expect_json("the config" "${text}" rootfs diff_ids 0 "sha256:${diff_id}")

set(doc usr/share/doc/hello_world)
set(members "drwxr-xr-x usr/" "drwxr-xr-x usr/bin/" "-rwxr-xr-x usr/bin/hello_world"
    "drwxr-xr-x usr/share/" "drwxr-xr-x usr/share/doc/" "drwxr-xr-x ${doc}/" "-rw-r--r-- ${doc}/LICENSE")
if(NOTICES)
    list(APPEND members "-rw-r--r-- ${doc}/NOTICES")
endif()
expect_members("the layer" "${layer_tar}" ${members})

set(root "${WORK_DIR}/root")
file(MAKE_DIRECTORY "${root}")
execute_process(COMMAND tar -xf "${layer_tar}" -C "${root}" COMMAND_ERROR_IS_FATAL ANY)
set(program "${root}/usr/bin/hello_world")
execute_process(COMMAND "${READELF}" --program-headers --wide "${program}"
    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(headers MATCHES "INTERP")
    message(FATAL_ERROR "the image's hello_world asks for a program interpreter: the image has none")
endif()
expect_shipped_program("${program}" "the hello_world in the image")
if(DEB)
    expect_program_of_deb("${program}")
endif()
set(sources "LICENSE|${SOURCE_DIR}/LICENSE")
if(NOTICES)
    list(APPEND sources "NOTICES|${BUILD_DIR}/packaging/NOTICES")
endif()
foreach(source IN LISTS sources)
    string(REGEX MATCH "^([^|]*)\\|(.*)$" source "${source}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${root}/${doc}/${CMAKE_MATCH_1}"
        "${CMAKE_MATCH_2}" RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "the image's ${doc}/${CMAKE_MATCH_1} is not ${CMAKE_MATCH_2}")
    endif()
endforeach()

# The same bytes from a pack in a later second, another umask and time zone.
seconds(now)
while(now EQUAL packed_at)
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
    seconds(now)
endwhile()
execute_process(COMMAND env TZ=Pacific/Chatham sh -c "umask 077 && exec bash \"$0\" oci \"$1\" \"$2\""
        "${PACK}" "${BUILD_DIR}" "${WORK_DIR}/again"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${image}" "${WORK_DIR}/again/${NAME}"
    RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "a second pack (umask 077, TZ=Pacific/Chatham, a later second) "
        "differs from the first: ${WORK_DIR}/again/${NAME}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
