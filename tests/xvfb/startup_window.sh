#!/usr/bin/env bash
# The start-up under Xvfb, with and without a window manager: the window shows,
# black and covering the screen, while the level file is still being read (a
# pipe here, which holds the game until it is written), and the menu follows
# once the file is in; a start-up message box comes up over that black window,
# not under it.
#   startup_window.sh GAME-BINARY GAME-FOLDER
set -uo pipefail
game=$(readlink -f "$1")
folder=$2
here=$(dirname "$(readlink -f "$0")")
. "$here/xvfb.sh"
xvfb_session
need_tools xdotool xwininfo import convert
[ -f "$folder/Levels.dat" ] || fail "no Levels.dat in $folder"
cp "$folder/Levels.dat" "$work/levels.bin"
# The player's folder and the data folder, both inside $work.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
mkdir -p "$HOME"

start_xvfb 1024x768x24 || exit 1

# The game window's id once it is mapped, or nothing within 10 s.
game_window() {
  local win=""
  for _ in $(seq 50); do
    win=$(xdotool search --onlyvisible --name '^Tarvik v1\.1$' 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    sleep 0.2
  done
  echo "$win"
}
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}
# The brightest value in a part of the screen (0: all black).
brightest() {
  import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -crop "$1" +repage -format '%[fx:maxima]' info:
}
# Pure lime pixels of the menu's record line anywhere on the screen.
menu_shown() {
  import -window root "$work/shot.png" 2>/dev/null
  [ "$(convert "$work/shot.png" -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' \
    -format '%[fx:round(mean*w*h)]' info:)" -gt 200 ]
}
# Waits up to 5 s for the game to end after SIGTERM.
end_game() {
  kill -TERM "$game_pid"
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$1: the game did not end within 5 s of SIGTERM"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$1: exit status $status after SIGTERM"
}

for wm in "no window manager" "a window manager"; do
  [ "$wm" = "a window manager" ] && start_wm

  # The level file is a pipe: the game waits for it with its window up.
  rm -rf "$work/game" && mkdir "$work/game"
  cp -r "$folder"/. "$work/game/"
  rm "$work/game/Levels.dat"
  mkfifo "$work/game/Levels.dat"
  (cd "$work/game" && exec "$game" >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  win=$(game_window)
  [ -n "$win" ] || fail "$wm: no game window while the level file is unread"
  sleep 0.5
  kill -0 "$game_pid" 2>/dev/null || fail "$wm: the game ended while it waited for the level file"
  [ "$(geometry "$win")" = "0 0 1024 768" ] || fail "$wm: window at x y w h = $(geometry "$win"), not the whole screen"
  # Xvfb's own backdrop is a grey weave: all black is the game's window, painted.
  [ "$(brightest 1024x768+0+0)" = "0" ] || fail "$wm: the waiting window is not black"
  echo "ok   $wm: a black window covers the screen before the level file is read"
  cat "$work/levels.bin" >"$work/game/Levels.dat"
  for _ in $(seq 50); do menu_shown && break; sleep 0.2; done
  menu_shown || fail "$wm: no menu once the level file was read"
  echo "ok   $wm: the menu follows the level file"
  end_game "$wm, the menu"

  # No level file: the message says so over the black window.
  rm -rf "$work/empty" && mkdir "$work/empty"
  (cd "$work/empty" && exec "$game" >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  win=$(game_window)
  [ -n "$win" ] || fail "$wm: no game window without a level file"
  # The box has the game's title too; it is the window that is not the game's.
  box=""
  for _ in $(seq 50); do
    box=$(xwininfo -root -tree 2>/dev/null | awk -v game="$(printf '0x%x' "$win")" '/"Tarvik v1\.1"/ && $1 != game {print $1}' | head -n1)
    [ -n "$box" ] && break
    sleep 0.2
  done
  [ -n "$box" ] || fail "$wm: no message box without a level file"
  sleep 0.5
  [ "$(geometry "$win")" = "0 0 1024 768" ] || fail "$wm: under the box the window is $(geometry "$win")"
  read -r bx by bw bh <<<"$(geometry "$box")"
  [ "${bw:-0}" -gt 0 ] && [ "${bh:-0}" -gt 0 ] || fail "$wm: the box has no size"
  # The box is drawn where it stands: it is not hidden under the game's window.
  [ "$(brightest "${bw}x${bh}+${bx}+${by}")" != "0" ] || fail "$wm: the box is hidden (all black at $bw x $bh + $bx + $by)"
  # And the window around it stays black.
  [ "$(brightest 100x768+0+0)" = "0" ] || fail "$wm: the window beside the box is not black"
  echo "ok   $wm: the missing level file's message stands over the black window"
  end_game "$wm, the message box"
done
