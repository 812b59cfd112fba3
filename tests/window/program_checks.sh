# shellcheck shell=sh
# Sourced by the tests that start the real program in a session: what every
# session checks of it besides its window.
#   private_home DIR   makes DIR an empty home (mode 700) and sets home_env
#                      to the environment words that give the program DIR as
#                      its home and its XDG folders inside it
#   written DIR        prints what is in DIR now, but fontconfig's cache:
#                      fontconfig refreshes it whenever the system's cache
#                      is older than the fonts, for every program that
#                      draws text, so whether it is there depends on the
#                      machine, not on the program
#   quiet DIR ERR      fails, saying what, where the program wrote in its
#                      home DIR or printed anything (its stderr is in ERR)
#   ticks_in_10s PID   waits 10 s and prints the processor time process PID
#                      took meanwhile, in ticks (1/100 s)
#   idle TICKS         fails, saying so, where the program used a whole
#                      percent of a core or more: TICKS in 10 s
private_home() {
    mkdir -m 700 "$1"
    home_env="HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_CACHE_HOME=$1/.cache"
    home_env="$home_env XDG_DATA_HOME=$1/.local/share XDG_STATE_HOME=$1/.local/state"
}
written() {
    (cd "$1" && find . -mindepth 1 -path ./.cache/fontconfig -prune -o -print | grep -vx './.cache' | sort)
}
quiet() {
    set -- "$1" "$2" "$(written "$1")"
    [ -z "$3" ] && [ ! -s "$2" ] && return 0
    # shellcheck disable=SC2086 # one path a word
    [ -n "$3" ] && echo "wrote:" $3
    if [ -s "$2" ]; then
        echo "printed:"
        cat "$2"
    fi
    return 1
}
ticks_in_10s() {
    set -- "$1" "$(awk '{print $14 + $15}' "/proc/$1/stat")"
    sleep 10
    echo $(($(awk '{print $14 + $15}' "/proc/$1/stat") - $2))
}
idle() {
    [ "$1" -lt 10 ] && return 0
    echo "busy: $1 ticks of 1/100 s in 10 s"
    return 1
}
