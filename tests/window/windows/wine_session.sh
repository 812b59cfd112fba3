# shellcheck shell=sh
# Sourced by the tests that install and run the Windows downloads under
# Wine: a Windows user account of the test's own. The Wine prefix and the
# home Wine links its Desktop and Documents to are made in a folder that
# goes when the test ends, and Wine's menu builder, which writes desktop
# entries, icons and menus of the programs a Windows installer adds into
# the home, is off: nothing lands in the home of the user who runs the
# tests.
#   check_outer_home "$WINEPREFIX"
#                      fails, saying what, where anything in the home the
#                      test was started with changed, or where a folder of
#                      the Windows user leads into it (outer_home.sh)
#   gone SECONDS PATH...
#                      waits up to SECONDS for every PATH (whose last part
#                      may be a shell pattern) to be gone; fails if one
#                      stays
#   window TITLE [NOT_ID]
#                      waits up to a minute for a window whose title
#                      matches TITLE (but NOT_ID) to show, prints its id
#   no_window TITLE    waits up to 30 s for every such window to go
# It sets user_dir (the Windows user's profile, as a Linux path), app_dir
# (where the installer puts Ringmark), start_menu, temp_dir (%TEMP%) and
# uninstall_key.
. "$(dirname "$0")/outer_home.sh"

session=$(mktemp -d)
mkdir -p "$session/home"
HOME=$session/home
XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
WINEPREFIX=$session/prefix
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME WINEPREFIX WINEDEBUG=-all
# Nothing needs .NET or a browser engine (Wine would offer to download
# them), nor the menu builder.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM XDG_DESKTOP_DIR XDG_DOCUMENTS_DIR
end_session() {
    wineserver -k 2>/dev/null
    rm -rf "$session"
}
trap end_session EXIT
wineboot --init >/dev/null 2>&1
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
app_dir=$user_dir/AppData/Local/Programs/Ringmark
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
temp_dir=$user_dir/Temp
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ringmark'

gone() {
    seconds=$1
    shift
    for _ in $(seq 1 $((seconds * 5))); do
        left=0
        for path; do
            # (The last part of the path is a pattern.)
            # shellcheck disable=SC2086
            for match in "${path%/*}"/${path##*/}; do
                [ -e "$match" ] && left=1
            done
        done
        [ $left -eq 0 ] && return 0
        sleep 0.2
    done
    return 1
}

no_window() {  # no_window TITLE: waits for every such window to go
    for _ in $(seq 1 150); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}
window() {  # window TITLE [NOT_ID]: waits for a window, prints its id
    for _ in $(seq 1 300); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-}" | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
    return 1
}
