#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from its folder.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
. scripts/setup.sh
tarvik_install_packages "${TARVIK_PLAY_PACKAGES[@]}"

echo "play: building (Release) in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${TARVIK_PLAY_CMAKE_OPTIONS[@]}" >/dev/null
cmake --build build -j"$(tarvik_jobs)" --target tarvik

# The game reads Levels.dat, Rec.dat and Sound/ from its current directory.
cd build/game
echo "play: starting the game in $(pwd)"
exec ../tarvik
