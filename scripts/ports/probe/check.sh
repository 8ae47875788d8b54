#!/usr/bin/env bash
# Proves a port's libraries with the probe: builds them (or finds them in the
# cache), builds the probe natively and for the target, runs both (the
# Windows one under Wine on Xvfb, the browser one in headless chromium),
# presses a key, and wants the target's window to show the same pixels as the
# native one before and after the key.
#   scripts/ports/probe/check.sh mingw64|wasm [WORK_DIR]
set -euo pipefail
target=${1:-}
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
root=$(cd "$here/../../.." && pwd)
work=$(mkdir -p "${2:-$root/build-probe}" && cd "${2:-$root/build-probe}" && pwd)
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
case $target in mingw64|wasm) ;; *) echo "usage: $0 mingw64|wasm [WORK_DIR]" >&2; exit 2 ;; esac

prefix=$("$root/scripts/ports/libs.sh" "$target" | tail -n1)

echo "== the probe on Linux (the reference)"
cmake -S "$here" -B "$work/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/native" >/dev/null
"$here/window.sh" "$work/native/shots" "$work/native/probe" "$font"

echo "== the probe for $target"
case $target in
  mingw64)
    cmake -S "$here" -B "$work/mingw64" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/mingw64" >/dev/null
    cp "$font" "$work/mingw64/DejaVuSans.ttf"
    # A Wine of its own: no other run's settings, no prompts for Mono or Gecko.
    export WINEPREFIX="$work/mingw64/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    (cd "$work/mingw64" && "$here/window.sh" "$work/mingw64/shots" wine probe.exe DejaVuSans.ttf)
    ;;
  wasm)
    export NODE_PATH=/usr/share/nodejs
    # Emscripten's sysroot has an SDL2 config of its own (its download-only
    # port) and its toolchain searches only the sysroot: name ours.
    emcmake cmake -S "$here" -B "$work/wasm" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
      -DSDL2_ttf_DIR="$prefix/lib/cmake/SDL2_ttf" -DPROBE_FONT="$font" >/dev/null
    cmake --build "$work/wasm" >/dev/null
    node "$root/web/checks/probe.mjs" "$work/wasm" "$work/wasm/shots"
    ;;
esac

shots="$work/$target/shots"
"$here/same_pixels.py" "$work/native/shots/start.png" "$shots/start.png"
"$here/same_pixels.py" "$work/native/shots/key.png" "$shots/key.png"
if "$here/same_pixels.py" "$shots/start.png" "$shots/key.png" >/dev/null; then
  echo "the key changed nothing on $target" >&2
  exit 1
fi
echo "== $target: the probe's window matches Linux before and after a key"
