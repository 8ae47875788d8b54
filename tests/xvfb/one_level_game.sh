# A game folder of one level (the start, a free cell, the exit, on a floor of
# rock) with no sound folder, so that every cue is silent and takes no time.
# Sourced.
#   make_one_level_game FOLDER RECORD-SCORE
#   shot NAME           a screenshot of the whole screen in $work/NAME.png
#   pixels NAME COLOUR [CROP]   how many pixels of exactly that colour it holds
#   menu_shown NAME     the menu's record line (pure lime) is on it
# The play area of a 1024 x 768 screen starts at (112, 84).
make_one_level_game() {
  mkdir -p "$1" && /usr/bin/python3 - "$1" "$2" <<'PY'
import struct, sys
folder, score = sys.argv[1], int(sys.argv[2])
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
    f.write(struct.pack('<i', len(name)) + name + struct.pack('<2i', 0, score))
PY
}

shot() { import -window root "$work/$1.png" 2>/dev/null || fail "no screenshot"; }

pixels() {
  convert "$work/$1.png" ${3:+-crop "$3" +repage} -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

menu_shown() { [ "$(pixels "$1" '#00FF00' 700x40+162+624)" -gt 200 ]; }
