#!/usr/bin/env bash
# The player's build, configured the way play.sh does it, on a machine that
# lacks the test packages (GoogleTest, Google Benchmark, libpng): it must not
# need them, and whatever a test build cached in its folder before (warnings
# as errors, sanitizers, tests, another build type) it builds without.
#   play_build.sh SOURCE-DIR CMAKE
set -uo pipefail
source=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=/dev/null
. "$source/scripts/setup.sh"
missing=()
for package in GTest benchmark PNG; do missing+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON"); done
failed=0

# configure FOLDER: the player's configuration of FOLDER; fails when it needs a test package.
configure() {
  if ! "$cmake" -S "$source" -B "$1" "${TARVIK_PLAY_CMAKE_OPTIONS[@]}" "${missing[@]}" >"$work/log" 2>&1; then
    cat "$work/log"
    echo "FAIL the player's build needs a test package"
    exit 1
  fi
}

configure "$work/fresh"
"$cmake" --build "$work/fresh" --target help | grep -x '\.\.\. tarvik' >/dev/null \
  || { echo "FAIL the player's build has no target tarvik"; exit 1; }
echo "ok   the player's build configures without GoogleTest, Google Benchmark and libpng"

# A folder whose cache holds ./test.sh's and the sanitizer build's options.
mkdir "$work/cached"
printf '%s\n' TARVIK_WERROR:BOOL=ON TARVIK_SANITIZE:BOOL=ON TARVIK_TESTS:BOOL=ON TARVIK_BENCH:BOOL=ON \
  CMAKE_BUILD_TYPE:STRING=RelWithDebInfo >"$work/cached/CMakeCache.txt"
configure "$work/cached"
flags=$(cat "$work/cached/CMakeFiles/tarvik.dir/flags.make" "$work/cached/CMakeFiles/tarvik.dir/link.txt")
for flag in -Werror -fsanitize; do
  if grep -q -- "$flag" <<<"$flags"; then
    echo "FAIL the player's build keeps $flag from the cache"; failed=1
  fi
done
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$work/cached/CMakeCache.txt" ||
  { echo "FAIL the player's build keeps the cached build type"; failed=1; }
[ "$failed" = 1 ] || echo "ok   the player's build sets every option itself: no -Werror, no sanitizers, Release"
exit $failed
