# The Windows zip, hello_world-VERSION-win64.zip or -win32.zip, made by
# `bash packaging/pack zip`: what `cmake --install --strip` puts at the top of
# the folder, the program, its licence, the notices of what it links in and a
# short text, with Windows line ends.

configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt @ONLY NEWLINE_STYLE WIN32)
configure_file(README.txt.in README.txt @ONLY NEWLINE_STYLE WIN32)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt
    DESTINATION .)
if(HELLO_WORLD_NOTICES)
    file(READ ${CMAKE_CURRENT_BINARY_DIR}/NOTICES notices_text)
    string(REPLACE "\n" "\r\n" notices_text "${notices_text}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt "${notices_text}")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt DESTINATION .)
endif()

list(APPEND package_kinds zip)
set(package_file_zip ${PROJECT_NAME}-${PROJECT_VERSION}-win${HELLO_WORLD_WINDOWS_BITS}.zip)
