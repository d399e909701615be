#!/usr/bin/env bash
# Prints the Wine prefix in which the program keeps its settings when started by
# scripts/run.sh: the user's own WINEPREFIX when one is set (made absolute), otherwise a
# prefix of the program's own in the user's data folder. Never a build tree's prefix:
# those belong to the tests, which reset the settings they touch. A WINEPREFIX inside
# this checkout's build folder, however it is spelt (relative, through a symlink), is
# refused.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
  echo "${XDG_DATA_HOME:-$HOME/.local/share}/quorvane-artificer/wineprefix"
  exit 0
fi
case "$WINEPREFIX" in
  /*) prefix=$WINEPREFIX ;;
  *) prefix=$PWD/$WINEPREFIX ;;
esac
builds=$(cd "$(dirname "$0")/.." && pwd -P)/build
resolved=$(realpath -m "$prefix")
case "$resolved/" in
  "$builds"/*)
    echo "program-prefix: WINEPREFIX=$WINEPREFIX lies in the build folder $builds, whose Wine prefixes" \
         "belong to the tests; unset WINEPREFIX or name a prefix of your own" >&2
    exit 1 ;;
esac
echo "$prefix"
