# The commit a release names (release/source-commit), as the release's own
# scripts read it, and what release/run refuses on it before it builds:
#   TREES=tarball  packaging/pack's source tarball of this build carries the
#                  commit in COMMIT: git's HEAD (or, where the source is an
#                  unpacked tarball itself, its COMMIT); release/run in the
#                  unpacked tarball reads that commit without git, and
#                  refuses --require-tag, which needs tags; without COMMIT,
#                  release/run and packaging/pack refuse, naming the cause
#   TREES=clone    in a clone of HEAD: --require-tag refuses an untagged HEAD
#                  or a tag of another commit and passes a lightweight or
#                  annotated tag of HEAD; --check refuses a published record
#                  of another commit and goes on with one of HEAD, or an older
#                  one naming none; --sign --require-tag refuses a
#                  build/dist of an untagged commit
# The scripts run are those of HEAD, as the tarball and the clone hold them.
# Each release/run finds a dpkg, first on its PATH, that names an
# architecture no build ships: a run that gets past the checks stops at its
# next step, before it installs or builds anything, saying so (${past});
# the cases that pass the checks expect just that.
# Skipped without git where the source is a git clone; the clone's cases
# are skipped where it is not (an unpacked tarball's tree).
#
# cmake -DTREES=tarball|clone -DSOURCE_DIR=... -DBUILD_DIR=... -DPACK=packaging/pack
#     -DVERSION=project-version -DWORK_DIR=... -P source_commit.cmake

include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/names.cmake)
hello_world_release_names(${VERSION})

set(git_tree OFF)
if(EXISTS ${SOURCE_DIR}/.git)
    set(git_tree ON)
    need_tool(GIT git source)
endif()
if(TREES STREQUAL "clone" AND NOT git_tree)
    message("Skipped, the source is no git clone: ${SOURCE_DIR} has no .git, so there is nothing to tag")
    return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
