#!/usr/bin/env bash
# Builds TVQVAR.EXE and starts it under Wine.  Uses the current X display, or a
# virtual one (Xvfb) when there is none.  Arguments are passed to the program.
# The program keeps its settings in the prefix that scripts/program-prefix.sh names,
# apart from the tests' prefixes; a WINEPREFIX of a build tree is refused before anything
# is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(bash "$root/scripts/program-prefix.sh")
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" mingw
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "run: creating the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  WINEARCH=win32 wineboot -u >/dev/null 2>&1
  wineserver -w
fi
cd "$root/build/mingw/bin"
if [ -n "${DISPLAY:-}" ]; then
  exec wine TVQVAR.EXE "$@"
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" wine TVQVAR.EXE "$@"
fi
