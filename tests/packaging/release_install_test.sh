#!/bin/sh
# Installs a ringmark package built on another Debian release the way a
# user does (apt-get, recommended packages included), then checks that the
# window's designed face, Liberation Sans Narrow, came with it and is the
# one the running program opened, and that the installed program maps its
# window on a private X server. Changes the system it runs in: meant for a
# throw-away one (tests/release_tree.sh runs it in a layer over its tree).
#   release_install_test.sh DEB   (as root; x_session.sh and maps_window.sh
#                                  beside it)
set -eu
here=$(dirname "$0")
export LANG=C.UTF-8  # as a desktop session has it; Qt warns under plain C

# Inside the X session: the program maps the face's file once it has drawn
# its captions with it.
if [ "$1" = --opens-narrow-face ]; then
    /usr/bin/ringmark &
    pid=$!
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --classname '^ringmark$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 0.5
    opened=$(grep -o '[^/]*\.[ot]tf$' "/proc/$pid/maps" | sort -u | tr '\n' ' ')
    kill "$pid"
    echo "ringmark opened: $opened"
    case $opened in *LiberationSansNarrow-*) exit 0 ;; *) exit 1 ;; esac
fi

deb=$1
export DEBIAN_FRONTEND=noninteractive
# The test's own tools, then the package on a system without the face, so
# that only the package's relationships can bring it.
apt-get -q update >/dev/null
apt-get -y -q --no-install-recommends install xvfb x11-utils xdotool fontconfig >/dev/null
apt-get -y -q purge fonts-liberation-sans-narrow >/dev/null 2>&1 || true
apt-get -y -q -o APT::Install-Recommends=true install "$deb" >/dev/null
echo "installed $(dpkg-query -W -f='${Package} ${Version}' ringmark)" \
    "on Debian $(cat /etc/debian_version)"

file=$(fc-match -f '%{file}' 'Liberation Sans Narrow')
case $file in
    */LiberationSansNarrow-Regular.ttf) echo "Liberation Sans Narrow is $file" ;;
    *)
        echo "Liberation Sans Narrow is $file: the package did not bring the face"
        exit 1
        ;;
esac

sh "$here/x_session.sh" sh "$here/maps_window.sh" /usr/bin/ringmark
sh "$here/x_session.sh" sh "$0" --opens-narrow-face
