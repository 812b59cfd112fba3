#!/bin/sh
# Updating and uninstalling under Wine while Ringmark runs, on this X
# server (x_session.sh --wm), as a Windows user meets it. Whatever happens,
# exactly one complete version or none is left:
#   silent      an update over an older version (which installed one file
#               this version no longer ships) closes the running program
#               and leaves this version alone, the older one's file gone;
#               so does an update while the program is still starting;
#               with the program hung, an update and an uninstall fail
#               with status 2 and change nothing; the uninstaller, as Apps &
#               features runs it and started by hand, closes the running
#               program and leaves nothing behind, not even its copy in
#               %TEMP%
#   interactive the installer and the uninstaller ask the user to close
#               the running program: Cancel leaves everything as it was
#               (status 1), Retry after closing it goes on (status 0)
#
#   update_while_running_test.sh silent|interactive SETUP.exe MAKENSIS
#       INSTALLER.nsi STAGE NAME ICON RUNNING_NAME
#
# The older version's installer is made here from the same script, the
# staged files (STAGE/NAME, with the lists make_downloads.cmake wrote into
# STAGE) and one more file.
set -u
mode=$1 setup=$2 makensis=$3 script=$4 stage=$5 name=$6 icon=$7 running=$8
version=${name#ringmark-}
version=${version%-windows-x64}
title="Ringmark to Resistance Value Converter"
failed=0
fail() { printf 'FAILED: %s\n' "$*"; failed=1; }
. "$(dirname "$0")/wine_session.sh"

# Version 1.0.0: these files and Qt6Network.dll.
older=$session/ringmark-1.0.0-setup.exe
extra=Qt6Network.dll
echo "a library only 1.0.0 shipped" >"$session/$extra"
{ cat "$stage/install_files.nsh"; echo "File \"$session/$extra\""; } >"$session/install.nsh"
{ echo "Delete \"\$INSTDIR\\$extra\""; cat "$stage/uninstall_files.nsh"; } >"$session/uninstall.nsh"
"$makensis" -V2 -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DVERSION_MAJOR=1 -DVERSION_MINOR=0 \
    "-DPUBLISHER=The Ringmark developers" -DICON="$icon" -DSTAGE="$stage/$name" \
    -DINSTALL_LIST="$session/install.nsh" -DUNINSTALL_LIST="$session/uninstall.nsh" \
    -DRUNNING_NAME="$running" -DOUTFILE="$older" "$script" ||
    { echo "makensis could not make the older installer"; exit 1; }

# What is installed: every file with its size and time, the Apps & features
# entry, the Start-menu entry.
installed() {
    (cd "$app_dir" 2>/dev/null && find . -type f -printf '%P %s %T@\n' | sort)
    wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | sort
    [ -e "$start_menu/Ringmark.lnk" ] && echo "Start-menu entry"
}
# This version, whole: the staged files, byte for byte, the uninstaller and
# the entry's version.
is_this_version() {
    [ "$( (cd "$app_dir" && find . -type f ! -name uninstall.exe | sort))" = \
        "$( (cd "$stage/$name" && find . -type f | sort))" ] || return 1
    (cd "$stage/$name" && find . -type f) | while read -r file; do
        cmp -s "$stage/$name/$file" "$app_dir/$file" || exit 1
    done || return 1
    [ -f "$app_dir/uninstall.exe" ] &&
        wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -q "REG_SZ *$version"
}
# The uninstaller as Apps & features runs it: the entry's command.
registered() {  # registered VALUE [ARG...]: runs the command, returns its status
    set -- "$(wine reg query "$uninstall_key" /v "$1" | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p")"
    program=${1#\"}
    program=${program%%\"*}
    set -f
    # shellcheck disable=SC2086 # the command's words, _? unexpanded
    wine "$program" ${1#\"*\" }
    set -- $?
    set +f
    return "$1"
}
# Where nothing was left: no install folder, entry or Start-menu entry, and
# no copy of the uninstaller in %TEMP%, once its clean-up has run.
nothing_left() {
    gone 30 "$app_dir" "$temp_dir/~nsu*" || fail "$1 left $(ls -d "$app_dir" "$temp_dir"/~nsu* 2>/dev/null)"
    wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "$1 left the Apps & features entry"
    [ -e "$start_menu/Ringmark.lnk" ] && fail "$1 left the Start-menu entry"
}

# Starts the installed program; sets pid and id.
start() {
    wine "$app_dir/ringmark.exe" >/dev/null 2>&1 &
    pid=$!
    id=$(window "^$title\$") || { fail "the program shows no window"; return 1; }
}
ended() {  # ended PID: waits for it to end
    for _ in $(seq 1 150); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.2; done
    return 1
}
close_program() {  # Alt+F4 on its window, as a user closes it
    timeout 10 xdotool windowactivate --sync "$id" 2>/dev/null
    xdotool key alt+F4
    ended "$pid" || fail "Alt+F4 did not end the program"
}
stop_program() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

wine "$older" /S || fail "the older version did not install"
[ -f "$app_dir/$extra" ] || fail "the older version has no $extra"

if [ "$mode" = silent ]; then
    # This version's installer, run with the program PID running: it
    # closes the program, which ends cleanly, and leaves this version.
    update_closes() {  # update_closes WHEN
        wine "$setup" /S
        status=$?
        echo "update $1: status $status"
        [ $status -eq 0 ] || fail "the update $1 ended with status $status"
        ended "$pid" || fail "the update $1 left the program running"
        wait "$pid" || fail "the program closed by the update $1 ended with status $?"
        is_this_version || fail "the update $1 left another version: $(installed)"
    }
    # Over the older version, with the program running: the older one's
    # file goes too.
    start
    update_closes "over 1.0.0, the program running"
    [ -e "$app_dir/$extra" ] && fail "the update left the older version's $extra"
    # As the program starts, before its window is up (its libraries are
    # loaded): it is closed once it has one.
    wine "$app_dir/ringmark.exe" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 100); do
        grep -qi 'Qt6Widgets\.dll' "/proc/$pid/maps" 2>/dev/null && break
        sleep 0.05
    done
    update_closes "as the program starts"

    # A program that does not end when asked (stopped): an update of it, and
    # both ways to uninstall it, fail and change nothing.
    start
    kill -STOP "$pid"
    before=$(installed)
    wine "$older" /S
    status=$?
    echo "update, program hung: status $status"
    [ $status -eq 2 ] || fail "the update of a hung program ended with status $status, not 2"
    registered QuietUninstallString
    status=$?
    echo "quiet uninstall, program hung: status $status"
    [ $status -eq 2 ] || fail "the uninstall of a hung program ended with status $status, not 2"
    # Started by hand, the uninstaller hands over to a copy of itself and
    # ends at once; the copy ends as the one above.
    wine "$app_dir/uninstall.exe" /S
    gone 60 "$temp_dir/~nsu*" || fail "the failed uninstall left its copy in %TEMP%"
    [ "$(installed)" = "$before" ] || fail "the failed update or uninstall changed the install"
    kill -CONT "$pid"
    # Asked meanwhile, it closes now.
    ended "$pid" || stop_program

    # Uninstalled with the program running, as Apps & features and by hand.
    start
    registered QuietUninstallString
    status=$?
    echo "quiet uninstall, program running: status $status"
    [ $status -eq 0 ] || fail "the uninstall ended with status $status"
    ended "$pid" || fail "the uninstall left the program running"
    nothing_left "the quiet uninstall"
    wine "$setup" /S || fail "the reinstall failed"
    start
    wine "$app_dir/uninstall.exe" /S
    ended "$pid" || fail "the uninstall by hand left the program running"
    nothing_left "the uninstall by hand"
else
    # Keys go to the active window: the wizard's default button, the
    # message box's Retry (Return) or Cancel (Escape).
    press() {  # press WINDOW KEY
        timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null
        xdotool key "$2"
        sleep 1
    }
    # Presses KEY in WINDOW until PID ends (a page may still be busy).
    press_until_ended() {  # press_until_ended PID WINDOW KEY
        for _ in 1 2 3 4 5 6; do
            press "$2" "$3"
            ended "$1" && return 0
        done
        return 1
    }
    # Runs the installer (on its license and folder pages) or the
    # uninstaller (on its confirm page) with the program running, up to
    # the question; sets wizard, box, runner.
    ask() {  # ask TITLE COMMAND...
        title_re=$1
        shift
        "$@" >/dev/null 2>&1 &
        runner=$!
        wizard=$(window "$title_re") || { fail "no window '$title_re'"; return 1; }
        case $title_re in *Setup*) press "$wizard" Return ;; esac
        press "$wizard" Return
        box=$(window "$title_re" "$wizard") || { fail "no question from '$title_re'"; return 1; }
    }
    # Answers the question with KEY and lets the wizard end (its last page:
    # Finish, which starts the program, or Close); its status must be
    # STATUS.
    answer() {  # answer KEY STATUS WHAT
        press "$box" "$1"
        press_until_ended "$runner" "$wizard" Return || fail "$command did not end ($3)"
        wait "$runner"
        status=$?
        echo "$command, $3: status $status"
        [ $status -eq "$2" ] || fail "$command ended with status $status, not $2 ($3)"
    }
    uninstall_in_place() { registered UninstallString; }

    # (The wizard's title ends in a space, the message box's does not.)
    for run in "^Ringmark Setup|wine $setup" "^Ringmark Uninstall|uninstall_in_place"; do
        title_re=${run%%|*}
        command=${run#*|}
        # Cancel: nothing changes, status 1.
        start
        before=$(installed)
        # shellcheck disable=SC2086 # the command's words
        ask "$title_re" $command && answer Escape 1 "program running, Cancel"
        [ "$(installed)" = "$before" ] || fail "$command changed the install after Cancel"
        # Retry once the program is closed: it goes on, status 0.
        # shellcheck disable=SC2086 # the command's words
        ask "$title_re" $command && close_program && answer Return 0 "program closed, Retry"
        case $command in
            wine*)
                is_this_version || fail "the update left another version: $(installed)"
                [ -e "$app_dir/$extra" ] && fail "the update left the older version's $extra"
                # The Finish page started the new version.
                if id=$(window "^$title\$"); then
                    xdotool windowactivate --sync "$id" key alt+F4 2>/dev/null
                    no_window "^$title\$" || fail "the started Ringmark did not close"
                else
                    fail "the Finish page did not start Ringmark"
                fi
                ;;
            *) nothing_left "the uninstall" ;;
        esac
    done
fi
check_outer_home "$WINEPREFIX" || failed=1
[ $failed -eq 0 ] && echo passed
exit $failed
