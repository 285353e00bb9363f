# The Windows zip, made by `cpack -G ZIP` in the build folder: the program, its
# licence, the notices of what it links in and a short text, at the zip's top level, with Windows line ends.

configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt @ONLY NEWLINE_STYLE WIN32)
configure_file(README.txt.in README.txt @ONLY NEWLINE_STYLE WIN32)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt
    DESTINATION .)
if(EXISTS ${CMAKE_CURRENT_BINARY_DIR}/NOTICES)
    file(READ ${CMAKE_CURRENT_BINARY_DIR}/NOTICES notices_text)
    string(REPLACE "\n" "\r\n" notices_text "${notices_text}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt "${notices_text}")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt DESTINATION .)
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Write the greeting 'hello world' to standard output")
set(CPACK_PACKAGE_FILE_NAME ${HELLO_WORLD_ZIP_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
