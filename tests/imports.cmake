# Fails unless the program imports from Windows' own DLLs alone, so that it
# runs on any Windows without a runtime beside it.
#
# cmake -DOBJDUMP=... -DPROGRAM=hello_world.exe -P imports.cmake

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${headers}")
list(TRANSFORM lines REPLACE "DLL Name: " "")
list(SORT lines)
if(NOT lines STREQUAL "KERNEL32.dll;msvcrt.dll")
    message(FATAL_ERROR "${PROGRAM} imports from: ${lines}; expected KERNEL32.dll and msvcrt.dll")
endif()
