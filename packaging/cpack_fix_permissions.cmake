# Run by cpack between staging the install and packing it
# (CPACK_PRE_BUILD_SCRIPTS). The staged directories were made under the
# builder's umask; they all get mode 755, as Debian's dh_fixperms gives
# them, so the package does not depend on who built it. Files already get
# their modes from the install rules.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(directories "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
foreach(path IN LISTS staged)
    if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
        list(APPEND directories "${path}")
    endif()
endforeach()
file(CHMOD ${directories} DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
