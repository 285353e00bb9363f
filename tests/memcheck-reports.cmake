# The two ends of a memcheck run, around the tests that start the program
# under memcheck.sh:
#   cmake -DLOG_DIR=... -DACTION=clear -P memcheck-reports.cmake
#       before them: an empty folder for valgrind's reports
#   cmake -DLOG_DIR=... -DACTION=check -P memcheck-reports.cmake
#       after them: fails unless there are reports and each run in them found
#       no error and no leak
# Runs are counted by valgrind's summary lines, one per run, so that a report
# file a reused process ID appended to counts twice.

if(ACTION STREQUAL "clear")
    file(REMOVE_RECURSE "${LOG_DIR}")
    file(MAKE_DIRECTORY "${LOG_DIR}")
    return()
elseif(NOT ACTION STREQUAL "check")
    message(FATAL_ERROR "ACTION is clear or check, not '${ACTION}'")
endif()

file(GLOB logs "${LOG_DIR}/valgrind-*.log")
set(runs 0)
set(failed)
foreach(log IN LISTS logs)
    file(STRINGS "${log}" summaries REGEX "ERROR SUMMARY:")
    foreach(summary IN LISTS summaries)
        math(EXPR runs "${runs} + 1")
        if(NOT summary MATCHES "ERROR SUMMARY: 0 errors")
            list(APPEND failed "${log}")
        endif()
    endforeach()
endforeach()
if(runs EQUAL 0)
    message(FATAL_ERROR "no run under valgrind reported in ${LOG_DIR}")
endif()
if(failed)
    list(REMOVE_DUPLICATES failed)
    list(JOIN failed "\n  " failed)
    message(FATAL_ERROR "valgrind found errors or leaks, of ${runs} runs:\n  ${failed}")
endif()
message(STATUS "${runs} runs under valgrind: no error, no leak")
