#!/usr/bin/env bash
# Sets up, builds and runs every test: native (plain and under sanitizers), then the
# Windows build under Wine in Xvfb.  Fails, never skips, when Wine or Xvfb cannot run.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh || { echo "test: set-up failed"; exit 1; }

status=0
passed=0; failed=0
count() {  # adds the counts of a ctest log to the totals
  local line
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$1" | tail -n1)
  if [ -z "$line" ]; then failed=$((failed + 1)); return; fi
  local f=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')
  local t=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/')
  passed=$((passed + t - f)); failed=$((failed + f))
}
run_tree() {  # run_tree KIND [wrapper...]
  local kind=$1; shift
  local start=$(date +%s)
  echo "=== build $kind"
  if ! bash scripts/build.sh "$kind"; then echo "test: build $kind failed"; status=1; failed=$((failed + 1)); return; fi
  echo "=== test $kind (built in $(( $(date +%s) - start )) s)"
  local log="$root/build/$kind/ctest.log"
  "$@" ctest --test-dir "build/$kind" --output-on-failure -j "$(nproc)" -LE benchmark 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  count "$log"
  echo "=== $kind done in $(( $(date +%s) - start )) s"
}

run_tree native
run_tree asan
run_tree fuzz

bash scripts/build.sh mingw || { echo "test: build mingw failed"; exit 1; }
bash scripts/wine-prefix.sh build/mingw || { echo "test: no Wine prefix"; exit 1; }
command -v xvfb-run >/dev/null || { echo "test: xvfb-run missing"; exit 1; }
run_tree mingw xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/wine-session.sh build/mingw

echo "Total: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || status=1
exit $status
