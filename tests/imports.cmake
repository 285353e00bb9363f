# Fails unless the program is a console program for its kind of Windows (an
# i386 PE32 or an x86-64 PE32+ image) that imports from Windows' own DLLs alone,
# so that it runs on any such Windows without a runtime beside it.
#
# cmake -DOBJDUMP=... -DPROGRAM=hello_world.exe -DBITS=64|32 -P imports.cmake

execute_process(COMMAND "${OBJDUMP}" -f -p "${PROGRAM}" OUTPUT_VARIABLE headers
    COMMAND_ERROR_IS_FATAL ANY)

if(BITS EQUAL 64)
    set(format "pei-x86-64")
    set(magic "020b")
else()
    set(format "pei-i386")
    set(magic "010b")
endif()
if(NOT headers MATCHES "file format ${format}\n" OR NOT headers MATCHES "\nMagic[ \t]+${magic}[ \t]")
    string(REGEX MATCH "file format [^\n]+" found "${headers}")
    message(FATAL_ERROR "${PROGRAM} is not a ${format} image (magic ${magic}): ${found}")
endif()
if(NOT headers MATCHES "\nSubsystem[ \t]+00000003[ \t]+\\(Windows CUI\\)")
    string(REGEX MATCH "Subsystem[^\n]+" found "${headers}")
    message(FATAL_ERROR "${PROGRAM} is not a console program: ${found}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${headers}")
list(TRANSFORM lines REPLACE "DLL Name: " "")
list(SORT lines)
if(NOT lines STREQUAL "KERNEL32.dll;msvcrt.dll")
    message(FATAL_ERROR "${PROGRAM} imports from: ${lines}; expected KERNEL32.dll and msvcrt.dll")
endif()
