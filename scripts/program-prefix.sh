#!/usr/bin/env bash
# Prints the Wine prefix in which the program keeps its settings when started by
# scripts/run.sh: the user's own WINEPREFIX when one is set, otherwise a prefix of the
# program's own in the user's data folder. Never a build tree's prefix: those belong
# to the tests, which reset the settings they touch.
set -euo pipefail
if [ -n "${WINEPREFIX:-}" ]; then
  echo "$WINEPREFIX"
else
  echo "${XDG_DATA_HOME:-$HOME/.local/share}/quorvane-artificer/wineprefix"
fi
