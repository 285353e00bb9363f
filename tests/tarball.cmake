# Makes the tarball for any Linux with packaging/pack, checks that it holds,
# in one folder named as the file, just the stripped program, its manual page,
# its licence, its text and (where there are any) its notices, and runs the
# program from it. Given the Debian package of the same build, DEB, its
# program must be the same bytes.
#
# cmake -DPACK=... -DBUILD_DIR=... -DOUTPUT_DIR=... -DNAME=file.tar.gz -DWORK_DIR=... -DREADELF=...
#     -DNOTICES=ON|OFF [-DDEB=file.deb -DDPKG_DEB=...] [-DEMULATOR=command] -P tarball.cmake

include(${CMAKE_CURRENT_LIST_DIR}/shipped_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
pack(tarball)

file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xzf "${OUTPUT_DIR}/${NAME}"
    WORKING_DIRECTORY "${WORK_DIR}" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
string(REGEX REPLACE "\\.tar\\.gz$" "" top "${NAME}")
set(expected LICENSE README bin/hello_world share/man/man1/hello_world.1.gz)
if(NOTICES)
    list(APPEND expected NOTICES)
endif()
list(TRANSFORM expected PREPEND "${top}/")
expect_files(tarball files expected)
expect_shipped_program("${WORK_DIR}/${top}/bin/hello_world" "the hello_world in the tarball")
if(DEB)
    expect_program_of_deb("${WORK_DIR}/${top}/bin/hello_world")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
