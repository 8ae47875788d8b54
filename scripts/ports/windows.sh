#!/usr/bin/env bash
# The game for Windows, cross-built on Debian: tarvik.exe, the portable zip
# and the installer, then checked under Wine (tests/windows/wine_checks.sh).
#
#   scripts/ports/windows.sh NATIVE-BUILD-DIR [WINDOWS-BUILD-DIR]
#
# NATIVE-BUILD-DIR is a Linux build of the same sources: its level compiler
# made the Levels.dat the Windows game ships and writes the starting Rec.dat,
# and its game is what the Windows one is compared with. WINDOWS-BUILD-DIR
# defaults to build-windows/. The libraries come from scripts/ports/libs.sh
# (cached).
# Needs the Windows packages (scripts/setup.sh: tarvik_install_windows_packages).
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
native=$(realpath "${1:?usage: $0 NATIVE-BUILD-DIR [WINDOWS-BUILD-DIR]}")
out=${2:-$root/build-windows}
. "$root/scripts/setup.sh"
jobs=$(tarvik_jobs)

for file in tarvik tools/levelc game/Levels.dat; do
  [ -e "$native/$file" ] || { echo "windows: $native has no $file: build the Linux game first" >&2; exit 1; }
done

started=$SECONDS
prefix=$("$root/scripts/ports/libs.sh" mingw64 | tail -n1)
libraries=$((SECONDS - started))

cmake -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DTARVIK_NATIVE_GAME_DIR="$native/game" \
  -DTARVIK_LEVELC="$native/tools/levelc" -DTARVIK_WERROR=ON >/dev/null
cmake --build "$out" -j"$jobs"
cmake --build "$out" --target windows_storage_tests -j"$jobs"
echo "windows: libraries $libraries s, the game and its packages $((SECONDS - started - libraries)) s"

bash "$root/tests/windows/wine_checks.sh" "$out" "$native/tarvik" "$native/tools/levelc" "$root/assets/Sound"
