#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from its folder.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
. scripts/setup.sh
tarvik_install_packages "${TARVIK_PLAY_PACKAGES[@]}"

# A build folder of its own: ./test.sh's build/ keeps its warnings as errors.
echo "play: building (Release) in $TARVIK_PLAY_BUILD_DIR/"
cmake -S . -B "$TARVIK_PLAY_BUILD_DIR" "${TARVIK_PLAY_CMAKE_OPTIONS[@]}" >/dev/null
cmake --build "$TARVIK_PLAY_BUILD_DIR" -j"$(tarvik_jobs)" --target tarvik

# The game reads Levels.dat, Rec.dat and Sound/ from its current directory.
cd "$TARVIK_PLAY_BUILD_DIR/game"
echo "play: starting the game in $(pwd)"
exec ../tarvik
