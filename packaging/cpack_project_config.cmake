# Read by cpack before it builds the package (CPACK_PROJECT_CONFIG_FILE).
#
# CPack stamps every file, directory and archive member of the .deb with
# SOURCE_DATE_EPOCH when it is set. Unless the caller set it, it is the time
# of the last commit, read now so that a new commit needs no new configure
# run; outside a git checkout, the newest release in CHANGELOG.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(
        COMMAND git -C "${CPACK_RINGMARK_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_status ERROR_QUIET)
    if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    else()
        set(ENV{SOURCE_DATE_EPOCH} ${CPACK_RINGMARK_RELEASE_EPOCH})
    endif()
endif()

# The package's version is the one debian/changelog's newest entry gives,
# read now, so that this package and the one the Debian source package
# builds carry the same version whatever Debian made of it (an epoch, a
# binNMU's revision, a repacked upstream version).
set(debian_changelog "${CPACK_RINGMARK_SOURCE_DIR}/debian/changelog")
if(EXISTS "${debian_changelog}")
    file(STRINGS "${debian_changelog}" heading LIMIT_COUNT 1)
    if(NOT heading MATCHES "^ringmark \\(([0-9]+:)?(.+)-([^-]+)\\) ")
        message(FATAL_ERROR "${debian_changelog}:1: not the heading of a ringmark package "
                            "with a Debian revision: ${heading}")
    endif()
    if(CMAKE_MATCH_1)
        string(REPLACE ":" "" CPACK_DEBIAN_PACKAGE_EPOCH "${CMAKE_MATCH_1}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_VERSION "${CMAKE_MATCH_2}")
    set(CPACK_DEBIAN_PACKAGE_RELEASE "${CMAKE_MATCH_3}")
endif()
