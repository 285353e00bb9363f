# The OCI image of a static Linux build, hello_world-VERSION-linux-ARCH-oci.tar,
# made by `bash packaging/pack oci`: an OCI image layout, as a plain tar, for
# the platform of the build's row of cmake/targets.tsv (oci_arch,
# oci_variant). Its one layer, from scratch, holds what the oci component
# installs: the stripped program at /usr/bin/hello_world, its Entrypoint, and
# LICENSE and NOTICES in /usr/share/doc/hello_world. The release gathers every
# build's image into one image index. A dynamic program would find no
# libraries in the image: only a static build makes one.
#
# pack runs this file as a script to write the layout's JSON and blobs:
#   cmake -DBUILD=BUILD_DIR -DLAYER=layer.tar.gz -DLAYER_TAR=layer.tar
#       -DLAYOUT=FOLDER -P packaging/oci.cmake
# The layer and its uncompressed tar are pack's; the JSON is CMake's
# string(JSON) writer's (keys sorted), with no time but SOURCE_DATE_EPOCH.

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT HELLO_WORLD_STATIC OR NOT HELLO_WORLD_TARGET_OCI_ARCH)
        return()
    endif()
    # Fixed paths, whatever the install's folders: the Entrypoint names the program.
    install(TARGETS hello_world RUNTIME DESTINATION bin COMPONENT oci EXCLUDE_FROM_ALL)
    set(files ${PROJECT_SOURCE_DIR}/LICENSE)
    if(HELLO_WORLD_NOTICES)
        list(APPEND files ${CMAKE_CURRENT_BINARY_DIR}/NOTICES)
    endif()
    install(FILES ${files} DESTINATION share/doc/${PROJECT_NAME} COMPONENT oci EXCLUDE_FROM_ALL)
    list(APPEND package_kinds oci)
    set(package_file_oci ${PROJECT_NAME}-${PROJECT_VERSION}-linux-${HELLO_WORLD_ARCH}-oci.tar)
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/minimum.cmake)
cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM})
include(${CMAKE_CURRENT_LIST_DIR}/facts.cmake)
foreach(variable IN ITEMS BUILD LAYER LAYER_TAR LAYOUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "usage: cmake -DBUILD=BUILD_DIR -DLAYER=layer.tar.gz -DLAYER_TAR=layer.tar "
            "-DLAYOUT=FOLDER -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
endforeach()
hello_world_facts("${BUILD}")
set(blobs "${LAYOUT}/blobs/sha256")
file(MAKE_DIRECTORY "${blobs}")

# quoted(VARIABLE VALUE): VALUE as a JSON string.
function(quoted variable value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${variable} "\"${value}\"" PARENT_SCOPE)
endfunction()

# object(VARIABLE KEY VALUE...): a JSON object of the keys and their JSON
# values, an empty value leaving its key out.
function(object variable)
    set(json "{}")
    while(ARGN)
        list(POP_FRONT ARGN key value)
        if(NOT value STREQUAL "")
            string(JSON json SET "${json}" "${key}" "${value}")
        endif()
    endwhile()
    set(${variable} "${json}" PARENT_SCOPE)
endfunction()

# blob(VARIABLE MEDIA_TYPE FILE): moves FILE into the blobs, named by its
# SHA-256, and sets VARIABLE to its descriptor.
function(blob variable media_type file)
    file(SHA256 "${file}" sum)
    file(SIZE "${file}" size)
    file(RENAME "${file}" "${blobs}/${sum}")
    quoted(media_type "${media_type}")
    object(descriptor mediaType "${media_type}" digest "\"sha256:${sum}\"" size ${size})
    set(${variable} "${descriptor}" PARENT_SCOPE)
endfunction()

# json_blob(VARIABLE MEDIA_TYPE JSON): JSON as a blob, with its descriptor.
function(json_blob variable media_type json)
    file(WRITE "${LAYOUT}/blob.json" "${json}")
    blob(descriptor "${media_type}" "${LAYOUT}/blob.json")
    set(${variable} "${descriptor}" PARENT_SCOPE)
endfunction()

set(ENV{SOURCE_DATE_EPOCH} "${fact_source_date_epoch}")
string(TIMESTAMP created "%Y-%m-%dT%H:%M:%SZ" UTC)
foreach(field IN ITEMS arch variant)
    set(${field})
    if(NOT fact_oci_${field} STREQUAL "")
        quoted(${field} "${fact_oci_${field}}")
    endif()
endforeach()
if(NOT arch)
    message(FATAL_ERROR "${BUILD} has no oci_arch: its row of cmake/targets.tsv names none")
endif()

file(SHA256 "${LAYER_TAR}" diff_id)
blob(layer application/vnd.oci.image.layer.v1.tar+gzip "${LAYER}")

set(label_names version title licenses source)
set(label_values ${fact_version} ${fact_program} "${fact_license}" "${fact_repository_url}/${fact_file_source}")
set(labels)
foreach(label value IN ZIP_LISTS label_names label_values)
    quoted(value "${value}")
    list(APPEND labels org.opencontainers.image.${label} "${value}")
endforeach()
object(labels ${labels})
object(run Entrypoint "[\"/usr/bin/${fact_program}\"]" Labels "${labels}")
object(rootfs type "\"layers\"" diff_ids "[\"sha256:${diff_id}\"]")
quoted(created "${created}")
object(image architecture "${arch}" os "\"linux\"" variant "${variant}" created "${created}"
    config "${run}" rootfs "${rootfs}")
json_blob(config application/vnd.oci.image.config.v1+json "${image}")

set(manifest_type application/vnd.oci.image.manifest.v1+json)
quoted(type ${manifest_type})
object(manifest schemaVersion 2 mediaType "${type}" config "${config}" layers "[${layer}]")
json_blob(manifest ${manifest_type} "${manifest}")

object(platform architecture "${arch}" os "\"linux\"" variant "${variant}")
string(JSON manifest SET "${manifest}" platform "${platform}")
object(index schemaVersion 2 mediaType "\"application/vnd.oci.image.index.v1+json\""
    manifests "[${manifest}]")
file(WRITE "${LAYOUT}/index.json" "${index}")
object(layout imageLayoutVersion "\"1.0.0\"")
file(WRITE "${LAYOUT}/oci-layout" "${layout}")
