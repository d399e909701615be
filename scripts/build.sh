#!/usr/bin/env bash
# Configures and builds one tree.  Usage: build.sh native|asan|mingw|fuzz
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?usage: build.sh native|asan|mingw|fuzz}
build="$root/build/$kind"
jobs=$(nproc)
case "$kind" in
  native) args=() ;;
  asan)   args=(-DQV_SANITIZE=ON) ;;
  fuzz)   args=(-DQV_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  mingw)  args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake") ;;
  *) echo "build.sh: unknown tree $kind" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$build" -G Ninja "${args[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
