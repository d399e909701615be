#!/usr/bin/env bash
# Runs a Windows program of a build tree on a screen of its own size: a private X display
# of that size, a Wine prefix of its own and a wineserver of its own. Wine keeps one
# display cache per wineserver, so a screen of another size inside the shared session
# would change the screen of every program running beside it.
# The prefix is made once per tree like the tree's own (wine-prefix.sh), never copied from
# the shared one: the programs running beside this one create and remove files there.
# Usage: wine-screen.sh WIDTHxHEIGHT PROGRAM ARGS...
set -euo pipefail
size=$1; program=$2; shift 2
. "$(dirname "$0")/tree-env.sh" wine-screen "$program"
command -v xvfb-run >/dev/null || { echo "wine-screen: xvfb-run missing" >&2; exit 2; }
export WINEPREFIX="$qv_tree/wineprefix-screen"
bash "$(dirname "$0")/wine-prefix.sh" "$qv_tree" "$WINEPREFIX"
# The session: the server started inside the display, warmed once, stopped at the end.
session='wineserver -p; wine cmd /c exit; status=0; wine "$@" || status=$?; wineserver -k; wineserver -w; exit $status'
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "$session" wine-screen "$program" "$@"
