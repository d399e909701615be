#!/usr/bin/env bash
# Builds TVQVAR.EXE and starts it under Wine.  Uses the current X display, or a
# virtual one (Xvfb) when there is none.  Arguments are passed to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" mingw
bash "$root/scripts/wine-prefix.sh" "$root/build/mingw"
. "$root/scripts/wine-env.sh" "$root/build/mingw"
cd "$root/build/mingw/bin"
if [ -n "${DISPLAY:-}" ]; then
  exec wine TVQVAR.EXE "$@"
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" wine TVQVAR.EXE "$@"
fi
