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
)

# Every group: what a full set-up installs.
TARVIK_PACKAGES=("${TARVIK_PLAY_PACKAGES[@]}" "${TARVIK_TEST_PACKAGES[@]}")

# The build the player's command makes: no tests, no benchmarks, so none of
# their libraries.
TARVIK_PLAY_CMAKE_OPTIONS=(-DTARVIK_TESTS=OFF -DTARVIK_BENCH=OFF)

# tarvik_missing_packages PACKAGE...: those of them that are not installed.
tarvik_missing_packages() {
  local p
  for p in "$@"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
      echo "$p"
    fi
  done
}

# tarvik_install_packages [PACKAGE...]: installs those that are missing, all
# of TARVIK_PACKAGES when none are named.
tarvik_install_packages() {
  local missing
  [ "$#" -gt 0 ] || set -- "${TARVIK_PACKAGES[@]}"
  missing=$(tarvik_missing_packages "$@" | tr '\n' ' ')
  if [ -z "${missing// /}" ]; then
    echo "setup: all packages present"
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "setup: missing packages: $missing; run as root or install sudo" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "setup: installing $missing"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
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
fi
