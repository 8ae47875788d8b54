#!/usr/bin/env bash
# The program's command line, before any window: --help and --version answer and
# exit 0 without a display; a wrong option prints the usage line and exits 2.
# They speak the system's language (LC_ALL, LC_MESSAGES, LANG) or the one --lang names.
set -uo pipefail
game=$1
fail=0
locale=C.UTF-8
expect() {  # expect STATUS PATTERN STREAM ARGS...
  local want=$1 pattern=$2 stream=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u LC_ALL -u LC_MESSAGES LANG=$locale \
    HOME="$dir/home" XDG_DATA_HOME="$dir/data" "$game" "$@" >out.txt 2>err.txt </dev/null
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
expect 2 "^usage: tarvik" err.txt --lang xx
expect 0 "^  --lang ru|en " out.txt --help
locale=ru_RU.UTF-8
expect 0 "^использование: tarvik" out.txt --help
expect 2 "^tarvik: неизвестный ключ «--bogus»" err.txt --bogus
expect 0 "^usage: tarvik" out.txt --lang en --help
expect 2 "^tarvik: unknown option '--bogus'" err.txt --lang en --bogus
locale=de_DE.UTF-8
expect 0 "^usage: tarvik" out.txt --help
expect 0 "^использование: tarvik" out.txt --help --lang ru
# None of these reads or writes a file: no player's folder, nothing in the home.
written=$(find "$dir/home" -mindepth 1; [ -e "$dir/data" ] && echo "$dir/data")
[ -z "$written" ] || { echo "FAIL the command line wrote: $written"; fail=1; }
exit $fail
