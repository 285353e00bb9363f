# The WASI zip, hello_world-VERSION-wasi.zip, made by `bash packaging/pack
# wasi`: what `cmake --install` puts at the top of the folder, the program,
# its licence, the notices of what it links in and a short text on running
# it. A zip, because one .wasm runs on every system and zip is the archive
# that each of them opens without another tool; the text has Unix line ends,
# which every editor of those systems reads now.

configure_file(README-wasi.in README @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/README DESTINATION .)
if(HELLO_WORLD_NOTICES)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NOTICES DESTINATION .)
endif()

list(APPEND package_kinds wasi)
set(package_file_wasi ${PROJECT_NAME}-${PROJECT_VERSION}-wasi.zip)
