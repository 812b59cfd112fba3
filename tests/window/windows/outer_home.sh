# shellcheck shell=sh
# Sourced by the tests that run Wine: what the home of the user who runs the
# tests holds when the test starts (HOME), to see that Wine left it alone.
# A prefix made with the user's home links the Windows user's Desktop,
# Documents and other folders to it, and Wine's menu builder writes the
# desktop entries, icons and menus of what an installer adds into it.
#   check_outer_home PREFIX...
#       fails, saying what, where anything in that home changed, or where a
#       folder of a Windows user of a PREFIX leads into it
outer_home=$HOME
# A home's files and folders, with sizes and change times.
home_listing() {
    find "$1" -printf '%P %y %s %T@ %l\n' 2>/dev/null | sort
}
outer_listing=$(home_listing "$outer_home")

check_outer_home() {
    outer_status=0
    outer_after=$(home_listing "$outer_home")
    if [ "$outer_listing" != "$outer_after" ]; then
        echo "FAILED: Wine wrote into $outer_home:"
        printf '%s\n' "$outer_after" | grep -vxF -- "$outer_listing" | head -n 10
        outer_status=1
    fi
    for prefix; do
        for folder in "$prefix"/drive_c/users/*/*; do
            case $(readlink -f "$folder") in
                "$outer_home" | "$outer_home"/*)
                    echo "FAILED: $folder leads into $outer_home"
                    outer_status=1
                    ;;
            esac
        done
    done
    return $outer_status
}
