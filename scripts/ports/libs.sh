#!/usr/bin/env bash
# Builds the libraries a port of the game needs that Debian ships no build of
# for the target (SDL2, FreeType, SDL2_ttf), from Debian's own source packages
# with Debian's patches, and installs them into a cache outside the source
# tree. For the browser, SDL2 and SDL2_ttf are compiled file by file with
# SDL's own Emscripten configuration header (as Emscripten's SDL port does):
# their CMake configure runs hundreds of checks, each a slow emcc link. The prefix is named by the target, the package versions and a hash of
# everything that shapes the build, so a second run finds it and does nothing.
#
#   scripts/ports/libs.sh mingw64|wasm
#
# Prints the prefix as the last line. The cache is $TARVIK_PORTS_CACHE, or
# ${XDG_CACHE_HOME:-~/.cache}/tarvik-ports. Needs the port packages and the
# deb-src entries of scripts/setup.sh (tarvik_install_port_packages).
set -euo pipefail

target=${1:-}
root=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
cache=${TARVIK_PORTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvik-ports}
# shellcheck source=../setup.sh
. "$root/scripts/setup.sh"
jobs=$(tarvik_jobs)

say() { echo "ports($target): $*" >&2; }

# Every library: static, optimised, no position-independent code.
common=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

# SDL: the game needs video, render, events, audio, timers, joysticks and
# game controllers, files, the player's folder, the locale and URLs. The rest
# only costs build time.
sdl_common=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_CCACHE=OFF
  -DSDL2_DISABLE_UNINSTALL=ON -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HAPTIC=OFF
  -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF -DSDL_OPENGL=OFF -DSDL_VULKAN=OFF)

# FreeType reads the two TrueType fonts: no compressed fonts, no PNG glyphs, no shaping.
freetype_flags=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)

ttf_flags=(-DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON)

case $target in
  mingw64)
    configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake")
    toolchain_text=$(cat "$root/cmake/mingw-w64.cmake")
    # sed reads to the end: head would close the pipe early, and a compiler
    # that is still writing dies of it under pipefail.
    compiler=$(x86_64-w64-mingw32-g++-posix --version | sed -n 1p)
    # The game draws into the window's own pixels (SdlScreen asks for a
    # renderer only where Linux shows a GPU), which SDL puts on the screen
    # with GDI; its Direct3D renderer is built all the same, for SDL's render
    # API. Pads come through XInput and DirectInput, sound through WASAPI.
    sdl_flags=("${sdl_common[@]}" -DSDL_OPENGLES=OFF -DSDL_DIRECTX=ON -DSDL_XINPUT=ON
      -DSDL_WASAPI=ON -DSDL_RENDER_D3D=ON)
    ;;
  wasm)
    # Debian's emcc needs its acorn, which the Node on the path may not search.
    export NODE_PATH=/usr/share/nodejs
    configure=(emcmake cmake)
    toolchain_text=$(cat /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
    compiler=$(emcc --version | sed -n 1p)
    # One thread, and what include/SDL_config_emscripten.h enables, from these
    # folders of src/. The game draws into the window's own pixels, which SDL
    # puts on the page's canvas through its 2D context, never WebGL; the
    # software and OpenGL ES 2 renderers are compiled only because SDL's
    # render API, which that header enables, lists them.
    sdl_flags=(. atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file
      filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten libm loadso/dlopen
      locale locale/emscripten misc misc/emscripten power power/emscripten render render/software
      render/opengles2 sensor sensor/dummy stdlib thread thread/generic timer timer/unix video
      video/emscripten video/dummy video/yuv2rgb)
    web_cflags=(-O2 -DNDEBUG -w)
    ;;
  *)
    echo "usage: $0 mingw64|wasm" >&2
    exit 2
    ;;
esac

# The versions of the source packages the archive offers (the highest of
# each), in one look-up: apt-cache reads the whole index every time.
declare -A version
while read -r pkg ver; do
  version[$pkg]=$ver
done < <(apt-cache madison libsdl2 freetype libsdl2-ttf |
  awk -F'|' '$3 ~ /Sources/ { gsub(/ /, "", $1); gsub(/ /, "", $2); print $1, $2 }' | sort -V)
for pkg in libsdl2 freetype libsdl2-ttf; do
  if [ -z "${version[$pkg]:-}" ]; then
    echo "ports: no source package $pkg; are the deb-src entries there (scripts/setup.sh ports)?" >&2
    exit 1
  fi
done

recipe=$(printf '%s\n' "$target" "$compiler" "$toolchain_text" "${common[*]}" "${sdl_flags[*]}" ${web_cflags:+"${web_cflags[*]}"} \
  "${freetype_flags[*]}" "${ttf_flags[*]}" "${version[@]}")
hash=$(printf '%s' "$recipe" | sha256sum | cut -c1-12)
prefix="$cache/$target-sdl2_${version[libsdl2]}-freetype_${version[freetype]}-ttf_${version[libsdl2-ttf]}-$hash"

mkdir -p "$cache"
# One build of a prefix at a time; a second caller waits and then finds it.
exec 9>"$cache/.lock-$target"
flock 9

