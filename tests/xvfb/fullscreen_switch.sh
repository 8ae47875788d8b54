#!/usr/bin/env bash
# Alt+Enter back and forth under Xvfb, with and without a window manager:
# whatever size the window ends up with, the play area is centred in it at its
# scale, so the menu's record line keeps its place inside the play area.
# Without a window manager the switch to the full screen is not granted and
# the window stays as it was, still with the whole picture in it. At whole
# scales (--scale 1: the largest whole scale that fits), so that the place of
# the record line can be worked out from the window's size.
#   fullscreen_switch.sh GAME GAME-FOLDER
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/xvfb.sh"
game_session "$1" "$2"

# "X Y W H" of the game window.
window() {
  local win
  win=$(game_window)
  [ -n "$win" ] && geometry "$win"
}
# "DX DY": where the record line's lime pixels start, from the play area's
# corner, the play area being the window's centred 800 x 600 times the largest
# whole scale that fits. Empty when there is no record line on the screen.
record_line() {
  local shot=$work/$1.png box x y w h n
  import -window root "$shot" 2>/dev/null || return 1
  box=$(convert "$shot" -fill black +opaque '#00FF00' -format '%@' info: 2>/dev/null)
  [[ $box =~ ^[1-9][0-9]*x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || return 1
  read -r x y w h <<<"$(window)"
  n=$((w / 800 < h / 600 ? w / 800 : h / 600))
  [ "$n" -ge 1 ] || n=1
  echo "$((BASH_REMATCH[1] - x - (w - 800 * n) / 2)) $((BASH_REMATCH[2] - y - (h - 600 * n) / 2))"
}

reference=""
for case in "bare:" "bare:--window" "openbox:" "openbox:--window"; do
  wm=${case%%:*}
  args=${case#*:}
  start_xvfb 1024x768x24 || fail "no Xvfb"
  [ "$wm" = openbox ] && start_wm
  # shellcheck disable=SC2086
  (cd "$work/game" && exec "$game" --scale 1 $args >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  got=""
  for _ in $(seq 50); do
    got=$(record_line "$wm${args}-start") && break
    sleep 0.2
  done
  [ -n "$got" ] || fail "$wm $args: no menu on the screen"
  [ -n "$reference" ] || reference=$got
  [ "$got" = "$reference" ] || fail "$wm $args: the record line at $got in the play area, not $reference"
  for turn in 1 2 3 4; do
    xdotool key alt+Return
    # A busy machine may take a while to draw the new size.
    for _ in $(seq 25); do
      sleep 0.2
      got=$(record_line "$wm${args}-$turn") && [ "$got" = "$reference" ] && break
    done
    [ "$got" = "$reference" ] ||
      fail "$wm $args, Alt+Enter $turn: window $(window), the record line at '${got:-nowhere}' in the play area, not $reference"
    kill -0 "$game_pid" 2>/dev/null || fail "$wm $args: the game ended"
  done
  echo "ok   $wm ${args:-(full screen)}: four switches, the picture in its place each time (window now $(window))"
  kill_game
  stop_wm
  stop_xvfb
done
