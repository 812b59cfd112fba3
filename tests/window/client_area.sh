# shellcheck shell=sh
# Sourced by the tests that read the program's client area from a Wayland
# compositor's X11 output window ($output) with the probe ($probe).
#   settle   waits until the area is drawn and stays put; sets now (the
#            probe's words) and x, y, width, height (0 where there is none)
settle() {
    last=""
    for _ in $(seq 1 50); do
        now=$("$probe" "$output" | tr '\n' ' ')
        case $now in "client none"*) ;; *) [ "$now" = "$last" ] && break ;; esac
        last=$now
        sleep 0.2
    done
    set -- ${now:-client none} 0 0 0 0
    x=$2 y=$3 width=$4 height=$5
}
