#!/usr/bin/env bash
# Records the test suite's whole game through the real window: a private Xvfb,
# real keys and clicks from xdotool, the two levels under levels/. Run it again
# whenever a change to the game makes the tape part from it:
#
#   tests/tapes/record_whole_game.sh build/tarvik build/tools/levelc assets/Sound tests/tapes
#
# Writes whole_game.tape and whole_game.expected (what --verify must print,
# taken from the Rec.dat the recorded game wrote) into the output folder.
# The game: the options by Enter (a name typed, the fast speed), a new game by
# a click, the first level, the options by F10 and a pause on the second, the
# ending, the end screen, back to the menu, and out through the closing window.
set -uo pipefail
game=$(realpath "$1")
levelc=$(realpath "$2")
sounds=$(realpath "$3")
out=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/fixture.sh"
. "$here/../xvfb/xvfb.sh"

xvfb_session
need_tools Xvfb xdotool setxkbmap import convert
hold() {
  xdotool keydown "$1"
  sleep "${2:-0.15}"
  xdotool keyup "$1"
}
alive() { kill -0 "$game_pid" 2>/dev/null; }
# Screenshots of the way go to $TARVIK_SHOTS when it is set.
shot() {
  [ -n "${TARVIK_SHOTS:-}" ] || return 0
  mkdir -p "$TARVIK_SHOTS" && import -window root "$TARVIK_SHOTS/$1.png" 2>/dev/null
}
# Pure lime pixels on the menu's record line: only the menu draws that colour there.
menu_shown() {
  import -window root "$work/shot.png" 2>/dev/null || return 1
  [ "$(convert "$work/shot.png" -crop "700x40+$((ox + 50))+$((oy + 540))" +repage \
    -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' -format '%[fx:round(mean*w*h)]' info:)" -gt 200 ]
}

# Yellow pixels of the pause caption over the play area.
paused() {
  import -window root "$work/shot.png" 2>/dev/null || return 1
  [ "$(convert "$work/shot.png" -crop "130x30+$((ox + 345))+$((oy + 335))" +repage \
    -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' -format '%[fx:round(mean*w*h)]' info:)" -gt 20 ]
}
# P toggles the pause in every tick that sees it held (while its sound plays,
# none does; a silent machine plays none): tap it until the pause is as wanted.
pause_until() {
  local i
  for i in $(seq 10); do
    hold p 0.03
    sleep 0.4
    if paused; then [ "$1" = paused ] && return 0; else [ "$1" = playing ] && return 0; fi
  done
  fail "cannot get the game $1 with P"
}

make_fixture "$work/game" "$levelc" "$sounds" || fail "cannot make the game folder"
start_xvfb || fail "no Xvfb"
cd "$work/game"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" --scale 1 --record "$work/whole_game.tape" >"$work/out.txt" 2>"$work/err.txt" </dev/null &
game_pid=$!
ox=112  # the play area's top-left on the 1024 x 768 screen at x1
oy=84
for i in $(seq 150); do
  alive || fail "the game ended at start-up"
  menu_shown && break
  sleep 0.2
done
menu_shown || fail "no menu"

# The options by Enter with the pointer resting on their item: a name, the fast speed.
xdotool mousemove $((ox + 150)) $((oy + 110))
sleep 0.3
hold Return 0.1
sleep 0.5
setxkbmap -layout ru || fail "cannot switch to a Russian keyboard layout"
sleep 0.3
xdotool type --delay 120 "Бобрик"
setxkbmap -layout us
sleep 0.3
xdotool key Tab
sleep 0.1
xdotool key Down
sleep 0.1
xdotool key Tab
sleep 0.1
shot options
xdotool key Return
sleep 0.6

# A new game by a click; the first level: right to the door.
xdotool mousemove $((ox + 150)) $((oy + 60))
sleep 0.3
xdotool click 1
sleep 0.5
shot level1
hold Right 7
sleep 0.5
shot level2
# The second level: the options by F10, closed with the mouse on "Готово"; a pause.
hold F10 0.1
sleep 0.5
shot options_in_play
xdotool mousemove 512 478
sleep 0.2
xdotool click 1
sleep 0.5
pause_until paused
sleep 1
pause_until playing
# Back to the lift, up the shaft, on to the door.
hold Left 5
hold Up 4
hold Right 6
shot ending
alive || fail "the game ended during play"

# The ending runs 85.75 s; then Escape on the end screen leads back to the menu.
sleep 84
shot end_screen
for i in $(seq 40); do
  hold Escape 0.1
  sleep 1
  menu_shown && break
  alive || fail "the game ended during the ending"
done
menu_shown || fail "no way back to the menu"
hold Escape
sleep 0.8
xdotool key space
for i in $(seq 50); do
  alive || break
  sleep 0.1
done
alive && fail "the game did not end"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
[ -s "$work/whole_game.tape" ] || fail "no tape written"

record=$(record_of "$work/game/Rec.dat") || fail "cannot read Rec.dat"
case $record in
  "Бобрик, level 2, "*) ;;
  *) fail "the game did not go as planned: Rec.dat holds $record" ;;
esac
score=${record##*score }
cp "$work/whole_game.tape" "$out/whole_game.tape"
printf '%s\n' "levels reached: 2 of 2, and the ending" "final score: $score" "record written: yes ($record)" \
  >"$out/whole_game.expected"
echo "recorded: $(cat "$work/out.txt"); Rec.dat: $record"
