# Assembles the release's oci-archive, DIST/hello_world-VERSION-oci.tar, from
# the images of the shipped Linux builds, and the files its users add:
#   cmake -DDIST=build/dist -DSTAGE=build/stage "-DBUILDS=build/musl-amd64;..." -P release/images.cmake
# STAGE holds each build's image, packaging/pack's kind oci: an OCI layout of
# one platform. The archive is an OCI layout too, tar'ed as those are: one
# image index over every build's manifest with its platform, in the order of
# BUILDS (cmake/targets.tsv's), every blob of every image byte for byte, and
# index.json naming the index IMAGE_NAME:VERSION. Beside it, unsigned:
#   DIST/containers/registries.d/hello_world.yaml  where the image's signatures
#                                    lie, the lookaside beside the release
#   DIST/containers/policy.json      the policy entry that requires them
# The version, time stamp, image name and address are the first build's
# facts. Refused: a build without an image, a blob whose bytes are not its
# name, two builds of one platform. The same images, the same bytes.

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/facts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)
if(NOT DIST OR NOT STAGE OR NOT BUILDS)
    message(FATAL_ERROR "usage: cmake -DDIST=FOLDER -DSTAGE=FOLDER -DBUILDS=BUILD_DIR;... -P images.cmake")
endif()
file(REAL_PATH "${DIST}" DIST)
file(REAL_PATH "${STAGE}" STAGE)
set(ENV{LC_ALL} C)
set(manifest_type application/vnd.oci.image.manifest.v1+json)
set(index_type application/vnd.oci.image.index.v1+json)

list(GET BUILDS 0 first)
hello_world_facts("${first}")
set(version ${fact_version})
set(epoch ${fact_source_date_epoch})
set(image_name ${fact_image_name})
string(REGEX REPLACE "/+$" "" url "${fact_repository_url}")
hello_world_release_names(${version})
set(work "${STAGE}/layout.work")
set(layout "${work}/layout")
file(REMOVE_RECURSE "${work}" "${DIST}/${name_oci}")
file(MAKE_DIRECTORY "${layout}/blobs/sha256")

# Each build's image, unpacked on its own and checked, its blobs copied, its
# one manifest's descriptor taken into the index with the image's platform.
set(descriptors)
set(platforms)
foreach(build IN LISTS BUILDS)
    hello_world_facts("${build}")
    set(image "${STAGE}/${fact_file_oci}")
    if(NOT "oci" IN_LIST fact_kinds)
        message(FATAL_ERROR "images.cmake: ${build} makes no image: its kinds are ${fact_kinds}")
    elseif(NOT EXISTS "${image}")
        message(FATAL_ERROR "images.cmake: ${build} has no image ${image} (packaging/pack oci ${build} ${STAGE})")
    endif()
    set(unpacked "${work}/${fact_file_oci}")
    file(ARCHIVE_EXTRACT INPUT "${image}" DESTINATION "${unpacked}")
    file(GLOB blobs "${unpacked}/blobs/sha256/*")
    foreach(blob IN LISTS blobs)
        file(SHA256 "${blob}" sum)
        get_filename_component(hex "${blob}" NAME)
        if(NOT sum STREQUAL hex)
            message(FATAL_ERROR "images.cmake: ${fact_file_oci}: the blob ${hex} holds the bytes of ${sum}")
        endif()
    endforeach()
    file(READ "${unpacked}/index.json" index)
    string(JSON count LENGTH "${index}" manifests)
    string(JSON type GET "${index}" manifests 0 mediaType)
    if(NOT count EQUAL 1 OR NOT type STREQUAL manifest_type)
        message(FATAL_ERROR "images.cmake: ${fact_file_oci} names ${count} descriptors, not one manifest")
    endif()
    string(JSON digest GET "${index}" manifests 0 digest)
    string(JSON size GET "${index}" manifests 0 size)
    string(REGEX REPLACE "^sha256:" "" hex "${digest}")
    set(manifest "${unpacked}/blobs/sha256/${hex}")
    if(NOT digest MATCHES "^sha256:[0-9a-f]+$" OR NOT EXISTS "${manifest}")
        message(FATAL_ERROR "images.cmake: ${fact_file_oci} holds no blob of its manifest ${digest}")
    endif()
    file(SIZE "${manifest}" manifest_size)
    if(NOT size EQUAL manifest_size)
        message(FATAL_ERROR "images.cmake: ${fact_file_oci}: its manifest is ${manifest_size} bytes, not ${size}")
    endif()
    # The platform as the image gives it: architecture, os, and a variant where it has one.
    string(JSON architecture GET "${index}" manifests 0 platform architecture)
    string(JSON os GET "${index}" manifests 0 platform os)
    string(JSON variant ERROR_VARIABLE no_variant GET "${index}" manifests 0 platform variant)
    set(platform "\"architecture\":\"${architecture}\",\"os\":\"${os}\"")
    set(key ${os}/${architecture})
    if(NOT no_variant)
        string(APPEND platform ",\"variant\":\"${variant}\"")
        string(APPEND key /${variant})
    endif()
    if(DEFINED "platform_${key}")
        message(FATAL_ERROR "images.cmake: ${platform_${key}} and ${build} are both images of ${key}")
    endif()
    set("platform_${key}" "${build}")
    list(APPEND descriptors "{\"mediaType\":\"${manifest_type}\",\"digest\":\"${digest}\",\
\"size\":${size},\"platform\":{${platform}}}")
    file(COPY ${blobs} DESTINATION "${layout}/blobs/sha256")
