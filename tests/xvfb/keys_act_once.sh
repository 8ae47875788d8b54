#!/usr/bin/env bash
# A key that closes a dialog does nothing more in the game until it is let
# go: Enter held 30, 80 and 150 ms on the button of the options dialog and of
# the about box, each opened by Enter and by a click, closes it, and the menu
# stays (the dialog does not come back, no game starts). Without sounds, so
# that the menu's sound after a dialog cannot outlast the press.
#   keys_act_once.sh GAME-BINARY
set -uo pipefail
game=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
. "$here/xvfb.sh"
. "$here/one_level_game.sh"
xvfb_session
need_tools xdotool import convert
on_fail() { shot failure; }
make_one_level_game "$work/game" 10 || fail "cannot write the game files"
start_xvfb 1024x768x24 || exit 1

alive() { kill -0 "$game_pid" 2>/dev/null; }
(cd "$work/game" && exec "$game" --scale 1 >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
game_pid=$!
for _ in $(seq 150); do
  alive || fail "the game ended at start-up"
  shot menu
  menu_shown menu && break
  sleep 0.2
done
menu_shown menu || fail "no menu"
# The dialogs are grey; how much grey the menu has of its own.
grey=$(pixels menu '#808080')

# The screen position of a menu item (play-area pixels 150, y).
item_y() { case $1 in options) echo $((84 + 110)) ;; about) echo $((84 + 160)) ;; esac; }

for dialog in options about; do
  for way in Enter click; do
    for ms in 30 80 150; do
      case="$dialog dialog opened by $way, Enter held $ms ms on its button"
      # Pointing at an item puts the star there.
      xdotool mousemove 262 "$(item_y "$dialog")"
      sleep 0.3
      if [ "$way" = Enter ]; then
        xdotool mousemove 5 5 keydown Return sleep 0.1 keyup Return
      else
        xdotool click 1
      fi
      sleep 0.6
      shot open
      [ "$(pixels open '#808080')" -gt $((grey + 10000)) ] || fail "$case: no dialog came up"
      # The options dialog's button is the third stop; the about box's has the focus.
      [ "$dialog" = options ] && xdotool key --delay 100 Tab Tab && sleep 0.2
      xdotool keydown Return sleep "0.$(printf '%03d' "$ms")" keyup Return
      sleep 1
      alive || fail "$case: the game ended"
      shot after
      [ "$(pixels after '#808080')" -lt $((grey + 2000)) ] || fail "$case: the dialog is up again"
      menu_shown after || fail "$case: the menu is gone"
      echo "ok   $case: the menu stays"
    done
  done
done
