# Building for the browser with Debian's emscripten, against Qt for the
# browser (packaging/qt_build.sh web prints where it is):
# -DRINGMARK_WEB_QT=FOLDER. The programs are JavaScript with their
# WebAssembly beside them; tests run them under node, which needs Debian's
# node modules, and whose built-in fetch (node 18 and later) cannot load the
# WebAssembly from a path.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RINGMARK_WEB_QT)
if(RINGMARK_WEB_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${RINGMARK_WEB_QT})
    list(APPEND CMAKE_PREFIX_PATH ${RINGMARK_WEB_QT})
endif()
find_program(RINGMARK_NODE node REQUIRED)
execute_process(COMMAND ${RINGMARK_NODE} --no-experimental-fetch -e 0
                RESULT_VARIABLE no_fetch_flag OUTPUT_QUIET ERROR_QUIET)
set(node_options)
if(no_fetch_flag EQUAL 0)
    set(node_options --no-experimental-fetch)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${RINGMARK_NODE} ${node_options} CACHE STRING "" FORCE)
