#!/usr/bin/env bash
# Installs the Debian packages that Tarvik needs, and only those that are
# missing. Sourced by play.sh (building and playing) and test.sh (testing as
# well); run alone it installs them all.
set -euo pipefail

# Building and playing.
TARVIK_PLAY_PACKAGES=(
  build-essential cmake pkg-config                              # the compiler and the build
  libsdl2-dev libsdl2-ttf-dev                                   # window, sound, text
  fonts-comfortaa fonts-dejavu-core                             # fonts that cover Russian
)

# Testing, the checks, the fuzzers and the tools that make the art.
TARVIK_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev                                 # tests and benchmarks
  python3 python3-pil python3-numpy                             # the sound and picture checks
  xvfb xdotool x11-utils x11-xkb-utils xkb-data imagemagick     # the end-to-end test, screenshots
  openbox                                                       # a window manager for the window-mode test
  clang libclang-rt-dev llvm                                    # fuzzing: libFuzzer, sanitizers, symbolizer
  desktop-file-utils appstream man-db xfonts-base               # the installed files' checks, message boxes under Xvfb
  dpkg-dev file lintian                                         # the Debian package and its check
  libpng-dev                                                    # levelview writes PNG pictures
  e2fsprogs                                                     # chattr: a folder that even root may not write
)

# Every group: what a full set-up installs.
TARVIK_PACKAGES=("${TARVIK_PLAY_PACKAGES[@]}" "${TARVIK_TEST_PACKAGES[@]}")

# The build the player's command makes, in a folder of its own: no tests, no
# benchmarks, so none of their libraries; every option named, so that nothing
# a developer cached there (warnings as errors, sanitizers) reaches it.
TARVIK_PLAY_BUILD_DIR=build-play
TARVIK_PLAY_CMAKE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release -DTARVIK_TESTS=OFF -DTARVIK_BENCH=OFF -DTARVIK_WERROR=OFF
  -DTARVIK_SANITIZE=OFF -DTARVIK_CORE_ONLY=OFF -DTARVIK_GAME_ONLY=OFF)

# The Windows and browser builds and their checks: only the test path needs
# them, never play.sh. The libraries these targets lack (SDL2, FreeType,
# SDL2_ttf) are built from Debian's source packages by scripts/ports/libs.sh.
TARVIK_WINDOWS_PACKAGES=(
  dpkg-dev util-linux                                           # dpkg-source unpacks and patches the sources; flock
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis     # the cross compiler, windres, the installer
  wine wine64 unzip                                             # running the build, opening its zip
)
TARVIK_WEB_PACKAGES=(
  dpkg-dev util-linux                                           # dpkg-source unpacks and patches the sources; flock
  emscripten                                                    # the compiler
  chromium nodejs                                               # the page under test, its driver
)
TARVIK_PORT_PACKAGES=("${TARVIK_WINDOWS_PACKAGES[@]}" "${TARVIK_WEB_PACKAGES[@]}")

# tarvik_missing_packages PACKAGE...: those of them that are not installed.
tarvik_missing_packages() {
  local p
  for p in "$@"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
      echo "$p"
    fi
  done
}

# tarvik_as_root WHAT-TO-RUN: prints what runs a command as root here: nothing
# for root, "sudo" for anyone else. Without sudo it says to run WHAT-TO-RUN
# as root and fails.
tarvik_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    return 0
  elif command -v sudo >/dev/null; then
    echo sudo
  else
    printf 'setup: neither root nor sudo is here; as root, run\n  %s\nthen this again\n' "$1" >&2
    return 1
  fi
}

# tarvik_install_packages [PACKAGE...]: installs those that are missing, all
# of TARVIK_PACKAGES when none are named.
tarvik_install_packages() {
  local missing sudo
  [ "$#" -gt 0 ] || set -- "${TARVIK_PACKAGES[@]}"
  missing=$(tarvik_missing_packages "$@" | tr '\n' ' ')
  missing=${missing% }
  if [ -z "$missing" ]; then
    echo "setup: all packages present"
    return 0
  fi
  echo "setup: missing packages: $missing"
  sudo=$(tarvik_as_root "apt-get update && apt-get install -y --no-install-recommends $missing") || return 1
  echo "setup: installing them${sudo:+ with sudo}"
  ${sudo:+"$sudo"} env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  ${sudo:+"$sudo"} env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# Adds deb-src entries for every archive apt already uses, so that
# `apt-get source` finds the sources of the binaries installed here.
tarvik_enable_deb_src() {
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    return 0
  fi
  local sudo
  sudo=$(tarvik_as_root "$(readlink -f "${BASH_SOURCE[0]}") ports") || return 1
  local f text="" lines=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    # Each deb822 stanza whose Types has "deb", again as "deb-src".
    text+=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:([^\n]*[ \t])?deb([ \t\n]|$)/ {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f")
    text+=$'\n\n'
  done
  # One-line entries: "deb [options] URI suite components". An archive and
  # suite that a deb822 stanza above already gives is left out: apt refuses
  # two entries of one archive whose options (Signed-By) differ.
  local line uri suite
  while read -r line; do
    read -r uri suite _ <<<"$(sed 's/^deb-src[[:space:]]*\(\[[^]]*\][[:space:]]*\)\{0,1\}//' <<<"$line")"
    [ -n "$suite" ] || continue
    if grep -qE "^URIs:.*[[:space:]]${uri%/}/?([[:space:]]|$)" <<<"$text" &&
      grep -qE "^Suites:.*[[:space:]]$suite([[:space:]]|$)" <<<"$text"; then
      continue
    fi
    lines+="$line"$'\n'
  done < <(for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done)
  if [ -n "${text//[[:space:]]/}" ]; then
    printf '%s\n' "$text" | ${sudo:+"$sudo"} tee /etc/apt/sources.list.d/tarvik-deb-src.sources >/dev/null
  fi
  if [ -n "${lines//[[:space:]]/}" ]; then
    printf '%s\n' "$lines" | ${sudo:+"$sudo"} tee /etc/apt/sources.list.d/tarvik-deb-src.list >/dev/null
  fi
  echo "setup: added deb-src entries for the archives in use"
  ${sudo:+"$sudo"} env DEBIAN_FRONTEND=noninteractive apt-get update -q
}

# The Windows and browser builds: their packages and the sources of the
# libraries scripts/ports/libs.sh builds.
tarvik_install_port_packages() {
  tarvik_install_packages "${TARVIK_PORT_PACKAGES[@]}"
  tarvik_enable_deb_src
}

# The Windows build alone.
tarvik_install_windows_packages() {
  tarvik_install_packages "${TARVIK_WINDOWS_PACKAGES[@]}"
  tarvik_enable_deb_src
}

# The browser build alone.
tarvik_install_web_packages() {
  tarvik_install_packages "${TARVIK_WEB_PACKAGES[@]}"
  tarvik_enable_deb_src
}

# The number of parallel jobs: two at most, the machine is shared.
tarvik_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 1)
  [ "$n" -gt 2 ] && n=2
  echo "$n"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  tarvik_install_packages
  if [ "${1:-}" = ports ]; then
    tarvik_install_port_packages
  fi
fi
