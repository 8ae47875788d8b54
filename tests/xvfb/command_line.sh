#!/usr/bin/env bash
# The program's command line, before any window: --help and --version answer and
# exit 0 without a display; a wrong option prints the usage line and exits 2.
set -uo pipefail
game=$1
fail=0
expect() {  # expect STATUS PATTERN STREAM ARGS...
  local want=$1 pattern=$2 stream=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$dir/home" XDG_DATA_HOME="$dir/data" "$game" "$@" \
    >out.txt 2>err.txt </dev/null
  local status=$?
  if [ "$status" -ne "$want" ]; then
    echo "FAIL '$*': exit status $status, expected $want"; cat out.txt err.txt; fail=1
  elif ! grep -q -- "$pattern" "$stream"; then
    echo "FAIL '$*': $stream lacks '$pattern':"; cat "$stream"; fail=1
  else
    echo "ok   '$*': status $status"
  fi
}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/home" "$dir/here"
cd "$dir/here"
expect 0 "^usage: tarvik" out.txt --help
expect 0 "^Tarvik [0-9]" out.txt --version
expect 2 "^usage: tarvik" err.txt --bogus
expect 2 "^usage: tarvik" err.txt --scale 0
expect 2 "^usage: tarvik" err.txt --fast
# None of these reads or writes a file: no player's folder, nothing in the home.
written=$(find "$dir/home" -mindepth 1; [ -e "$dir/data" ] && echo "$dir/data")
[ -z "$written" ] || { echo "FAIL the command line wrote: $written"; fail=1; }
exit $fail
