#!/usr/bin/env bash
# SIGTERM and the window's close end the game under Xvfb whatever it shows:
# the start-up message box, a dialog, the pause, the ending, a replay.
#   every_state_ends.sh GAME-BINARY LEVELC SOUND-FOLDER
set -uo pipefail
game=$(realpath "$1")
levelc=$(realpath "$2")
sounds=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"
. "$here/../tapes/fixture.sh"

work=$(mktemp -d)
game_pid=""
# kill_tree PID: the game and what it started (a message box runs in a child).
kill_tree() {
  local child
  for child in $(pgrep -P "$1"); do kill_tree "$child"; done
  kill -9 "$1" 2>/dev/null
}
cleanup() {
  [ -n "$game_pid" ] && kill_tree "$game_pid"
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
  echo "FAIL: $*"
  echo "--- game's stderr:"
  cat "$work/err.txt" 2>/dev/null
  failed=1
}

make_fixture "$work/game" "$levelc" "$sounds" || { echo "FAIL: cannot make the game folder"; exit 1; }
mkdir "$work/empty"
start_xvfb 1024x768x24 || exit 1
export SDL_AUDIODRIVER=dummy

# The newest window of the game's title (the message box sets its name in a
# way xdotool's search does not read).
find_window() {
  xwininfo -root -tree 2>/dev/null | awk -v title="\"$game_title\"" '$0 ~ title {print $1}' | tail -n1
}

# start FOLDER ARGS...: starts the game and waits for a window of its title.
start() {
  local folder=$1
  shift
  (cd "$folder" && exec "$game" "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  win=""
  for _ in $(seq 150); do
    win=$(find_window)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || { fail "no window within 30 s ($*)"; kill_tree "$game_pid"; game_pid=""; return 1; }
  sleep 0.5
}

press() {
  xdotool key --delay 150 "$@"
  sleep 0.4
}

# ends STATE HOW: SIGTERM or the close of window $win; the game must be gone
# within 5 s, with status 0, and leave no window behind.
ends() {
  local state=$1 how=$2
  kill -0 "$game_pid" 2>/dev/null || { fail "$state: the game ended before the $how"; game_pid=""; return; }
  if [ "$how" = SIGTERM ]; then
    kill -TERM "$game_pid"
  else
    /usr/bin/python3 "$here/close_window.py" "$win"
  fi
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "$state: the game did not end within 5 s of the $how"
    kill_tree "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=""
    return
  fi
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$state: exit status $status after the $how"
  sleep 0.3
  [ -z "$(find_window)" ] || fail "$state: a window stays after the $how"
  echo "ok   $state: ends on the $how"
}

# The start-up box (no Levels.dat): the game window is not there yet, the
# box has its own close.
start "$work/empty" && ends "the start-up message box" SIGTERM

for how in SIGTERM close; do
  # The options dialog, from the menu.
  start "$work/game" && press Down Return && ends "the options dialog" "$how"
  # The pause, in a game.
  start "$work/game" && press Return && press p && ends "the pause" "$how"
  # The ending: both levels skipped.
  if start "$work/game"; then
    press Return
    xdotool keydown F1 keydown F3
    sleep 1.5
    xdotool keyup F3 keyup F1
    ends "the ending" "$how"
  fi
  # A replay at its own pace.
  start "$work/game" --replay "$here/../tapes/whole_game.tape" && ends "a replay" "$how"
done

exit $failed
