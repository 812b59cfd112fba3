# Writes the page's service worker (OUT) from TEMPLATE: the files of the
# page's folder SITE that it keeps, and a version named by their content.
#   cmake -DSITE=FOLDER -DTEMPLATE=ringmark-sw.js.in -DOUT=FILE -P make_service_worker.cmake
get_filename_component(worker ${OUT} NAME)
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${worker})
list(SORT files)
set(digests)
set(quoted)
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} digest)
    list(APPEND digests "${file} ${digest}")
    list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 RINGMARK_PAGE_VERSION)
list(JOIN quoted ", " RINGMARK_PAGE_FILES)
configure_file(${TEMPLATE} ${OUT} @ONLY)
