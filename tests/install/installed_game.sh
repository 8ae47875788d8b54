#!/usr/bin/env bash
# The installed game as a player meets it: installed into a fresh prefix and
# started from an unrelated folder under a private Xvfb, with HOME and
# XDG_DATA_HOME in a temporary folder. It reads the installed data where it
# lies and keeps only Rec.dat in the player's folder.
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

# Starts the game in the background (with these settings of the environment),
# at x1; waits for the game window.
start_game() {
  env "$@" "$prefix/bin/tarvik" --scale 1 >"$work/out.txt" 2>"$work/err.txt" </dev/null &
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
  [ "$(ls -A "$player")" = Rec.dat ] || fail "the player's folder holds: $(ls -A "$player")"
  local records
  records=$(find "$work" -name Rec.dat | sort | tr '\n' ' ')
  [ "$records" = "$player/Rec.dat $shipped/Rec.dat " ] || fail "Rec.dat files: $records"
}

# --help and --version read and write nothing.
for option in --help --version; do
  "$prefix/bin/tarvik" $option >"$work/out.txt" 2>"$work/err.txt" || fail "tarvik $option"
  written=$(find "$HOME" "$work/elsewhere" -mindepth 1; [ -e "$XDG_DATA_HOME" ] && echo "$XDG_DATA_HOME")
  [ -z "$written" ] || fail "tarvik $option wrote $written"
done
grep -q "^Tarvik " "$work/out.txt" || fail "--version printed: $(cat "$work/out.txt")"
step "--help and --version made no folder: $(cat "$work/out.txt")"

# First start: the folder is made and given the starting record, nothing else.
start_game
step "game window opened by the installed game"
same "$player/Rec.dat" "$shipped/Rec.dat" || fail "the player's Rec.dat is not the starting record"
stop_game
nothing_else_written
step "player's folder holds only the starting Rec.dat"

# An upgrade brings new levels (one short level here) and another starting
# record; the player's record stays until it is beaten.
cp "$shipped/Rec.dat" "$work/start_record"
"$levelc" -o "$shipped/Levels.dat" "$level" || fail "cannot compile $level"
/usr/bin/python3 -c 'import struct, sys; sys.stdout.buffer.write(struct.pack("<i", 4) + b"Neu\0" + struct.pack("<2i", 0, 5))' \
  >"$shipped/Rec.dat"
start_game
same "$player/Rec.dat" "$work/start_record" || fail "the upgrade replaced the player's record"
step "upgrade: the player's record kept"

# A game that beats the record: a click on "new game", two steps right.
ox=112
oy=84
play_area() { convert "$1" -crop 800x600+$ox+$oy +repage "$2"; }
# Start-up decodes the pictures: wait until the menu shows in the play area.
for _ in $(seq 100); do
  import -window root "$work/menu.png" 2>/dev/null &&
    [ "$(convert "$work/menu.png" -crop 800x600+$ox+$oy -format '%[fx:maxima]' info:)" != 0 ] && break
  sleep 0.2
done
play_area "$work/menu.png" "$work/menu_area.png"
# The click starts the game once the menu takes it: on a busy machine the
# first may come too early, so it is repeated until the picture is another.
started=""
for _ in $(seq 5); do
  xdotool mousemove $((ox + 150)) $((oy + 60))
  sleep 0.3
  xdotool click 1
  for _ in $(seq 10); do
    sleep 0.3
    import -window root "$work/now.png" 2>/dev/null && play_area "$work/now.png" "$work/now_area.png" || continue
    # (compare fails when the pictures differ, and may print the count as 4.8e+05)
    changed=$(compare -metric AE "$work/menu_area.png" "$work/now_area.png" null: 2>&1)
    awk -v n="$changed" 'BEGIN { exit !(n > 100000) }' && { started=yes; break; }
  done
  [ -n "$started" ] && break
done
[ -n "$started" ] || fail "a click on the menu's first item started no game"
# Right is held until the record changes: the two steps, the exit and the
# ending take what they take on a busy machine.
xdotool keydown Right
beaten=""
for _ in $(seq 100); do
  same "$player/Rec.dat" "$work/start_record" || { beaten=yes; break; }
  sleep 0.2
done
xdotool keyup Right
[ -n "$beaten" ] || fail "Rec.dat unchanged after the level's exit"
read -r name lvl score <<<"$(record "$player/Rec.dat")"
[ "$score" -gt 10 ] || fail "the record holds $name $lvl $score"
stop_game
nothing_else_written
step "the upgrade's level played from the installation; record beaten and saved in the player's folder only: $name $lvl $score"

