# Fails unless every symbol the order file names is in the program's symbol
# table. The file lists what a traced run touched; a name the program no longer
# has (libc++, musl or the program changed) is one lld can no longer place, and
# costs page faults at start-up, never correctness. valgrind is not needed:
# regenerating the file is cmake/musl/make-order-file's job.
#
# cmake -DPROGRAM=... -DORDER=... -DNM=... -P order_file.cmake

execute_process(COMMAND "${NM}" --defined-only "${PROGRAM}" OUTPUT_VARIABLE table
    COMMAND_ERROR_IS_FATAL ANY)
# "ADDRESS TYPE NAME" a line: the names alone, each between line feeds.
string(REGEX REPLACE "[^\n]* [^ \n]+ ([^ \n]+)\n" "\\1\n" names "\n${table}")
set(names "\n${names}")
file(STRINGS "${ORDER}" ordered)
if(NOT ordered)
    message(FATAL_ERROR "${ORDER} names no symbol")
endif()
set(missing)
foreach(name IN LISTS ordered)
    string(FIND "${names}" "\n${name}\n" at)
    if(at LESS 0)
        list(APPEND missing "${name}")
    endif()
endforeach()
if(missing)
    foreach(name IN LISTS missing)
        message("not in the program: ${name}")
    endforeach()
    list(LENGTH missing count)
    message(FATAL_ERROR "${ORDER} is stale: ${count} of its symbols are not in ${PROGRAM}. "
        "Write it again from a run of the program: bash cmake/musl/make-order-file PROGRAM ${ORDER}")
endif()
list(LENGTH ordered count)
message(STATUS "all ${count} symbols of ${ORDER} are in ${PROGRAM}")
