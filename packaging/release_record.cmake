# The project's two records of releases.
#
# ringmark_read_release_record(PATH) reads CHANGELOG, the upstream record:
# a "# " title, then per release, newest first, a "## VERSION (YYYY-MM-DD)"
# heading and its changes as "- " items (continued on lines indented by two
# spaces). It sets in the caller's scope:
#   RINGMARK_RELEASE_VERSION   the newest release's version
#   RINGMARK_RELEASE_DATE      its date, YYYY-MM-DD
#   RINGMARK_RELEASE_EPOCH     that date's midnight in seconds since 1970 (UTC)
#   RINGMARK_METAINFO_RELEASES one AppStream <release> element per release

function(ringmark_read_release_record path)
    file(READ ${path} text)
    # One list item per line; the record's own semicolons become a marker.
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(releases "")
    set(version "")
    set(items "")
    set(item "")
    set(newest_version "")
    set(line_number 0)
    # A closing heading flushes the last release.
    foreach(line IN LISTS lines ITEMS "## <end>")
        math(EXPR line_number "${line_number} + 1")
        if(line MATCHES "^## ")
            if(item)
                list(APPEND items "${item}")
                set(item "")
            endif()
            if(version)
                string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n")
                string(APPEND releases "      <description>\n        <ul>\n")
                foreach(change IN LISTS items)
                    string(REPLACE "&" "&amp;" change "${change}")
                    string(REPLACE "<" "&lt;" change "${change}")
                    string(REPLACE ">" "&gt;" change "${change}")
                    string(REPLACE "&lt;semicolon&gt;" ";" change "${change}")
                    string(APPEND releases "          <li>${change}</li>\n")
                endforeach()
                string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
            endif()
            set(items "")
            if(line STREQUAL "## <end>")
                break()
            endif()
            if(NOT line MATCHES "^## ([0-9][0-9A-Za-z.+~]*) \\(([0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9])\\)$")
                message(FATAL_ERROR "${path}:${line_number}: write a release heading as '## 1.2.0 (2026-12-31)'")
            endif()
            set(version ${CMAKE_MATCH_1})
            set(date ${CMAKE_MATCH_2})
            if(NOT newest_version)
                set(newest_version ${version})
                set(newest_date ${date})
            endif()
        elseif(line MATCHES "^- (.+)$" AND version)
            if(item)
                list(APPEND items "${item}")
            endif()
            set(item "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  ([^ ].*)$" AND item)
            string(APPEND item " ${CMAKE_MATCH_1}")
        elseif(NOT line STREQUAL "" AND NOT (line MATCHES "^# " AND line_number EQUAL 1))
            message(FATAL_ERROR "${path}:${line_number}: not a title, release heading or change: ${line}")
        endif()
    endforeach()
    if(NOT newest_version)
        message(FATAL_ERROR "${path}: no release recorded")
    endif()

    execute_process(COMMAND date -u -d "${newest_date}" +%s
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)

    set(RINGMARK_RELEASE_VERSION ${newest_version} PARENT_SCOPE)
    set(RINGMARK_RELEASE_DATE ${newest_date} PARENT_SCOPE)
    set(RINGMARK_RELEASE_EPOCH ${epoch} PARENT_SCOPE)
    set(RINGMARK_METAINFO_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
