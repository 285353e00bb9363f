# Run by CPack before rpmbuild (CPACK_PRE_BUILD_SCRIPTS, for the RPM alone):
# every file and folder it packs takes the time SOURCE_DATE_EPOCH, where that
# is set. rpmbuild's clamp lowers later times only, and an install keeps each
# source file's own time, which may be earlier.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
        -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
        COMMAND_ERROR_IS_FATAL ANY)
endif()
