#!/usr/bin/env bash
# --window under Xvfb with a window manager: a window of 800 x 600 times the
# scale (x2 on a 2560 x 1440 screen); Alt+Enter and F11 switch it to the full
# screen and back while the game goes on, and the game never sees that Enter
# (on the menu it would start a game).
#   window_mode.sh GAME-BINARY GAME-FOLDER
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/xvfb.sh"
game_session "$1" "$2"

start_xvfb 2560x1440x24 || exit 1
start_wm
(cd "$work/game" && exec "$game" --window >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
game_pid=$!

# The game window's size, once it holds still.
size() {
  local win x y w h
  win=$(game_window)
  [ -n "$win" ] && read -r x y w h <<<"$(geometry "$win")" && echo "${w}x${h}"
}
becomes() {  # becomes SIZE: waits up to 5 s
  local now=""
  for _ in $(seq 25); do
    now=$(size)
    [ "$now" = "$1" ] && return 0
    sleep 0.2
  done
  echo "$now"
  return 1
}
# The menu's record line at scale 2 somewhere on the screen.
menu_shown() { [ "$(lime_pixels)" -gt 800 ]; }

got=$(becomes 1600x1200) || fail "the window is $got, not 1600x1200"
for _ in $(seq 50); do menu_shown && break; sleep 0.2; done
menu_shown || fail "no menu in the window"
echo "ok   --window: a window of 1600x1200 showing the menu"

for key in alt+Return F11; do
  xdotool key "$key"
  got=$(becomes 2560x1440) || fail "$key: the window is $got, not the full screen"
  sleep 0.5
  menu_shown || fail "$key: no menu on the full screen (did the game take the Enter?)"
  xdotool key "$key"
  got=$(becomes 1600x1200) || fail "$key again: the window is $got, not 1600x1200"
  sleep 0.5
  menu_shown || fail "$key again: no menu in the window"
  kill -0 "$game_pid" 2>/dev/null || fail "$key: the game ended"
  echo "ok   $key: full screen and back, the menu still up"
done

# The game goes on: a new game by Enter on its own still starts.
xdotool keydown Return sleep 0.15 keyup Return
sleep 0.5
menu_shown && fail "Enter alone did not start a game"
echo "ok   Enter alone still reaches the game"

end_game "after the switches"
