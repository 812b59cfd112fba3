# Packs the staging folder STAGE/FOLDER into ZIP, reproducibly (the files
# in sorted order, each dated with the newest release in CHANGELOG), and
# writes LIST, the lines with which the installer's uninstaller removes
# exactly these files and their folders, and nothing a user put beside them.
#   cmake -DSTAGE=... -DFOLDER=... -DZIP=... -DLIST=... -DCHANGELOG=... -P pack_stage.cmake
file(STRINGS ${CHANGELOG} headings REGEX "^## [0-9.]+ \\([0-9-]+\\)")
list(GET headings 0 newest)
string(REGEX REPLACE ".*\\(([0-9-]+)\\).*" "\\1" date "${newest}")

file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/${FOLDER}/*)
list(SORT files)
file(REMOVE ${ZIP})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip "--mtime=${date} 00:00:00 UTC" -- ${files}
    WORKING_DIRECTORY ${STAGE}
    COMMAND_ERROR_IS_FATAL ANY)

set(lines "")
set(folders "")
foreach(file IN LISTS files)
    string(REGEX REPLACE "^${FOLDER}/" "" inside "${file}")
    string(REPLACE "/" "\\" windows_path "${inside}")
    string(APPEND lines "Delete \"$INSTDIR\\${windows_path}\"\n")
    get_filename_component(folder "${inside}" DIRECTORY)
    if(folder)
        list(APPEND folders "${folder}")
    endif()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)  # the deepest first
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_path "${folder}")
    string(APPEND lines "RMDir \"$INSTDIR\\${windows_path}\"\n")
endforeach()
file(WRITE ${LIST} "${lines}")
