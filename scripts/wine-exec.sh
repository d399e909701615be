#!/usr/bin/env bash
# Runs a Windows program of a build tree under that tree's private Wine prefix.
# CTest calls it as the cross-compiling emulator: wine-exec.sh PROGRAM ARGS...
set -euo pipefail
program=$1; shift
. "$(dirname "$0")/tree-env.sh" wine-exec "$program"
if [ -z "${DISPLAY:-}" ]; then
  echo "wine-exec: no X display; run under xvfb-run (scripts/test.sh does)" >&2; exit 2
fi
exec wine "$program" "$@"
