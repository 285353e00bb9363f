# pack(KIND): makes this build's archive of KIND with packaging/pack (PACK),
# into OUTPUT_DIR, where it stays: the release ships only files equal to those
# its tests checked. Fails unless the file made is OUTPUT_DIR/NAME.
function(pack kind)
    execute_process(COMMAND bash "${PACK}" ${kind} "${BUILD_DIR}" "${OUTPUT_DIR}"
        OUTPUT_VARIABLE made OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT made STREQUAL "${OUTPUT_DIR}/${NAME}" OR NOT EXISTS "${OUTPUT_DIR}/${NAME}")
        message(FATAL_ERROR "packaging/pack ${kind}: expected ${OUTPUT_DIR}/${NAME}, got '${made}'")
    endif()
endfunction()
