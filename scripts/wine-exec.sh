#!/usr/bin/env bash
# Runs a Windows program of a build tree under that tree's private Wine prefix.
# CTest calls it as the cross-compiling emulator: wine-exec.sh PROGRAM ARGS...
set -euo pipefail
program=$1; shift
dir=$(cd "$(dirname "$program")" && pwd)
while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
if [ ! -f "$dir/CMakeCache.txt" ]; then
  echo "wine-exec: $program is not inside a build tree" >&2; exit 2
fi
. "$(dirname "$0")/wine-env.sh" "$dir"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-exec: no Wine prefix at $WINEPREFIX (run scripts/wine-prefix.sh $dir)" >&2; exit 2
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "wine-exec: no X display; run under xvfb-run (scripts/test.sh does)" >&2; exit 2
fi
exec wine "$program" "$@"