set(stub ${WORK_DIR}/stub)
file(WRITE ${stub}/dpkg "#!/bin/sh\necho none-of-ours\n")
file(CHMOD ${stub}/dpkg PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(past "no build of this machine's architecture (none-of-ours) is shipped")

# release_run(TREE EXPECTED ARGUMENT...): TREE's release/run with ARGUMENTs
# must end with status 1, saying EXPECTED; run_env holds more NAME=VALUE for it.
function(release_run tree expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${stub}:$ENV{PATH}" ${run_env} bash release/run ${ARGN}
        WORKING_DIRECTORY ${tree} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(FIND "${out}" "${expected}" found)
    if(NOT status EQUAL 1 OR found EQUAL -1)
        message(FATAL_ERROR "release/run ${ARGN} in ${tree}: expected status 1 saying \"${expected}\", "
            "got ${status}:\n${out}")
    endif()
endfunction()

# git_in(TREE ARGUMENT...): git in TREE, its output in `git_out`; a failure fails the test.
function(git_in tree)
    execute_process(COMMAND ${GIT} -C ${tree} -c user.name=test -c user.email=test@example.invalid
            -c commit.gpgSign=false -c tag.gpgSign=false ${ARGN}
        OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(git_out "${out}" PARENT_SCOPE)
endfunction()

# published(NAME COMMIT): WORK_DIR/NAME, a published release's build record
# alone, naming COMMIT (none when -).
function(published name commit)
    set(text "Format: 1.0\nVersion: ${VERSION}\n")
    if(NOT commit STREQUAL "-")
        string(APPEND text "Source-Commit: ${commit}\n")
    endif()
    file(WRITE ${WORK_DIR}/${name}/${name_buildinfo} "${text}Environment:\n SOURCE_DATE_EPOCH=\"0\"\n")
endfunction()
set(other 0123456789abcdef0123456789abcdef01234567)
published(other ${other})

if(git_tree)
    git_in(${SOURCE_DIR} rev-parse --verify HEAD^{commit})
    set(head ${git_out})
else()
    file(READ ${SOURCE_DIR}/COMMIT head)
    string(STRIP "${head}" head)
endif()

if(TREES STREQUAL "tarball")
    execute_process(COMMAND bash ${PACK} source ${BUILD_DIR} ${WORK_DIR}/out
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(ARCHIVE_EXTRACT INPUT ${WORK_DIR}/out/${name_source} DESTINATION ${WORK_DIR}/unpacked)
    string(REGEX REPLACE "\\.tar\\.gz$" "" top ${name_source})
    set(tree ${WORK_DIR}/unpacked/${top})
    file(READ ${tree}/COMMIT packed)
    if(NOT packed STREQUAL "${head}\n")
        message(FATAL_ERROR "the source tarball's COMMIT holds '${packed}', not the line ${head}")
    endif()
    release_run(${tree} "is the release of the commit ${other}, and this tree is of ${head}:"
        --check ${WORK_DIR}/other)
    release_run(${tree} "so it cannot see tags" --require-tag)

    file(REMOVE ${tree}/COMMIT)
    set(neither "cannot tell the commit: ${tree} has neither .git (a git clone's) nor COMMIT (a source tarball's)")
    release_run(${tree} "release: ${neither}")
    # A made-up build of that tree, for packaging/pack.
    set(build ${WORK_DIR}/build)
    file(WRITE ${build}/facts.txt "kinds=tarball\nsource_dir=${tree}\nsource_date_epoch=0\n"
        "cmake=${CMAKE_COMMAND}\nfile_source=${name_source}\n")
    execute_process(COMMAND bash ${PACK} source ${build} ${WORK_DIR}/refused
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(FIND "${out}" "pack: ${neither}" found)
    if(status EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "packaging/pack source of a tree with neither .git nor COMMIT: status ${status}:\n${out}")
    endif()
    file(REMOVE_RECURSE ${WORK_DIR})
    message(STATUS "the source tarball names ${head}, as release/run reads it without git")
    return()
endif()

# The clone: HEAD, detached, as a release is made from it; another commit
# beside it, on no branch, for a tag that is not HEAD's.
set(clone ${WORK_DIR}/clone)
git_in(${WORK_DIR} clone -q ${SOURCE_DIR} ${clone})
git_in(${clone} checkout -q --detach ${head})
git_in(${clone} commit-tree -m another HEAD^{tree})
set(another ${git_out})
published(same ${head})
published(older -)
set(tag v${VERSION})
# CASE|HOW vVERSION IS MADE (- for no tag)|ARGUMENTS|WHAT release/run SAYS
set(cases
    "an untagged HEAD|-|--require-tag|HEAD ${head} is not tagged ${tag} (git tag -s ${tag} HEAD), and --require-tag asks for it"
    "a lightweight tag|tag ${tag} HEAD|--require-tag|${past}"
    "an annotated tag|tag -a -m ${tag} ${tag} HEAD|--require-tag|${past}"
    "a tag of another commit|tag -a -m ${tag} ${tag} ${another}|--require-tag|HEAD ${head} is not tagged ${tag}: ${tag} is the tag of ${another}"
    "a published record of another commit|-|--check ${WORK_DIR}/other|the release of the commit ${other}, and this tree is of ${head}:"
    "a published record of HEAD|-|--check ${WORK_DIR}/same|${past}"
    "an older published record, naming no commit|-|--check ${WORK_DIR}/older|${past}")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 1 make_tag)
    list(GET case 2 arguments)
    list(GET case 3 expected)
    execute_process(COMMAND ${GIT} -C ${clone} tag -d ${tag} OUTPUT_QUIET ERROR_QUIET)
    if(NOT make_tag STREQUAL "-")
        separate_arguments(make_tag)
        git_in(${clone} ${make_tag})
    endif()
    separate_arguments(arguments)
    release_run(${clone} "${expected}" ${arguments})
endforeach()

# --sign: the release in build/dist, unsigned, is of the untagged HEAD. The
# key is checked for nothing but being a file outside the tree before then.
execute_process(COMMAND ${GIT} -C ${clone} tag -d ${tag} OUTPUT_QUIET ERROR_QUIET)
published(clone/build/dist ${head})
file(SHA256 ${clone}/build/dist/${name_buildinfo} sum)
file(WRITE ${clone}/build/dist/SHA256SUMS "${sum}  ${name_buildinfo}\n")
file(WRITE ${WORK_DIR}/key "")
set(run_env HELLO_WORLD_SIGNING_KEY=${WORK_DIR}/key HELLO_WORLD_SIGNING_FINGERPRINT=${other})
release_run(${clone} "build/dist's release, of ${head}, is not tagged ${tag} (git tag -s ${tag} ${head})"
    --sign --require-tag)
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "release/run's checks of HEAD's tag and of the published commit hold in a clone of ${head}")
