#!/usr/bin/env bash
# The program started by scripts/run.sh never shares a build tree's Wine prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

own=$(env -u WINEPREFIX -u XDG_DATA_HOME HOME="$home" bash "$root/scripts/program-prefix.sh")
[ "$own" = "$home/.local/share/quorvane-artificer/wineprefix" ] || fail "own prefix is $own"
test_prefix=$(. "$root/scripts/wine-env.sh" "$home" && echo "$WINEPREFIX")
[ "$own" != "$test_prefix" ] || fail "the program shares the tests' prefix $test_prefix"
case "$own" in "$root"/*) fail "the program's prefix $own lies in the source tree" ;; esac

data=$(env -u WINEPREFIX HOME="$home" XDG_DATA_HOME="$home/data" bash "$root/scripts/program-prefix.sh")
[ "$data" = "$home/data/quorvane-artificer/wineprefix" ] || fail "XDG_DATA_HOME ignored: $data"

users=$(WINEPREFIX="$home/mine" bash "$root/scripts/program-prefix.sh")
[ "$users" = "$home/mine" ] || fail "the user's WINEPREFIX ignored: $users"

# A build tree's prefix is refused, however it is named, with a message that says why.
ln -s "$root" "$home/checkout"
mkdir -p "$home/cwd"
refused() {  # description, directory to start from, WINEPREFIX
  local out status=0
  out=$(cd "$2" && WINEPREFIX="$3" bash "$root/scripts/program-prefix.sh" 2>&1) || status=$?
  [ "$status" -ne 0 ] || fail "$1 accepted: $out"
  case "$out" in *"belong to the tests"*) ;; *) fail "$1 refused without saying why: $out" ;; esac
}
refused "the build tree's prefix" "$home/cwd" "$root/build/mingw/wineprefix"
refused "another build tree's prefix" "$home/cwd" "$root/build/asan/wineprefix/"
refused "a folder inside a build tree's prefix" "$home/cwd" "$root/build/mingw/wineprefix/drive_c"
refused "a prefix named through a symlink" "$home/cwd" "$home/checkout/build/mingw/wineprefix"
refused "a relative prefix" "$root/scripts" "../build/mingw/wineprefix"
refused "a prefix named with dot-dot" "$home/cwd" "$root/scripts/../build/native/wineprefix"
# Any other prefix is the user's, made absolute since run.sh starts the program elsewhere.
rel=$(cd "$home" && WINEPREFIX=mine bash "$root/scripts/program-prefix.sh")
[ "$rel" = "$home/mine" ] || fail "a relative WINEPREFIX is not made absolute: $rel"

grep -q 'program-prefix.sh' "$root/scripts/run.sh" || fail "run.sh does not take its prefix from program-prefix.sh"
! grep -q 'wine-env.sh\|wine-prefix.sh' "$root/scripts/run.sh" || fail "run.sh uses a build tree's prefix"
echo "program prefix: ok"
