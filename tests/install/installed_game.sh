#!/usr/bin/env bash
# The installed game as a player meets it: installed into a fresh prefix and
# started by its launcher from an unrelated folder under a private Xvfb, with
# HOME and XDG_DATA_HOME in a temporary folder.
#   installed_game.sh CMAKE BUILD-DIR LEVELC LEVEL-SOURCE
# LEVEL-SOURCE is a one-level game whose record is easy to beat: it stands in
# for an upgrade's new Levels.dat.
set -uo pipefail
cmake=$1
build=$2
levelc=$3
level=$4
here=$(dirname "$(readlink -f "$0")")
. "$here/../xvfb/xvfb.sh"

xvfb_session
step() { echo "ok   $*"; }

prefix=$work/prefix
shipped=$prefix/share/tarvik
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
export HOME=$work/home XDG_DATA_HOME=$work/data
player=$XDG_DATA_HOME/tarvik
mkdir -p "$HOME" "$work/elsewhere"
cd "$work/elsewhere"
start_xvfb 1024x768x24 || exit 1

# Starts the launcher in the background; waits for the game window.
start_game() {
  "$prefix/bin/tarvik" "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null &
  game_pid=$!
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start-up"
    xdotool search --name '^Tarvik v1\.1$' >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  fail "no game window within 10 s"
}
stop_game() {
  kill -TERM "$game_pid"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
}
same() { cmp -s "$1" "$2"; }
# name level score of a Rec.dat
record() {
  /usr/bin/python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
n = struct.unpack_from('<i', data, 0)[0]
level, score = struct.unpack_from('<2i', data, 4 + n)
print(data[4:4 + n].rstrip(b'\0').decode('cp1251'), level, score)
PY
}
nothing_else_written() {
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "files in the folder it was started from: $(ls -A "$work/elsewhere")"
  [ -z "$(ls -A "$HOME")" ] || fail "files in HOME: $(ls -A "$HOME")"
  local records
  records=$(find "$work" -name Rec.dat | sort | tr '\n' ' ')
  [ "$records" = "$player/Rec.dat $shipped/Rec.dat " ] || fail "Rec.dat files: $records"
}

# First start: the folder is made and filled from the installation.
start_game
step "game window opened by the installed launcher"
same "$player/Levels.dat" "$shipped/Levels.dat" || fail "the player's Levels.dat is not the installed one"
same "$player/Rec.dat" "$shipped/Rec.dat" || fail "the player's Rec.dat is not the starting record"
diff -r "$shipped/Sound" "$player/Sound" >/dev/null || fail "the player's Sound/ differs from the installed one"
stop_game
nothing_else_written
step "player's folder holds Levels.dat, Rec.dat and Sound/: $(ls "$player" | tr '\n' ' ')"

# An upgrade brings new levels (one short level here) and a lost sound back;
# the player's record stays until it is beaten.
cp "$shipped/Rec.dat" "$work/start_record"
"$levelc" -o "$shipped/Levels.dat" "$level" || fail "cannot compile $level"
rm "$player/Sound/step.wav"
start_game
same "$player/Levels.dat" "$shipped/Levels.dat" || fail "the upgrade's Levels.dat did not replace the player's"
[ -f "$player/Sound/step.wav" ] || fail "a missing sound was not copied again"
step "upgrade: the new Levels.dat replaced the player's, Sound/ made whole"

# A game that beats the record: a click on "new game", two steps right.
ox=112
oy=84
# Start-up decodes the pictures: wait until the menu shows in the play area.
for _ in $(seq 100); do
  import -window root "$work/menu.png" 2>/dev/null &&
    [ "$(convert "$work/menu.png" -crop 800x600+$ox+$oy -format '%[fx:maxima]' info:)" != 0 ] && break
  sleep 0.2
done
xdotool mousemove $((ox + 150)) $((oy + 60))
sleep 0.3
xdotool click 1
sleep 0.5
xdotool keydown Right
sleep 2
xdotool keyup Right
beaten=""
for _ in $(seq 20); do
  same "$player/Rec.dat" "$work/start_record" || { beaten=yes; break; }
  sleep 0.2
done
[ -n "$beaten" ] || fail "Rec.dat unchanged after the level's exit"
read -r name lvl score <<<"$(record "$player/Rec.dat")"
[ "$score" -gt 10 ] || fail "the record holds $name $lvl $score"
stop_game
same "$shipped/Rec.dat" "$work/start_record" || fail "the installed Rec.dat changed"
nothing_else_written
step "record beaten and saved in the player's folder only: $name $lvl $score"

# Another start keeps that record.
cp "$player/Rec.dat" "$work/beaten"
"$prefix/bin/tarvik" --version >"$work/out.txt" 2>"$work/err.txt" || fail "tarvik --version"
grep -q "^Tarvik " "$work/out.txt" || fail "--version printed: $(cat "$work/out.txt")"
same "$player/Rec.dat" "$work/beaten" || fail "a new start replaced the player's record"
step "a second start keeps the record; options reach the game: $(cat "$work/out.txt")"

# Without XDG_DATA_HOME, or with a relative one (which does not count), the
# folder is ~/.local/share/tarvik.
for setting in "-u XDG_DATA_HOME" "XDG_DATA_HOME=data"; do
  rm -rf "$HOME/.local"
  # shellcheck disable=SC2086
  env $setting "$prefix/bin/tarvik" --version >/dev/null 2>"$work/err.txt" || fail "start with env $setting"
  [ -f "$HOME/.local/share/tarvik/Rec.dat" ] || fail "env $setting: no game folder under ~/.local/share"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "env $setting: files in the folder it was started from"
  step "env $setting: ~/.local/share/tarvik"
done

# A folder that cannot be made or written: the reason on stderr and in a
# message box, a non-zero exit, the game not started.
expect_refusal() {  # expect_refusal WHAT COMMAND...
  local what=$1
  shift
  "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null &
  game_pid=$!
  local box=""
  for _ in $(seq 50); do
    box=$(xwininfo -root -tree | awk '/"Tarvik v1\.1"/ { print $1; exit }')
    [ -n "$box" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
  done
  [ -n "$box" ] || fail "$what: no message box"
  xdotool windowfocus "$box" key Return
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 1 ] || fail "$what: exit status $status"
  grep -q "Cannot set up the game folder" "$work/err.txt" || fail "$what: no reason on stderr"
  step "$what: message box, status 1: $(tail -n1 "$work/err.txt")"
}
touch "$work/a_file"
expect_refusal "a folder that cannot be made" env XDG_DATA_HOME="$work/a_file" "$prefix/bin/tarvik"
# Root writes anywhere: the read-only folder is tried as an ordinary user.
chmod a-w "$player"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod -R a+rX "$work"
fi
expect_refusal "a read-only folder" "${as_player[@]}" env HOME="$HOME" XDG_DATA_HOME="$XDG_DATA_HOME" "$prefix/bin/tarvik"
chmod u+w "$player"
