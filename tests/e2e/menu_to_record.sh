#!/usr/bin/env bash
# The whole game under a private Xvfb, driven by real keys and clicks:
# name typed in the options dialog, a game started with a click, the only
# level walked to its exit, the ending and the end screen, Escape back to the
# menu, Escape again, a key on the closing window; then Rec.dat must hold the
# beaten record under the typed name.
#   menu_to_record.sh GAME-BINARY SOUND-FOLDER [SCREEN]
# SCREEN (WxH, 1024x768 unless given) sets Xvfb's size; the game is then shown
# at the largest whole scale that fits when it fills 80 % of the screen, else
# as large as fits, and every click and crop follows it.
# Screenshots go to $TARVIK_SHOTS when it is set.
set -uo pipefail
game=$1
sounds=$2
screen=${3:-1024x768}
. "$(dirname "$(readlink -f "$0")")/../xvfb/xvfb.sh"

xvfb_session
need_tools Xvfb xdotool setxkbmap import compare convert
on_fail() { shot "failure"; }
step() { echo "ok   $*"; }
shot() {
  import -window root "$work/$1.png" 2>/dev/null || return 1
  if [ -n "${TARVIK_SHOTS:-}" ]; then
    mkdir -p "$TARVIK_SHOTS" && cp "$work/$1.png" "$TARVIK_SHOTS/"
  fi
}
# The game polls keys once per 25 ms tick: a key must stay down across a tick.
# One xdotool call presses and releases, so a busy machine starting a second
# process cannot stretch the press (Escape held through the end screen's
# 0.6 s sound would leave the program, as the game means it to).
hold() {
  xdotool keydown "$1" sleep "${2:-0.15}" keyup "$1"
}
alive() { kill -0 "$game_pid" 2>/dev/null; }
# How many pixels of a crop differ between two screenshots.
differing() { compare -metric AE -crop "$3" "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
# Pure lime pixels on the menu's record line: only the menu draws that colour there.
record_line() {
  convert "$work/$1.png" -crop "$(px 700 '*' $n)x$(px 40 '*' $n)+$(at 50 540 | tr ' ' +)" +repage \
    -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' -format '%[fx:round(mean*w*h)]' info:
}

# One level: start, a free cell, the exit, on a floor of rock. The record to beat: 10.
mkdir -p "$work/game"
cp -r "$sounds" "$work/game/Sound" || fail "no sound folder at $sounds"
/usr/bin/python3 - "$work/game" <<'PY' || fail "cannot write the data files"
import struct, sys
folder = sys.argv[1]
def cell(tile, start=False):
    # tile, creature kind, direction, pace, pickup kind, lift (0: lift), start (0: start)
    return tile + struct.pack('<6i', 0, 0, 0, 0, 1, 0 if start else 1)
row = 10
special = {(10, row): cell(b'0', start=True), (11, row): cell(b'0'), (12, row): cell(b'E')}
cells = b''.join(special.get((x, y), cell(b'S')) for x in range(90) for y in range(90))
with open(folder + '/Levels.dat', 'wb') as f:
    f.write(struct.pack('<2i', 0, 1) + struct.pack('<3i', 0, 0, 0) + cells)
name = b'Qen\0'
with open(folder + '/Rec.dat', 'wb') as f:
    f.write(struct.pack('<i', len(name)) + name + struct.pack('<2i', 0, 10))
PY

start_xvfb "${screen}x24" || fail "Xvfb did not start"

cd "$work/game"
"$game" >"$work/out.txt" 2>"$work/err.txt" </dev/null &
game_pid=$!
# The scale and the play area's top-left on the screen.
w=${screen%x*}
h=${screen#*x}
px() { awk "BEGIN{print int($*)}"; }
n=$(awk -v w="$w" -v h="$h" 'BEGIN{s = w / 800 < h / 600 ? w / 800 : h / 600; whole = s < 1 ? 1 : int(s)
                                   print (whole >= 0.8 * s ? whole : s)}')
ox=$(px "($w - 800 * $n) / 2")
oy=$(px "($h - 600 * $n) / 2")
# The screen position of a play-area pixel: the middle of its block.
at() { echo "$(px "$ox + ($1 + 0.5) * $n")" "$(px "$oy + ($2 + 0.5) * $n")"; }
# Start-up decodes the pictures and opens the fonts: wait for the first menu frame.
for i in $(seq 150); do
  alive || fail "the game ended at start-up"
  shot menu
  [ "$(record_line menu)" -gt 200 ] && break
  sleep 0.2
done
[ "$(record_line menu)" -gt 200 ] || fail "no record line on the menu"
step "menu shown with its record line"

# Options by Enter: the pointer resting on the item puts the star there.
xdotool mousemove $(at 150 110)
sleep 0.3
hold Return 0.1
sleep 0.5
shot options_open
[ "$(differing menu options_open "$(px 200 '*' $n)x$(px 240 '*' $n)+$(at 300 180 | tr ' ' +)")" -gt 1000 ] || fail "no options dialog in the middle of the screen"
# The name is selected on opening: typing replaces it.
# xdotool types a letter the keyboard lacks by remapping a spare key for it,
# which races with the game reading the press; a Russian layout has them all.
setxkbmap -layout ru || fail "cannot switch to a Russian keyboard layout"
sleep 0.3
xdotool type --delay 120 "Бобрик"
setxkbmap -layout us
sleep 0.3
shot options
xdotool key Tab
sleep 0.1
xdotool key Tab
sleep 0.1
xdotool key Return
sleep 0.6
step "name typed in the options dialog"

# A new game by a click on the first item.
xdotool mousemove $(at 150 60)
sleep 0.3
xdotool click 1
sleep 0.3
shot play_start
[ "$(record_line play_start)" -eq 0 ] || fail "the play screen did not come up"
alive || fail "the game ended"
step "new game started by a click"

# Two steps right onto the exit.
xdotool keydown Right
sleep 0.5
shot play
sleep 1.6
xdotool keyup Right
sleep 0.3
alive || fail "the game ended"

[ "$(record_line play)" -eq 0 ] || fail "not playing"
# Rec.dat is written as the last exit is reached.
check_record() {
  /usr/bin/python3 - "$work/game/Rec.dat" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
n = struct.unpack_from('<i', data, 0)[0]
name = data[4:4 + n].rstrip(b'\0').decode('cp1251')
level, score = struct.unpack_from('<2i', data, 4 + n)
print(name, level, score)
sys.exit(0 if (name, level) == ('Бобрик', 0) and score > 10 else 1)
PY
}
record=$(check_record) || fail "Rec.dat after the exit holds: $record"
step "record beaten and saved: $record"

# The ending scrolls for 85.75 s and the bogeyman wakes; Escape does nothing
# there. The end screen then waits for Escape, which leads back to the menu.
sleep 84
menu_again=""
for i in $(seq 40); do
  shot end_screen
  hold Escape 0.1
  sleep 1
  shot menu_again
  if [ "$(record_line menu_again)" -gt 200 ]; then
    menu_again=yes
    break
  fi
  alive || fail "the game ended during the ending"
done
[ -n "$menu_again" ] || fail "no way back to the menu from the end screen"
step "ending played through; Escape on the end screen returns to the menu"

hold Escape
sleep 0.8
alive || fail "the game ended before its closing window was dismissed"
shot farewell
step "closing window shown"
xdotool key space
for i in $(seq 50); do
  alive || break
  sleep 0.1
done
alive && fail "a key on the closing window did not end the game"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
if grep -qE 'Sanitizer|runtime error' "$work/err.txt"; then fail "sanitizer report"; fi
record=$(check_record) || fail "Rec.dat at the end holds: $record"
step "program ended by a key on the closing window; Rec.dat: $record"
