#!/usr/bin/env bash
# Inside one X display: keeps one wineserver alive for the whole command, then stops it.
# Usage: wine-session.sh BUILD_DIR COMMAND...
set -euo pipefail
build=$1; shift
. "$(dirname "$0")/wine-env.sh" "$build"
wineserver -w || true
wineserver -p
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
if ! wine cmd /c exit; then
  echo "wine-session: Wine cannot run programs here" >&2; exit 1
fi
"$@"
