# Run by cpack after it wrote the .deb (CPACK_POST_BUILD_SCRIPTS). CPack's
# Installed-Size sums the st_size of every staged entry, folders included,
# and a folder's st_size is the filesystem's own: 4096 on ext4, a few bytes
# per entry on a tmpfs. The same commit then gave another control file in a
# build folder on a tmpfs (/tmp on Debian 13). This puts dpkg-gencontrol's
# figure in its place, which depends on the files alone: each regular file
# and symbolic link its size in KiB, rounded up; every other entry 1 KiB,
# the package's root and the DEBIAN folder dpkg-gencontrol finds in it
# included. The Debian source package's build gets the same figure for the
# same files.
cmake_policy(SET CMP0009 NEW) # list symbolic links, do not follow them

# The files are counted as the package holds them (the staging folder also
# holds CPack's own work files). The .deb is an ar archive of debian-binary,
# control.tar.gz and data.tar.*, each after a 60-byte text header and padded
# to an even length. Only the control member is made again; the headers are
# CPack's, with the control member's new length, so the time stamps stay
# SOURCE_DATE_EPOCH.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(work "${deb}.installed-size")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}/control")
    execute_process(COMMAND dpkg-deb --extract "${deb}" "${work}/data" COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${work}/data/*")
    set(installed_size 2) # the root and DEBIAN
    foreach(entry IN LISTS entries)
        if(IS_SYMLINK "${entry}")
            file(READ_SYMLINK "${entry}" target)
            string(LENGTH "${target}" bytes)
        elseif(IS_DIRECTORY "${entry}")
            set(bytes 1)
        else()
            file(SIZE "${entry}" bytes)
        endif()
        math(EXPR installed_size "${installed_size} + (${bytes} + 1023) / 1024")
    endforeach()

    file(SIZE "${deb}" deb_size)
    set(parts "${work}/magic")
    file(READ "${deb}" magic LIMIT 8)
    file(WRITE "${work}/magic" "${magic}")
    set(offset 8)
    set(index 0)
    while(offset LESS deb_size)
        file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 0 16 name)
        string(STRIP "${name}" name)
        string(SUBSTRING "${header}" 48 10 length)
        string(STRIP "${length}" length)
        string(REGEX REPLACE "/$" "" name "${name}") # GNU ar ends names with /
        math(EXPR index "${index} + 1")
        set(member "${work}/${index}-${name}")
        execute_process(COMMAND "${CPACK_RINGMARK_AR}" p "${deb}" "${name}" OUTPUT_FILE "${member}"
                        COMMAND_ERROR_IS_FATAL ANY)
        if(name MATCHES "^control\\.tar")
            if(NOT name STREQUAL "control.tar.gz")
                message(FATAL_ERROR "${deb}: ${name} where control.tar.gz was expected")
            endif()
            execute_process(COMMAND "${CPACK_RINGMARK_TAR}" -xf "${member}" -C "${work}/control" COMMAND_ERROR_IS_FATAL ANY)
            file(READ "${work}/control/control" control)
            if(NOT control MATCHES "\nInstalled-Size: [0-9]+\n")
                message(FATAL_ERROR "${deb}: the control file has no Installed-Size")
            endif()
            string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${installed_size}\n"
                   control "${control}")
            file(WRITE "${work}/control/control" "${control}")
            # Packed as CPack packs it: root-owned, stamped SOURCE_DATE_EPOCH,
            # modes 755 and 644 whatever the umask, gzip without name or time.
            file(CHMOD "${work}/control" DIRECTORY_PERMISSIONS
                 OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
            file(GLOB control_files "${work}/control/*")
            file(CHMOD ${control_files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
            execute_process(
                COMMAND "${CPACK_RINGMARK_TAR}" -c --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                        --mtime=@$ENV{SOURCE_DATE_EPOCH} -C "${work}/control" .
                COMMAND "${CPACK_RINGMARK_GZIP}" -9 -n
                OUTPUT_FILE "${member}"
                COMMAND_ERROR_IS_FATAL ANY)
            file(SIZE "${member}" new_length)
            string(SUBSTRING "${header}" 0 48 before)
            string(SUBSTRING "${new_length}          " 0 10 new_length)
            set(header "${before}${new_length}`\n")
        endif()
        file(WRITE "${work}/${index}-header" "${header}")
        list(APPEND parts "${work}/${index}-header" "${member}")
        file(SIZE "${member}" member_size)
        math(EXPR odd "${member_size} % 2")
        if(odd)
            file(WRITE "${work}/${index}-pad" "\n")
            list(APPEND parts "${work}/${index}-pad")
        endif()
        math(EXPR offset "${offset} + 60 + ${length} + ${length} % 2")
    endwhile()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E cat ${parts} OUTPUT_FILE "${deb}.new"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME "${deb}.new" "${deb}")
    file(REMOVE_RECURSE "${work}")
endforeach()
