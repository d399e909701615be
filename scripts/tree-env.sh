# Sourced: the private Wine environment of the build tree that holds a Windows program.
# Usage: . tree-env.sh CALLER PROGRAM   (CALLER names the script in its messages)
# Sets qv_tree to the build tree; exits 2 when the program lies in none or its tree has
# no Wine prefix yet.
qv_caller=$1
qv_tree=$(cd "$(dirname "$2")" && pwd)
while [ "$qv_tree" != / ] && [ ! -f "$qv_tree/CMakeCache.txt" ]; do qv_tree=$(dirname "$qv_tree"); done
if [ ! -f "$qv_tree/CMakeCache.txt" ]; then
  echo "$qv_caller: $2 is not inside a build tree" >&2; exit 2
fi
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$qv_tree"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "$qv_caller: no Wine prefix at $WINEPREFIX (run scripts/wine-prefix.sh $qv_tree)" >&2; exit 2
fi
unset qv_caller
