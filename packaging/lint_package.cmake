# Makes the Debian package from the program this build holds (CPack, into OUT) and runs
# lintian over it: any error or warning fails. The package's own files, control fields,
# copyright, changelog, menu entry, metainfo and icons are what scripts/package ships; the
# program is this build's, so the tags that only Debian's compiler flags settle are left
# to scripts/package, which builds with them and lints without exceptions.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${OUT}
    RESULT_VARIABLE packed OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB deb ${OUT}/morvelin_*.deb)
if(NOT packed EQUAL 0 OR NOT deb)
    message(FATAL_ERROR "cpack made no package:\n${output}")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning --info
    --suppress-tags hardening-no-bindnow,hardening-no-fortify-functions ${deb}
    RESULT_VARIABLE linted OUTPUT_VARIABLE tags ERROR_VARIABLE tags)
message("${tags}")
if(NOT linted EQUAL 0)
    message(FATAL_ERROR "lintian finds errors or warnings in ${deb}")
endif()