# Without XDG_DATA_HOME, or with a relative one (which does not count), the
# folder is ~/.local/share/tarvik.
for setting in "-u XDG_DATA_HOME" "XDG_DATA_HOME=data"; do
  rm -rf "$HOME/.local"
  # shellcheck disable=SC2086
  start_game $setting
  stop_game
  same "$HOME/.local/share/tarvik/Rec.dat" "$shipped/Rec.dat" || fail "env $setting: no record under ~/.local/share"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "env $setting: files in the folder it was started from"
  step "env $setting: ~/.local/share/tarvik"
done
rm -rf "$HOME/.local"

# A tape named as the player typed it, from the folder the player is in,
# played on the installed levels.
tapes=$here/../tapes
"$levelc" -o "$shipped/Levels.dat" "$tapes"/levels/*.lvl >/dev/null || fail "cannot compile the tape's levels"
mkdir "$work/tapes"
cp "$tapes/whole_game.tape" "$work/tapes/game.tape"
cp "$player/Rec.dat" "$work/beaten"
(cd "$work/tapes" && "$prefix/bin/tarvik" --lang en --verify game.tape >"$work/out.txt" 2>"$work/err.txt") ||
  fail "--verify game.tape: status $?: $(cat "$work/out.txt")"
grep -q "^replay matches the tape" "$work/out.txt" || fail "the replay did not match: $(cat "$work/out.txt")"
same "$player/Rec.dat" "$work/beaten" || fail "the replay changed the player's record"
[ "$(ls -A "$work/tapes")" = game.tape ] || fail "files beside the tape: $(ls -A "$work/tapes")"
step "--verify game.tape from the tape's folder: $(grep '^replay matches' "$work/out.txt")"

# Starts without a display get as far as the player's folder, then stop on
# the display. With a link to a record on a disk that is not there, the link
# stays. Two first starts at once both set the folder up.
start_headless() { env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tarvik" >"$1" 2>&1 </dev/null; }
rm "$player/Rec.dat"
ln -s "$work/unmounted/Rec.dat" "$player/Rec.dat"
start_headless "$work/err.txt"
grep -q "display" "$work/err.txt" || fail "a start with a dangling link: $(cat "$work/err.txt")"
[ "$(readlink "$player/Rec.dat")" = "$work/unmounted/Rec.dat" ] || fail "the link to the missing record was replaced"
[ "$(ls -A "$player")" = Rec.dat ] || fail "the player's folder holds: $(ls -A "$player")"
step "a link to a missing record stays a link"
for round in 1 2 3 4 5; do
  rm -rf "$player"
  start_headless "$work/err1.txt" &
  first=$!
  start_headless "$work/err2.txt"
  wait $first
  for err in "$work/err1.txt" "$work/err2.txt"; do
    grep -q "display" "$err" && ! grep -q "рекорд" "$err" || fail "round $round of two starts at once: $(cat "$err")"
  done
  same "$player/Rec.dat" "$shipped/Rec.dat" || fail "round $round of two starts at once: no starting record"
  [ "$(ls -A "$player")" = Rec.dat ] || fail "round $round: the player's folder holds: $(ls -A "$player")"
done
step "two first starts at once, five times: both set up the folder"

# A folder that cannot be made or written: the reason on stderr and in a
# message box, a non-zero exit, the game not started.
expect_refusal() {  # expect_refusal WHAT MESSAGE COMMAND...
  local what=$1 message=$2
  shift 2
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
  grep -qF "$message" "$work/err.txt" || fail "$what: stderr lacks '$message': $(cat "$work/err.txt")"
  step "$what: message box, status 1: $(tail -n1 "$work/err.txt")"
}
touch "$work/a_file"
# The messages speak the desktop's language: Russian here, English below.
expect_refusal "a folder that cannot be made" "Не удается создать папку для рекорда $work/a_file/tarvik... :(" \
  env LC_ALL=ru_RU.UTF-8 XDG_DATA_HOME="$work/a_file" "$prefix/bin/tarvik"
# Root writes anywhere: the read-only folder is tried as an ordinary user.
chmod a-w "$player"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod -R a+rX "$work"
fi
expect_refusal "a read-only folder" "Cannot write the record in the folder $player... :(" \
  "${as_player[@]}" env LC_ALL=en_GB.UTF-8 HOME="$HOME" XDG_DATA_HOME="$XDG_DATA_HOME" "$prefix/bin/tarvik"
chmod u+w "$player"
