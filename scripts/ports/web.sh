#!/usr/bin/env bash
# The game for the browser, built with Debian's Emscripten: a static site
# (WEB-BUILD-DIR/site) that any static host serves, then checked in headless
# chromium (tests/web/page_checks.sh).
#
#   scripts/ports/web.sh NATIVE-BUILD-DIR [WEB-BUILD-DIR]
#
# NATIVE-BUILD-DIR is a Linux build of the same sources: its level compiler
# made the Levels.dat the page carries and writes the starting Rec.dat, and
# its game is what the browser one is compared with. WEB-BUILD-DIR defaults
# to build-web/. The libraries come from scripts/ports/libs.sh (cached). Needs
# the browser packages (scripts/setup.sh: tarvik_install_web_packages). With
# CHECKS=0 it only builds.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
native=$(realpath "${1:?usage: $0 NATIVE-BUILD-DIR [WEB-BUILD-DIR]}")
out=${2:-$root/build-web}
. "$root/scripts/setup.sh"
jobs=$(tarvik_jobs)
# Debian's emcc needs its acorn, which the Node on the path may not search.
export NODE_PATH=/usr/share/nodejs

for file in tarvik tools/levelc game/Levels.dat; do
  [ -e "$native/$file" ] || { echo "web: $native has no $file: build the Linux game first" >&2; exit 1; }
done

started=$SECONDS
prefix=$("$root/scripts/ports/libs.sh" wasm | tail -n1)
libraries=$((SECONDS - started))

emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
  -DTARVIK_NATIVE_GAME_DIR="$native/game" \
  -DTARVIK_LEVELC="$native/tools/levelc" -DTARVIK_WERROR=ON >/dev/null
cmake --build "$out" -j"$jobs"
echo "web: libraries $libraries s, the game and its page $((SECONDS - started - libraries)) s: $out/site"

[ "${CHECKS:-1}" = 0 ] || bash "$root/tests/web/page_checks.sh" "$out/site" "$native"
