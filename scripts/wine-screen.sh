#!/usr/bin/env bash
# Runs a Windows program of a build tree on a screen of its own size: a private X display
# of that size, a copy of the tree's Wine prefix and a wineserver of its own. Wine keeps
# one display cache per wineserver, so a screen of another size inside the shared session
# would change the screen of every program running beside it.
# Usage: wine-screen.sh WIDTHxHEIGHT PROGRAM ARGS...
set -euo pipefail
size=$1; program=$2; shift 2
. "$(dirname "$0")/tree-env.sh" wine-screen "$program"
command -v xvfb-run >/dev/null || { echo "wine-screen: xvfb-run missing" >&2; exit 2; }
copy=$(mktemp -d "$qv_tree/wineprefix-screen.XXXXXX")
trap 'rm -rf "$copy"' EXIT
cp -a "$WINEPREFIX/." "$copy/"
export WINEPREFIX="$copy"
# The session: the server started inside the display, warmed once, stopped at the end.
session='wineserver -p; wine cmd /c exit; status=0; wine "$@" || status=$?; wineserver -k; wineserver -w; exit $status'
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "$session" wine-screen "$program" "$@"
