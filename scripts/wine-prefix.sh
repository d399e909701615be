#!/usr/bin/env bash
# Creates the private 32-bit Wine prefix of a build tree, set up for tests; or, given a
# folder, another prefix of that tree made the same way (one that a program runs in with a
# wineserver of its own).
set -euo pipefail
build=${1:?usage: wine-prefix.sh BUILD_DIR [PREFIX_DIR]}
. "$(dirname "$0")/wine-env.sh" "$build"
if [ -n "${2:-}" ]; then export WINEPREFIX=$2; fi
if [ -f "$WINEPREFIX/.qv-ready" ]; then exit 0; fi
rm -rf "$WINEPREFIX"
echo "wine-prefix: creating $WINEPREFIX"
wineboot -u >/dev/null 2>&1
wineserver -w
# Without a window manager every window close waits otherwise; a crash exits with a backtrace.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-prefix: Wine could not create the prefix" >&2; exit 1
fi
touch "$WINEPREFIX/.qv-ready"
