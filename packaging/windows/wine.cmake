# In a cross build for Windows on Linux, the build's own programs (the icon
# tool, every test) run under Wine, through wine_run.sh in the build folder.
function(ringmark_windows_path out unix_path)
    string(REPLACE "/" "\\" path "${unix_path}")
    set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()

set(wine_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll libstdc++-6.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_dir ${dll_path} DIRECTORY)
    get_filename_component(dll_dir ${dll_dir} REALPATH)
    list(APPEND wine_dirs ${dll_dir})
endforeach()
list(REMOVE_DUPLICATES wine_dirs)
set(wine_path "")
foreach(dir IN LISTS wine_dirs)
    ringmark_windows_path(windows_dir ${dir})
    list(APPEND wine_path "${windows_dir}")
endforeach()
list(JOIN wine_path ";" wine_path)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_run.sh.in ${PROJECT_BINARY_DIR}/wine_run.sh
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine_run.sh)
