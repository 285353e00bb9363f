# Fails unless the program is built for its architecture: readelf names the
# ELF machine of its row in cmake/targets.tsv.
#
# cmake -DPROGRAM=... -DREADELF=... -DMACHINE="ELF machine" -P machine.cmake

execute_process(COMMAND "${READELF}" --file-header "${PROGRAM}"
    OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
if(NOT header MATCHES "\n *Machine: *([^\n]*)\n")
    message(FATAL_ERROR "readelf names no machine for ${PROGRAM}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL MACHINE)
    message(FATAL_ERROR "${PROGRAM} is for the machine '${CMAKE_MATCH_1}', not '${MACHINE}'")
endif()
