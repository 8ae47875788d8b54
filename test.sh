#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs
# every test, cross-builds the Windows game and checks it under Wine, builds
# the browser game and checks it in headless chromium, then runs the tests again built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
. scripts/setup.sh
tarvik_install_packages
jobs=$(tarvik_jobs)
started=$(date +%s)

echo "== build/: Release, warnings are errors"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTARVIK_WERROR=ON -DTARVIK_TESTS=ON -DTARVIK_BENCH=ON
cmake --build build -j"$jobs"
echo "== tests"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== build-windows/: the game for Windows, its zip and installer, checked under Wine"
tarvik_install_windows_packages
scripts/ports/windows.sh build build-windows

echo "== build-web/: the game for the browser, checked in headless chromium"
tarvik_install_web_packages
scripts/ports/web.sh build build-web

echo "== build-asan/: AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIK_TESTS=ON -DTARVIK_SANITIZE=ON -DTARVIK_WERROR=ON -DTARVIK_BENCH=OFF
cmake --build build-asan -j"$jobs"
echo "== tests with sanitizers"
# Leaks inside the system's libraries (X11, D-Bus, audio) are theirs, not ours.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The proof of the game's own thirty levels (every solution at every speed,
# every reachable arrangement) is the same search over the same data as in
# build/: it ran there. Under the sanitizers it takes minutes (212 s on an
# idle 2-core machine, many times that on a slow one); the checker's code is
# run here by its tests on small levels.
(cd build-asan && ctest --output-on-failure -j"$jobs" -E '^LevelChecks\.TheGamesLevelsPassEveryCheck$')

echo "== all tests passed in $(( $(date +%s) - started )) s"
