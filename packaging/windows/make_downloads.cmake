# Makes what a Windows user downloads, OUT/NAME.zip and OUT/SETUP, from the
# build folder BUILD: `cmake --install` into a staging folder, every program
# and DLL stripped, then the zip and the installer from the same files.
# Two runs on one build give the same bytes: each file is dated with the
# newest release in CHANGELOG, strip stamps the PE headers with that date
# too (through SOURCE_DATE_EPOCH), and both archives list the files in
# sorted order, so nothing of the build machine's clock or directory order
# gets in.
#   cmake -DBUILD=... -DOUT=... -DNAME=... -DSETUP=... -DCHANGELOG=...
#         -DSTRIP=... -DZIP_PROGRAM=... -DMAKENSIS=... -DNSIS_SCRIPT=...
#         -DVERSION=... -DVERSION_MAJOR=... -DVERSION_MINOR=... -DPUBLISHER=...
#         -DICON=... -DRUNNING_NAME=... -P make_downloads.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../release_record.cmake)
ringmark_read_release_record(${CHANGELOG})
set(ENV{SOURCE_DATE_EPOCH} ${RINGMARK_RELEASE_EPOCH})

set(stage ${OUT}/windows-stage)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage}/${NAME}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/${NAME}/*)
list(SORT files)
foreach(file IN LISTS files)
    # The DLLs of Qt and of the MinGW runtime come with their symbols
    # (libstdc++ alone is 23 MB); Windows has no use for them. A DLL keeps
    # what it exports either way; --strip-unneeded is how MinGW
    # distributions strip them.
    if(file MATCHES "\\.exe$")
        execute_process(COMMAND ${STRIP} --strip-all ${stage}/${file} COMMAND_ERROR_IS_FATAL ANY)
    elseif(file MATCHES "\\.dll$")
        execute_process(COMMAND ${STRIP} --strip-unneeded ${stage}/${file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
execute_process(COMMAND touch -d @${RINGMARK_RELEASE_EPOCH} ${files}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

# zip -X leaves out the extra fields that would carry each file's change
# time and owner; the DOS dates are local times, so the local time is UTC.
file(REMOVE ${OUT}/${NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -X -q -9 ${OUT}/${NAME}.zip ${files}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

# The installer's two lists: what it puts where, and what its uninstaller
# removes (exactly these files and their folders, and nothing a user put
# beside them).
set(install_lines "")
set(uninstall_lines "")
set(folders "")
set(out_path "")
foreach(file IN LISTS files)
    string(REGEX REPLACE "^${NAME}/" "" inside "${file}")
    get_filename_component(folder "${inside}" DIRECTORY)
    string(REPLACE "/" "\\" windows_path "${inside}")
    set(destination "$INSTDIR")
    if(folder)
        string(REPLACE "/" "\\" windows_folder "${folder}")
        string(APPEND destination "\\${windows_folder}")
    endif()
    if(NOT destination STREQUAL out_path)
        string(APPEND install_lines "SetOutPath \"${destination}\"\n")
        set(out_path "${destination}")
    endif()
    string(APPEND install_lines "File \"${stage}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_path}\"\n")
    if(folder)
        list(APPEND folders "${folder}")
    endif()
endforeach()
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)  # the deepest first
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_path "${folder}")
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${windows_path}\"\n")
endforeach()
file(WRITE ${stage}/install_files.nsh "${install_lines}")
file(WRITE ${stage}/uninstall_files.nsh "${uninstall_lines}")

execute_process(
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION}
            -DVERSION_MAJOR=${VERSION_MAJOR} -DVERSION_MINOR=${VERSION_MINOR}
            "-DPUBLISHER=${PUBLISHER}" -DICON=${ICON} -DRUNNING_NAME=${RUNNING_NAME}
            -DSTAGE=${stage}/${NAME} -DINSTALL_LIST=${stage}/install_files.nsh
            -DUNINSTALL_LIST=${stage}/uninstall_files.nsh -DOUTFILE=${OUT}/${SETUP}
            ${NSIS_SCRIPT}
    COMMAND_ERROR_IS_FATAL ANY)
