#!/usr/bin/env bash
# Runs a Windows program of a build tree on a screen of its own size: a private X display
# of that size, a copy of the tree's Wine prefix and a wineserver of its own. Wine keeps
# one display cache per wineserver, so a screen of another size inside the shared session
# would change the screen of every program running beside it.
# Usage: wine-screen.sh WIDTHxHEIGHT PROGRAM ARGS...
set -euo pipefail
size=$1; program=$2; shift 2
dir=$(cd "$(dirname "$program")" && pwd)
while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
if [ ! -f "$dir/CMakeCache.txt" ]; then
  echo "wine-screen: $program is not inside a build tree" >&2; exit 2
fi
. "$(dirname "$0")/wine-env.sh" "$dir"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-screen: no Wine prefix at $WINEPREFIX (run scripts/wine-prefix.sh $dir)" >&2; exit 2
fi
command -v xvfb-run >/dev/null || { echo "wine-screen: xvfb-run missing" >&2; exit 2; }
copy=$(mktemp -d "$dir/wineprefix-screen.XXXXXX")
trap 'rm -rf "$copy"' EXIT
cp -a "$WINEPREFIX/." "$copy/"
export WINEPREFIX="$copy"
# The session: the server started inside the display, warmed once, stopped at the end.
session='wineserver -p; wine cmd /c exit; status=0; wine "$@" || status=$?; wineserver -k; wineserver -w; exit $status'
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "$session" wine-screen "$program" "$@"
