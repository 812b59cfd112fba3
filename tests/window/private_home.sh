# shellcheck shell=sh
# Sourced by the tests that start the real program in a session: a home of
# the program's own, so the test can see what it writes.
#   private_home DIR   makes DIR an empty home (mode 700) and sets home_env
#                      to the environment words that give the program DIR as
#                      its home and its XDG folders inside it
#   written DIR        prints what is in DIR now, but fontconfig's cache:
#                      fontconfig refreshes it whenever the system's cache
#                      is older than the fonts, for every program that
#                      draws text, so whether it is there depends on the
#                      machine, not on the program
private_home() {
    mkdir -m 700 "$1"
    home_env="HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_CACHE_HOME=$1/.cache"
    home_env="$home_env XDG_DATA_HOME=$1/.local/share XDG_STATE_HOME=$1/.local/state"
}
written() {
    (cd "$1" && find . -mindepth 1 -path ./.cache/fontconfig -prune -o -print | grep -vx './.cache' | sort)
}
