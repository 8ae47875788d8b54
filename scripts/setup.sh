#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Tarvik need,
# and only those that are missing. Sourced by play.sh and test.sh; runs alone too.
set -euo pipefail

TARVIK_PACKAGES=(
  build-essential cmake pkg-config                              # the compiler and the build
  libsdl2-dev libsdl2-ttf-dev                                   # window, sound, text
  libgtest-dev libbenchmark-dev                                 # tests and benchmarks
  fonts-comfortaa fonts-dejavu-core                             # fonts that cover Russian
  python3 python3-pil python3-numpy                             # the sound and picture checks
  xvfb xdotool x11-utils x11-xkb-utils xkb-data imagemagick     # the end-to-end test, screenshots
  openbox                                                       # a window manager for the window-mode test
  clang libclang-rt-dev llvm                                    # fuzzing: libFuzzer, sanitizers, symbolizer
  desktop-file-utils appstream man-db xfonts-base               # the installed files' checks, message boxes under Xvfb
  dpkg-dev file lintian                                         # the Debian package and its check
  libpng-dev                                                    # levelview writes PNG pictures
)

tarvik_missing_packages() {
  local p
  for p in "${TARVIK_PACKAGES[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
      echo "$p"
    fi
  done
}

tarvik_install_packages() {
  local missing
  missing=$(tarvik_missing_packages | tr '\n' ' ')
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
