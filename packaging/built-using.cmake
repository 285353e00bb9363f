# Run by CPack after it has made the packages: adds the Built-Using field
# (CPACK_HELLO_WORLD_BUILT_USING) to each Debian package's control file, and
# builds the package again with dpkg-deb, as root:root, so that it stays
# reproducible (SOURCE_DATE_EPOCH sets dpkg-deb's time stamps, as CPack's).

find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(tree "${deb}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND "${DPKG_DEB}" --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${tree}/DEBIAN/control" control)
    string(REGEX REPLACE "\n(Description:)" "\nBuilt-Using: ${CPACK_HELLO_WORLD_BUILT_USING}\n\\1"
        control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    execute_process(COMMAND "${DPKG_DEB}" --root-owner-group -Zxz --build "${tree}" "${deb}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
