# Fails unless the program is what the musl build promises: linked statically
# (no program interpreter, no dynamic section), with no glibc code in it (no
# GLIBC version strings; on x86 no CPUID instruction, which glibc's start-up
# runs and musl's does not), and compiled against LLVM's libc++.
#
# cmake -DPROGRAM=... -DREADELF=... -DOBJDUMP=... -DNM=... -DX86=ON|OFF -P musl.cmake

execute_process(COMMAND "${READELF}" --program-headers --dynamic --wide "${PROGRAM}"
    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(headers MATCHES "INTERP|DYNAMIC")
    message(FATAL_ERROR "${PROGRAM} is not linked statically")
endif()

file(STRINGS "${PROGRAM}" glibc REGEX "GLIBC")
if(glibc)
    list(GET glibc 0 first)
    message(FATAL_ERROR "${PROGRAM} holds glibc's version strings: ${first}")
endif()

if(X86)
    execute_process(COMMAND "${OBJDUMP}" -d --no-show-raw-insn "${PROGRAM}"
        OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    if(code MATCHES "\tcpuid")
        message(FATAL_ERROR "${PROGRAM} runs CPUID, as glibc's start-up does")
    endif()
endif()

# libc++ keeps its names in the inline namespace std::__1; libstdc++ does not.
execute_process(COMMAND "${NM}" "${PROGRAM}" OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(NOT symbols MATCHES "NSt3__1")
    message(FATAL_ERROR "${PROGRAM} is not compiled against libc++")
endif()
