# The code blocks the suites run, found by their headings as
# .ci/document-blocks.tsv names them: the documents give every one; copies
# with one heading renamed, or one block's language changed, make the reader
# fail for that block alone, naming the file and the heading, both for the
# block asked by name and in --check.
#
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -P document_blocks.cmake

include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
need_tool(BASH bash build)
set(reader ${SOURCE_DIR}/.ci/document-blocks)
set(documents ${SOURCE_DIR}/README.md ${SOURCE_DIR}/INSTALL.md ${SOURCE_DIR}/CONTAINERS.md)

execute_process(COMMAND ${BASH} ${reader} --documents ${SOURCE_DIR} --check
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(failed OR NOT output MATCHES "^document-blocks: the [0-9]+ blocks of .* are there")
    message(FATAL_ERROR "the documents lack blocks the suites run (status ${failed}): ${error}${output}")
endif()

# Each case: the document, the text whose first occurrence is changed, what
# it becomes, the block that is then missing, and what the reader must say.
set(cases
    "INSTALL.md|\n### Remove\n|\n### Removing\n|apt.remove|apt.remove: INSTALL.md has no heading \"### Remove\" under \"## Debian and Ubuntu (apt)\""
    "CONTAINERS.md|\n## The policy\n|\n## A policy\n|images.policy|images.policy: CONTAINERS.md has no heading \"## The policy\""
    "INSTALL.md|```sh\ngpgv |```shell\ngpgv |check|check: INSTALL.md \"## Checking a download\" holds no sh block")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 file)
    list(GET case 1 from)
    list(GET case 2 to)
    list(GET case 3 block)
    list(GET case 4 expected)
    file(REMOVE_RECURSE ${WORK_DIR})
    file(COPY ${documents} DESTINATION ${WORK_DIR})
    file(READ ${WORK_DIR}/${file} text)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${file} holds no '${from}' to change for the case of ${block}")
    endif()
    string(LENGTH "${from}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${text}" 0 ${at} head)
    string(SUBSTRING "${text}" ${after} -1 tail)
    file(WRITE ${WORK_DIR}/${file} "${head}${to}${tail}")

    execute_process(COMMAND ${BASH} ${reader} --documents ${WORK_DIR} ${block}
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE error)
    string(FIND "${error}" "${expected}" found)
    if(NOT failed OR found EQUAL -1 OR NOT output STREQUAL "")
        message(FATAL_ERROR "${block}, with '${from}' made '${to}': expected to fail with '${expected}', "
            "got status ${failed}: ${error}${output}")
    endif()
    execute_process(COMMAND ${BASH} ${reader} --documents ${WORK_DIR} --check
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE error)
    string(FIND "${error}" "${expected}" found)
    if(NOT failed OR found EQUAL -1 OR NOT error MATCHES "blocks are missing: ${block}\n$")
        message(FATAL_ERROR "--check, with '${from}' made '${to}': expected to name ${block} alone, "
            "with '${expected}', got status ${failed}: ${error}${output}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
