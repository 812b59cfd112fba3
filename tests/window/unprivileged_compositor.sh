# shellcheck shell=sh
# Sourced by the tests under wlroots compositors (cage, sway) on their X11
# back end. Both refuse to run as root: as root, the compositor and the
# program run as a user id of their own, which needs its own copy of the
# program and its own runtime directory.
#   . unprivileged_compositor.sh   (with $ringmark set)
# Sets work (a folder, removed on exit), work/ringmark (the copy),
# work/runtime, work/out (where the program may write), work/home (the
# program's home; home_env, the settings that give it, program_checks.sh's
# written lists what it holds) and as_user (the words that run a command as
# that user; empty when not root). The test
# sets compositor_pid; the compositor is ended on exit.
work=$(mktemp -d)
chmod 755 "$work"
compositor_pid=""
cleanup() {
    [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp "$ringmark" "$work/ringmark"
mkdir -m 700 "$work/runtime" "$work/out"
# shellcheck source=tests/window/program_checks.sh
. "$here/program_checks.sh"
private_home "$work/home"
as_user=""
uid=$(id -u)
if [ "$uid" -eq 0 ]; then
    uid=61000
    while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do uid=$((uid + 1)); done
    chown "$uid:$uid" "$work/runtime" "$work/out" "$work/home"
    as_user="setpriv --reuid=$uid --regid=$uid --clear-groups"
fi
