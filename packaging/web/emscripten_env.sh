# shellcheck shell=bash
# The environment Debian's emscripten needs, sourced by Qt's build
# (qt_options.sh) and the program's (./dev web): emcc's JavaScript tools
# need Debian's node modules (acorn and others in /usr/share/nodejs), where
# a node from elsewhere does not look; and a python3 found first in PATH
# may be a slow shim (pyenv), so emcc runs the system's.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
