# Checks the Debian package that the debian_package test made, DEB, with
# lintian (LINTIAN): no error and no warning, the package's own overrides
# applied.
#
# cmake -DLINTIAN=... -DDEB=file.deb -DWORK_DIR=... -P lintian.cmake
#
# lintian leaves its mldbm-* files in TMPDIR (it makes them with UNLINK => 0):
# it gets WORK_DIR as its own, removed after it.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK_DIR} "${LINTIAN}" --fail-on error,warning "${DEB}"
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
file(REMOVE_RECURSE "${WORK_DIR}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian finds fault with ${DEB} (${status}):\n${out}")
endif()
