#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer (ASan + UBSan) and runs each
# for a bounded time on a working copy of its seed corpus.
#
#   fuzz/run.sh [seconds per target] [target ...]      targets: levels record tape
#
# New inputs collect in build-fuzz/corpus/<target>/, crashes in
# build-fuzz/crashes/<target>/. Extra libFuzzer flags: FUZZ_FLAGS="-jobs=2".
# Undefined behaviour stops a run; to look past a known report, give UBSan a
# suppressions file: UBSAN_OPTIONS=halt_on_error=1:suppressions=known.supp
#
# FUZZ_SANITIZERS=undefined leaves AddressSanitizer out (build-fuzz-undefined/):
# many times the inputs a second where fresh memory is slow, and the bounds of
# the game's fixed arrays and of every vector are still checked.
set -eu

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-levels record tape}

root=$(cd "$(dirname "$0")/.." && pwd)
sanitizers=${FUZZ_SANITIZERS:-address,undefined}
build=$root/build-fuzz
[ "$sanitizers" = "address,undefined" ] || build=$root/build-fuzz-$(echo "$sanitizers" | tr , -)

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIK_FUZZ=ON -DTARVIK_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$sanitizers -fsanitize-coverage-ignorelist=$root/fuzz/coverage_ignore.txt -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers" >/dev/null
# The compiler does not list the coverage ignore list among an object's
# dependencies: when the list changes, everything is built again.
clean=""
cmp -s "$root/fuzz/coverage_ignore.txt" "$build/coverage_ignore.txt" || clean=--clean-first
for target in $targets; do
  cmake --build "$build" --target "fuzz_$target" -j2 $clean
  clean=""
done
cp "$root/fuzz/coverage_ignore.txt" "$build/coverage_ignore.txt"

for target in $targets; do
  corpus=$build/corpus/$target
  crashes=$build/crashes/$target
  mkdir -p "$corpus" "$crashes"
  cp -n "$root/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
  # A level input is a short script of edits and keys; a record input a whole
  # file; a tape up to a megabyte, so that counts of a million events come up,
  # and no single allocation nor input may go past what any tape may cost.
  limits=""
  case $target in
    levels) max_len=512 ;;
    tape) max_len=1048576; limits="-malloc_limit_mb=256 -timeout=10" ;;
    *) max_len=4096 ;;
  esac
  echo "== fuzz_$target for ${seconds}s"
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
  LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0} \
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" $limits -print_final_stats=1 \
    -artifact_prefix="$crashes/" ${FUZZ_FLAGS:-} "$corpus" 2>&1 | tee "$build/fuzz_$target.log" |
    grep -E "^(Done|stat::|INFO: seed corpus)|ERROR|SUMMARY|property broken" || true
  echo "crash files: $(find "$crashes" -type f | wc -l)"
done
