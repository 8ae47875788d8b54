#!/usr/bin/env bash
# The program's command line, before any window: --help and --version answer and
# exit 0 without a display; a wrong option prints the usage line and exits 2.
set -uo pipefail
game=$1
fail=0
expect() {  # expect STATUS PATTERN STREAM ARGS...
  local want=$1 pattern=$2 stream=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" "$@" >out.txt 2>err.txt </dev/null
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
cd "$dir"
expect 0 "^usage: tarvik" out.txt --help
expect 0 "^Tarvik [0-9]" out.txt --version
expect 2 "^usage: tarvik" err.txt --bogus
expect 2 "^usage: tarvik" err.txt --scale 0
expect 2 "^usage: tarvik" err.txt --fast
exit $fail
