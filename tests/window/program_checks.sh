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
#   activity_in_10s PID
#                      waits 10 s and prints what process PID did meanwhile,
#                      all its threads counted: "W wake-ups, R ms runnable"
#                      (R: its busiest thread's), or "ended" where it did
#   idle ACTIVITY      fails, saying so, where ACTIVITY (as printed above)
#                      is not that of an idle program
# Idle is measured in what the program does, not in the processor time it
# gets: time grows with the machine's load (a busy build machine's cache
# misses, waits and steal), so a check of it fails an idle program there
# and lets a loop through where the loop's time is shared out. Wake-ups
# are the times a thread went to sleep to wait for something (its
# voluntary context switches), and so woke again: an idle program wakes for
# its clock's two ticks a second and for what a repaint costs with its
# display (the display's answers to a drawn frame); a repaint loop, a
# timer that polls or a ping-pong with the compositor wakes on every
# round, however loaded the machine. A loop that never sleeps wakes no
# more than that; it shows in its thread being runnable (running, or
# waiting for a processor: both from the scheduler's count) for the whole
# interval, where an idle thread is runnable for a few milliseconds, a
# little more on a loaded machine, where each wake-up waits a little.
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
# For each thread of process $1: its id, its wake-ups, and the nanoseconds
# it ran and waited to run.
threads_now() {
    awk 'FNR == 1 { split(FILENAME, path, "/"); id = path[5] }
        /^voluntary_ctxt_switches:/ { woke[id] = $2 }
        FILENAME ~ /schedstat$/ { runnable[id] = $1 + $2 }
        END { for (id in woke) print id, woke[id], runnable[id] }' \
        "/proc/$1"/task/*/status "/proc/$1"/task/*/schedstat 2>/dev/null
}
activity_in_10s() {
    set -- "$1" "$(threads_now "$1")"
    sleep 10
    [ -d "/proc/$1/task" ] || { echo ended; return; }
    # A thread that is new counts from nothing; one that ended, not at all.
    printf '%s\n--\n%s\n' "$2" "$(threads_now "$1")" | awk '
        /^--$/ { after = 1; next }
        !after { woke[$1] = $2; runnable[$1] = $3; next }
        { wakes += $2 - woke[$1]; r = $3 - runnable[$1]; if (r > most) most = r }
        END { printf "%d wake-ups, %d ms runnable\n", wakes, most / 1e6 }'
}
# The bounds: at most 300 wake-ups in 10 s, fifteen for each of the clock's
# twenty ticks, where an idle program wakes 40 times on X11 and 80 to 160
# times under the Wayland compositors the tests run (a repaint costs up to
# eight: the display's answers and the hand-overs between Qt's threads),
# and a timer polling 60 times a second 580 and more, a repaint loop or a
# ping-pong with the compositor thousands; these counts were the same on a
# machine at load 8 and beside two more processes that never sleep. And no
# thread runnable for half the interval: a loop that never sleeps is for
# all of it, an idle thread for up to 0.4 s at that load.
idle() {
    # shellcheck disable=SC2086 # "W wake-ups, R ms runnable"
    set -- $1
    [ "$1" != ended ] || { echo "the program ended"; return 1; }
    [ "$1" -le 300 ] && [ "$3" -lt 5000 ] && return 0
    echo "busy: $1 wake-ups, a thread $3 ms runnable in 10 s"
    return 1
}
