#!/usr/bin/env bash
# Without a display the game says so on stderr and exits non-zero; it never crashes.
# (In English: the test looks for the word.)
set -uo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Started outside a game folder, the game sets up the player's folder first:
# a scratch home keeps the real one out of it.
mkdir "$dir/home" "$dir/elsewhere"
cd "$dir/elsewhere"
fail=0
check() {  # check NAME ENV-ARGS...
  local name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$dir/home" XDG_DATA_HOME="$dir/data" "$@" "$game" \
    --lang en >out.txt 2>err.txt </dev/null
  local status=$?
  if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
    echo "FAIL $name: exit status $status"; fail=1
  elif ! grep -qi "display" err.txt; then
    echo "FAIL $name: no word about the display on stderr:"; cat err.txt; fail=1
  else
    echo "ok   $name: status $status: $(head -n1 err.txt)"
  fi
}
check "no DISPLAY"
check "a display nobody serves" DISPLAY=:4321
exit $fail
