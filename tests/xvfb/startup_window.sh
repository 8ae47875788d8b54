#!/usr/bin/env bash
# The start-up under Xvfb, with and without a window manager: the window shows,
# black and covering the screen, while the level file is still being read (a
# pipe here, which holds the game until it is written), and the menu follows
# once the file is in; a start-up message box comes up over that black window,
# not under it.
#   startup_window.sh GAME-BINARY GAME-FOLDER
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/xvfb.sh"
game_session "$1" "$2"
need_tools xdotool xwininfo import convert
[ -f "$work/game/Levels.dat" ] || fail "no Levels.dat in $2"
cp -r "$work/game" "$work/built"
# The player's folder and the data folder, both inside $work.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
mkdir -p "$HOME"

start_xvfb 1024x768x24 || exit 1

# The game window's id once it is mapped, or nothing within 10 s.
mapped_window() {
  local win=""
  for _ in $(seq 50); do
    win=$(game_window --onlyvisible)
    [ -n "$win" ] && break
    sleep 0.2
  done
  echo "$win"
}
# The brightest value in a part of the screen (0: all black).
brightest() {
  import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -crop "$1" +repage -format '%[fx:maxima]' info:
}
# The menu's record line somewhere on the screen.
menu_shown() { [ "$(lime_pixels)" -gt 200 ]; }

for wm in "no window manager" "a window manager"; do
  [ "$wm" = "a window manager" ] && start_wm

  # The level file is a pipe: the game waits for it with its window up.
  rm -rf "$work/game" && cp -r "$work/built" "$work/game"
  rm "$work/game/Levels.dat"
  mkfifo "$work/game/Levels.dat"
  (cd "$work/game" && exec "$game" >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  win=$(mapped_window)
  [ -n "$win" ] || fail "$wm: no game window while the level file is unread"
  sleep 0.5
  kill -0 "$game_pid" 2>/dev/null || fail "$wm: the game ended while it waited for the level file"
  [ "$(geometry "$win")" = "0 0 1024 768" ] || fail "$wm: window at x y w h = $(geometry "$win"), not the whole screen"
  # Xvfb's own backdrop is a grey weave: all black is the game's window, painted.
  [ "$(brightest 1024x768+0+0)" = "0" ] || fail "$wm: the waiting window is not black"
  echo "ok   $wm: a black window covers the screen before the level file is read"
  cat "$work/built/Levels.dat" >"$work/game/Levels.dat"
  for _ in $(seq 50); do menu_shown && break; sleep 0.2; done
  menu_shown || fail "$wm: no menu once the level file was read"
  echo "ok   $wm: the menu follows the level file"
  end_game "$wm, the menu"

  # No level file: the message says so over the black window.
  rm -rf "$work/empty" && mkdir "$work/empty"
  (cd "$work/empty" && exec "$game" >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  win=$(mapped_window)
  [ -n "$win" ] || fail "$wm: no game window without a level file"
  # The box has the game's title too; it is the window that is not the game's.
  box=""
  for _ in $(seq 50); do
    box=$(xwininfo -root -tree 2>/dev/null | awk -v game="$(printf '0x%x' "$win")" -v title="\"$game_title\"" '$0 ~ title && $1 != game {print $1}' | head -n1)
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
