#!/usr/bin/env bash
# The game under Xvfb: a borderless window covering the screen, a black
# backdrop around the play area (at x1, where the game places it: 112, 84), a
# living process, and a clean end on SIGTERM.
#   game_window.sh GAME-BINARY GAME-FOLDER
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/xvfb.sh"

# The game folder as the build laid it out; data files made here when the
# build has none yet (one empty level, the start record).
game_session "$1" "$2"
[ -d "$work/game/Sound" ] || fail "no Sound folder in $2"
if [ ! -f "$work/game/Levels.dat" ] || [ ! -f "$work/game/Rec.dat" ]; then
  /usr/bin/python3 - "$work/game" <<'PY'
import struct, sys
d = sys.argv[1]
cell = b'0' + struct.pack('<6i', 0, 0, 0, 0, 1, 1)
with open(d + '/Levels.dat', 'wb') as f:
    f.write(struct.pack('<2i', 0, 1) + struct.pack('<3i', 0, 0, 0) + cell * 8100)
name = b'Qen\0'
with open(d + '/Rec.dat', 'wb') as f:
    f.write(struct.pack('<i', len(name)) + name + struct.pack('<2i', 0, 10))
PY
fi

start_xvfb 1024x768x24 || exit 1
(cd "$work/game" && exec "$game" --scale 1 >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
game_pid=$!

# SDL may make its window twice while it sets up the renderer: look until a
# window of that name holds still long enough to be measured.
geometry=""
for _ in $(seq 1 50); do
  win=$(game_window)
  if [ -n "$win" ]; then
    geometry=$(geometry "$win")
    [ "$geometry" = "0 0 1024 768" ] && break
  fi
  sleep 0.2
done
[ -n "$win" ] || fail "no game window within 10 s"
[ "$geometry" = "0 0 1024 768" ] || fail "window at x y w h = $geometry, not covering the 1024x768 screen"
echo "ok   window covers the screen: $geometry"

sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on its own"
import -window root "$work/shot.png" || fail "no screenshot"
# The backdrop: everything left and right of the play area (112 .. 911) is black.
for crop in 112x768+0+0 112x768+912+0 1024x84+0+0 1024x84+0+684; do
  brightest=$(convert "$work/shot.png" -crop "$crop" +repage -format '%[fx:maxima]' info:)
  [ "$brightest" = "0" ] || fail "backdrop region $crop is not black (max $brightest)"
done
echo "ok   black backdrop around the play area"
[ -n "${TARVIK_SHOT:-}" ] && cp "$work/shot.png" "$TARVIK_SHOT"

end_game "the menu"
if grep -qE 'Sanitizer|runtime error' "$work/err.txt"; then fail "sanitizer report"; fi
echo "ok   ends cleanly on SIGTERM"