endforeach()

# The index, a blob named by its digest, and the layout's index.json naming it.
list(JOIN descriptors "," descriptors)
set(index "{\"schemaVersion\":2,\"mediaType\":\"${index_type}\",\"manifests\":[${descriptors}]}")
file(WRITE "${work}/index" "${index}")
file(SHA256 "${work}/index" index_hex)
file(SIZE "${work}/index" index_size)
file(RENAME "${work}/index" "${layout}/blobs/sha256/${index_hex}")
file(WRITE "${layout}/index.json" "{\"schemaVersion\":2,\"mediaType\":\"${index_type}\",\"manifests\":\
[{\"mediaType\":\"${index_type}\",\"digest\":\"sha256:${index_hex}\",\"size\":${index_size},\
\"annotations\":{\"org.opencontainers.image.ref.name\":\"${image_name}:${version}\"}}]}")
file(WRITE "${layout}/oci-layout" "{\"imageLayoutVersion\": \"1.0.0\"}")
execute_process(COMMAND tar -C "${layout}" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
    --mtime=@${epoch} --mode=u=rwX,go=rX -cf "${DIST}/${name_oci}" blobs index.json oci-layout
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${work}")

# What a user adds to containers' configuration: where the signatures of the
# image lie, and the policy that requires them, by the release's key, for
# the name they are made for (a mirror's user sets prefix to their registry).
file(MAKE_DIRECTORY "${DIST}/containers/registries.d")
file(WRITE "${DIST}/containers/registries.d/${name_program}.yaml"
    "docker:\n  ${image_name}:\n    lookaside: ${url}/containers/sigstore\n")
set(policy [==[{
    "transports": {
        "docker": {
            "@image_name@": [
                {
                    "type": "signedBy",
                    "keyType": "GPGKeys",
                    "keyPath": "/usr/share/keyrings/@name_keyring@.pgp",
                    "signedIdentity": {
                        "type": "remapIdentity",
                        "prefix": "@image_name@",
                        "signedPrefix": "@image_name@"
                    }
                }
            ]
        }
    }
}
]==])
string(CONFIGURE "${policy}" policy @ONLY)
file(WRITE "${DIST}/containers/policy.json" "${policy}")
