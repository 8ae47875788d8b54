#!/usr/bin/env bash
# A record that cannot be saved during play: Rec.dat is a link into a folder
# nobody may write, and every game beats the record. The message comes up in
# the game window (no second window, nothing else on the game's display
# connection), the game stands still under it, OK closes it and the game goes
# on: to the ending after the level is won, to the menu after Escape, where
# the key that closed the message does nothing more. Escape then leaves as
# ever, and SIGTERM ends the game, message or not, with status 0.
#   errors_in_play.sh GAME-BINARY
set -uo pipefail
game=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
. "$here/xvfb.sh"
. "$here/one_level_game.sh"
xvfb_session
need_tools xdotool xwininfo import convert compare chattr
unlock() { chattr -i "$work/locked" 2>/dev/null; chmod u+w "$work/locked" 2>/dev/null; }
trap 'unlock; kill_game; stop_xvfb; rm -rf "$work"' EXIT
on_fail() { shot failure; }

make_one_level_game "$work/game" -1 || fail "cannot write the game files"
mkdir "$work/locked"
mv "$work/game/Rec.dat" "$work/locked/Rec.dat"
ln -s ../locked/Rec.dat "$work/game/Rec.dat"
# Root writes through permissions; an immutable folder stops it too.
if [ "$(id -u)" = 0 ]; then chattr +i "$work/locked"; else chmod a-w "$work/locked"; fi
touch "$work/locked/probe" 2>/dev/null && fail "cannot make a folder nobody may write"
start_xvfb 1024x768x24 || exit 1

text="Не удается создать файл(Rec.dat)... :("
alive() { kill -0 "$game_pid" 2>/dev/null; }
# The message's title bar is the only navy on the screen.
message_shown() { shot "$1" && [ "$(pixels "$1" '#000080')" -gt 1500 ]; }
windows() { xwininfo -root -tree 2>/dev/null | grep -cE "\"$game_title\""; }

start_game() {
  (cd "$work/game" && exec "$game" --scale 1 --lang ru >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  for _ in $(seq 150); do
    alive || fail "the game ended at start-up"
    shot menu
    menu_shown menu && return
    sleep 0.2
  done
  fail "no menu"
}

# wait_message CASE: the message comes up within 5 s, in the game window only.
wait_message() {
  for _ in $(seq 25); do
    message_shown message && break
    alive || fail "$1: the game ended as the record could not be saved"
    sleep 0.2
  done
  message_shown message || fail "$1: no message in the game window"
  grep -qF "$text" "$work/err.txt" || fail "$1: the message is not \"$text\""
  sleep 1
  alive || fail "$1: the game ended under the message"
  [ "$(windows)" -eq 1 ] || fail "$1: $(windows) windows of the game's title, not only the game's"
  message_shown message || fail "$1: the message went away by itself"
}

# ends CASE: SIGTERM ends the game within 5 s with status 0.
ends() {
  kill -TERM "$game_pid"
  for _ in $(seq 50); do
    alive || break
    sleep 0.1
  done
  alive && fail "$1: the game did not end within 5 s of SIGTERM"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$1: exit status $status after SIGTERM"
}

# The OK button's middle: the message's face is the only colour of the kind.
click_ok() {
  shot face
  local box
  box=$(convert "$work/face.png" -fill black +opaque '#D4D0C8' -fill white -opaque '#D4D0C8' -trim -format '%w %h %X %Y' info:)
  read -r w h x y <<<"$box"
  xdotool mousemove $((x + w / 2)) $((y + h - 24)) click 1
}

# The level won: the message, then the ending goes on behind it.
case="the level won"
start_game
xdotool keydown Return sleep 0.1 keyup Return
sleep 0.3
xdotool keydown Right sleep 2.5 keyup Right
wait_message "$case"
xdotool keydown Return sleep 0.08 keyup Return
sleep 0.5
alive || fail "$case: the game ended as the message closed"
message_shown closed && fail "$case: the message is still up"
shot ending1
sleep 0.5
shot ending2
[ "$(compare -metric AE "$work/ending1.png" "$work/ending2.png" null: 2>&1 | cut -d' ' -f1)" -gt 0 ] ||
  fail "$case: the ending does not go on"
echo "ok   $case: the message in the window, Enter closes it, the ending goes on"
ends "$case, the ending"
echo "ok   $case: SIGTERM ends the game"

# Escape in play: the message, closed in several ways; the menu stays.
for way in "Escape 30" "Escape 80" "Escape 150" "Return 30" "Return 150" click; do
  case="Escape in play, the message closed by $way"
  start_game
  xdotool keydown Return sleep 0.1 keyup Return
  sleep 0.5
  xdotool keydown Escape sleep 0.1 keyup Escape
  wait_message "$case"
  if [ "$way" = click ]; then
    click_ok
  else
    read -r key ms <<<"$way"
    xdotool keydown "$key" sleep "0.$(printf '%03d' "$ms")" keyup "$key"
  fi
  sleep 1
  alive || fail "$case: the game ended"
  shot after
  menu_shown after || fail "$case: no menu after the message"
  message_shown after && fail "$case: the message is still up"
  # A farewell window would close on this key and end the game.
  xdotool key Down
  sleep 1
  alive || fail "$case: the closing window was up"
  echo "ok   $case: the menu stays"
  if [ "$way" = click ]; then
    # Escape leaves as ever: the closing window, a key, the end.
    xdotool keydown Escape sleep 0.1 keyup Escape
    sleep 1
    xdotool key space
    for _ in $(seq 50); do
      alive || break
      sleep 0.1
    done
    alive && fail "$case: Escape and a key did not end the game"
    wait "$game_pid"
    status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "$case: exit status $status after Escape"
    echo "ok   $case: Escape then leaves the program"
  else
    ends "$case, the menu"
  fi
done

# SIGTERM with the message up.
case="SIGTERM under the message"
start_game
xdotool keydown Return sleep 0.1 keyup Return
sleep 0.5
xdotool keydown Escape sleep 0.1 keyup Escape
wait_message "$case"
ends "$case"
echo "ok   $case: the game ends"
