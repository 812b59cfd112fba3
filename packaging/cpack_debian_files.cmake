# Run by cpack between staging the install and packing it
# (CPACK_PRE_BUILD_SCRIPTS). A Debian package carries its license and both
# records of changes in /usr/share/doc/PACKAGE: Debian's copyright file, the
# upstream CHANGELOG as changelog.gz and Debian's record as
# changelog.Debian.gz. They belong to the package, not to the program, so
# a plain install leaves them out and only the package adds them here (the
# Debian source package's helpers install the same files from debian/).
set(debian "${CPACK_RINGMARK_SOURCE_DIR}/debian")
if(NOT EXISTS "${debian}/copyright" OR NOT EXISTS "${debian}/changelog")
    message(FATAL_ERROR "The Debian package needs ${debian}/copyright and changelog; "
                        "build it from a checkout, not from the upstream tarball")
endif()
set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_RINGMARK_DOC_DIR}")
file(MAKE_DIRECTORY "${doc}")
execute_process(
    COMMAND "${CPACK_RINGMARK_GZIP}" -9 -n -c "${debian}/changelog"
    OUTPUT_FILE "${doc}/changelog.Debian.gz"
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE "${CPACK_RINGMARK_RELEASE_RECORD_GZ}" "${doc}/changelog.gz")
file(COPY_FILE "${debian}/copyright" "${doc}/copyright")
file(CHMOD "${doc}/changelog.Debian.gz" "${doc}/changelog.gz" "${doc}/copyright"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
