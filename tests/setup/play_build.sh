#!/usr/bin/env bash
# The player's build, configured the way play.sh does it, on a machine that
# lacks the test packages (GoogleTest, Google Benchmark, libpng): it must not
# need them.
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
if ! "$cmake" -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release "${TARVIK_PLAY_CMAKE_OPTIONS[@]}" \
    "${missing[@]}" >"$work/log" 2>&1; then
  cat "$work/log"
  echo "FAIL the player's build needs a test package"
  exit 1
fi
"$cmake" --build "$work/build" --target help | grep -x '\.\.\. tarvik' >/dev/null \
  || { echo "FAIL the player's build has no target tarvik"; exit 1; }
echo "ok   the player's build configures without GoogleTest, Google Benchmark and libpng"
