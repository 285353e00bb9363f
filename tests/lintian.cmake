# Checks the Debian package that the debian_package test made, DEB, with
# lintian (LINTIAN): no error and no warning, the package's own overrides
# applied.
#
# cmake -DLINTIAN=... -DDEB=file.deb -P lintian.cmake

execute_process(COMMAND "${LINTIAN}" --fail-on error,warning "${DEB}"
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian finds fault with ${DEB} (${status}):\n${out}")
endif()
