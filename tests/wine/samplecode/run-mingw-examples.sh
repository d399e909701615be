#!/usr/bin/env bash
# The C/C++ example built by the mingw compiler and run under Wine: the text that
# reaches WinExec must be exactly the command line, for command lines holding ', ", \ and %.
# Usage: run-mingw-examples.sh SOURCE_ROOT WORK_FOLDER MINGW_CXX   (inside the Wine session)
set -euo pipefail
root=$1; work=$2; mingw=$3
rm -rf "$work"; mkdir -p "$work"
g++ -std=c++20 -I "$root/src" -I "$root/tests" -o "$work/writer" "$root/tests/wine/samplecode/WrapperWriter.cpp" \
    "$root"/src/workbench/model/samplecode/*.cpp "$root"/src/core/*.cpp
"$work/writer" "$work"
cd "$work"
count=0
for source in sample*.cpp; do
  n=${source#sample}; n=${n%.cpp}
  "$mingw" -std=c++20 -trigraphs -Wall -Wextra -Werror -static -o "sample$n.exe" "$source"
  wine "./sample$n.exe" "received$n"
  if ! cmp -s "expected$n" "received$n"; then
    echo "command line $n: WinExec received [$(cat "received$n")], expected [$(cat "expected$n")]"
    exit 1
  fi
  count=$((count + 1))
done
echo "$count examples built by mingw and run under Wine passed the command line unchanged"
