# Renders the manual page as man(1) shows it and fails on any warning: man
# exits 0 even when it warns, so its standard error is what tells.
#
# cmake -DPAGE=... -P man.cmake

include(${CMAKE_CURRENT_LIST_DIR}/need_tool.cmake)
need_tool(MAN man test)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env MANWIDTH=80 "${MAN}" --warnings -l "${PAGE}"
    OUTPUT_VARIABLE page ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings: status ${status}:\n${warnings}")
endif()
foreach(section NAME SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES "SEE ALSO")
    if(NOT page MATCHES "\n${section}\n")
        message(FATAL_ERROR "the manual page has no ${section} section")
    endif()
endforeach()