if [ -e "$prefix/.complete" ]; then
  say "cached: $prefix"
  echo "$prefix"
  exit 0
fi
rm -rf "$prefix"

# Debian's source package, unpacked and patched once per version.
unpack() {
  local pkg=$1 ver=$2
  local dir="$cache/src/${pkg}_$ver"
  if [ ! -e "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir/dl"
    local sandbox=()
    [ "$(id -u)" -ne 0 ] || sandbox=(-o APT::Sandbox::User=root)
    (cd "$dir/dl" && apt-get source -q --download-only "${sandbox[@]}" "$pkg=$ver" >&2)
    (cd "$dir" && dpkg-source -x dl/*.dsc tree >&2)
    rm -rf "$dir/dl"
    touch "$dir/.unpacked"
  fi
  echo "$dir/tree"
}

# build NAME SOURCE FLAGS...: configure, build and install one library, timed.
timings=()
build() {
  local name=$1 src=$2
  shift 2
  local dir="$cache/build/$target-$hash/$name" start=$SECONDS
  rm -rf "$dir"
  mkdir -p "$dir"
  say "building $name"
  "${configure[@]}" -S "$src" -B "$dir" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" "${common[@]}" "$@" >"$dir.log" 2>&1 ||
    { tail -n 40 "$dir.log" >&2; return 1; }
  cmake --build "$dir" -j"$jobs" >>"$dir.log" 2>&1 || { tail -n 40 "$dir.log" >&2; return 1; }
  cmake --install "$dir" >>"$dir.log" 2>&1 || { tail -n 40 "$dir.log" >&2; return 1; }
  rm -rf "$dir" "$dir.log"
  timings+=("$name $((SECONDS - start)) s")
  say "$name built in $((SECONDS - start)) s"
}

# compile_each NAME OBJECT-DIR FLAGS... -- SOURCES...: emcc every source into
# one static library, lib/libNAME.a of the prefix, both cores at a time.
compile_each() {
  local name=$1 objects=$2 start=$SECONDS
  shift 2
  local flags=()
  while [ "$1" != -- ]; do flags+=("$1"); shift; done
  shift
  say "building $name"
  rm -rf "$objects"
  mkdir -p "$objects" "$prefix/lib"
  printf '%s\n' "$@" | xargs -P"$jobs" -I{} sh -c 'src=$0 out=$1; shift; emcc "$@" -c "$src" -o "$out/$(echo "$src" | tr / _).o"' {} "$objects" \
    "${flags[@]}" || return 1
  emar rcs "$prefix/lib/lib$name.a" "$objects"/*.o
  rm -rf "$objects"
  timings+=("$name $((SECONDS - start)) s")
  say "$name built in $((SECONDS - start)) s"
}

started=$SECONDS
sdl_src=$(unpack libsdl2 "${version[libsdl2]}")
freetype_src=$(unpack freetype "${version[freetype]}")
ttf_src=$(unpack libsdl2-ttf "${version[libsdl2-ttf]}")
say "sources ready in $((SECONDS - started)) s"

if [ "$target" = wasm ]; then
  build freetype "$freetype_src" "${freetype_flags[@]}"
  mkdir -p "$prefix/include/SDL2"
  cp "$sdl_src"/include/*.h "$prefix/include/SDL2/"
  cp "$ttf_src/SDL_ttf.h" "$prefix/include/SDL2/"
  sources=()
  for folder in "${sdl_flags[@]}"; do sources+=("$sdl_src/src/$folder"/*.c); done
  compile_each SDL2 "$cache/build/$target-$hash/sdl2" "${web_cflags[@]}" -I"$sdl_src/include" -- "${sources[@]}"
  compile_each SDL2_ttf "$cache/build/$target-$hash/sdl2_ttf" "${web_cflags[@]}" -I"$prefix/include/SDL2" \
    -I"$prefix/include/freetype2" -- "$ttf_src/SDL_ttf.c"
else
  build sdl2 "$sdl_src" "${sdl_flags[@]}"
  build freetype "$freetype_src" "${freetype_flags[@]}"
  # SDL2_ttf finds FreeType through CMake's own module.
  build sdl2_ttf "$ttf_src" "${ttf_flags[@]}" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIR_ft2build="$prefix/include/freetype2" \
    -DFREETYPE_INCLUDE_DIR_freetype2="$prefix/include/freetype2"
fi
rmdir "$cache/build/$target-$hash" 2>/dev/null || true
# What a package of the game carries: each library's licence as the source
# package it was built from states it.
mkdir -p "$prefix/share/licenses/debian"
cp "$sdl_src/debian/copyright" "$prefix/share/licenses/debian/SDL2.txt"
cp "$ttf_src/debian/copyright" "$prefix/share/licenses/debian/SDL2_ttf.txt"
cp "$freetype_src/debian/copyright" "$prefix/share/licenses/debian/FreeType.txt"

printf '%s\n' "$recipe" >"$prefix/recipe.txt"
printf '%s\n' "${timings[@]}" "total $((SECONDS - started)) s" >"$prefix/build-times.txt"
touch "$prefix/.complete"
say "done in $((SECONDS - started)) s: $prefix"
echo "$prefix"
