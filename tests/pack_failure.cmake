# packaging/pack (PACK) failing half-way leaves nothing behind: a made-up
# build whose PKGBUILD makepkg cannot read is packed as a pacman package, in
# WORK_DIR; the pack must fail, and leave neither its stage in the build, nor
# the fixed stage in /tmp with its lock, nor a file in the output folder.
#
# cmake -DPACK=packaging/pack -DWORK_DIR=... -P pack_failure.cmake

# HELLO_WORLD_TEST_PACKAGES, which adds it, needs makepkg.

include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)

# An architecture name of its own, so that neither a real pack nor this test
# of another build at the same time shares its stage.
string(MD5 id "${WORK_DIR}")
string(SUBSTRING ${id} 0 12 id)
set(arch pack-failure-test-${id})
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY ${build}/packaging/pacman)
file(WRITE ${build}/facts.txt "kinds=pacman
package=${name_package}
file_pacman=${name_package}-0-1-${arch}.pkg.tar.zst
source_date_epoch=0
cmake=${CMAKE_COMMAND}
pacman_arch=${arch}
maintainer=test <test@example.invalid>
")
file(WRITE ${build}/cmake_install.cmake "")
file(WRITE ${build}/packaging/pacman/PKGBUILD "this is not ( bash\n")
file(WRITE ${build}/packaging/changelog "")

execute_process(COMMAND bash ${PACK} pacman ${build} ${WORK_DIR}/out
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(status EQUAL 0)
    message(FATAL_ERROR "packaging/pack made a package of a PKGBUILD makepkg cannot read:\n${out}")
endif()
if(NOT out MATCHES "PKGBUILD")
    message(FATAL_ERROR "packaging/pack failed, but not on the PKGBUILD (${status}):\n${out}")
endif()
file(GLOB left LIST_DIRECTORIES true ${build}/pack-* /tmp/${name_package}-makepkg-${arch}* ${WORK_DIR}/out/*)
if(left)
    list(JOIN left "\n  " left)
    message(FATAL_ERROR "packaging/pack failed and left behind:\n  ${left}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "packaging/pack failed on the PKGBUILD and left nothing behind")
