#!/usr/bin/env bash
# Plays the recorded whole game back and compares its result with the one the
# recording left (whole_game.expected): headless with --verify, or in the real
# window under a private Xvfb with --replay --fast. The player's Rec.dat stays
# as it was. Headless, damaged tapes and other levels are refused with status 2.
#   verify_whole_game.sh headless|window GAME-BINARY LEVELC SOUND-FOLDER
set -uo pipefail
mode=$1
game=$(realpath "$2")
levelc=$(realpath "$3")
sounds=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
tape=$here/whole_game.tape
. "$here/fixture.sh"
. "$here/../xvfb/xvfb.sh"

xvfb_session
# Every check runs, the verdict comes at the end.
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
make_fixture "$work/game" "$levelc" "$sounds" || { echo "FAIL: cannot make the game folder"; exit 1; }
cp "$work/game/Rec.dat" "$work/Rec.before"
cd "$work/game"

# run STATUS ARGS...: runs the game, expects the status, keeps its output in out.txt and err.txt.
run() {
  local want=$1
  shift
  "$game" --lang en "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null
  local status=$?
  [ "$status" -eq "$want" ] || fail "'$*': exit status $status, expected $want: $(cat "$work/err.txt")"
  cmp -s Rec.dat "$work/Rec.before" || fail "'$*' changed the player's Rec.dat"
}

if [ "$mode" = window ]; then
  start_xvfb || exit 1
  SDL_AUDIODRIVER=dummy run 0 --replay "$tape" --fast
else
  unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
  run 0 --verify "$tape"
fi
while IFS= read -r line; do
  grep -qxF -- "$line" "$work/out.txt" || fail "the replay did not print '$line'"
done <"$here/whole_game.expected"
grep -q "^replay matches the tape" "$work/out.txt" || fail "the replay did not match the tape"
echo "--- $mode replay:"
cat "$work/out.txt"

if [ "$mode" = headless ]; then
  # Refused before anything plays: no result lines, status 2, a reason.
  refused() {  # refused WHAT PATTERN TAPE
    run 2 --verify "$3"
    grep -q -- "$2" "$work/err.txt" || fail "$1: the message lacks '$2': $(cat "$work/err.txt")"
    grep -q "^ticks:" "$work/out.txt" && fail "$1: a refused tape was played"
    echo "ok   refused: $1: $(cat "$work/err.txt")"
  }
  head -c 200 "$tape" >"$work/cut.tape"
  refused "a tape cut short" "CRC-32" "$work/cut.tape"
  refused "a level file for a tape" "not a Tarvik tape" "$work/game/Levels.dat"
  refused "no tape at all" "cannot read the tape" "$work/missing.tape"
  refused "a folder" "cannot read the tape" "$work"
  "$levelc" -o Levels.dat "$here"/levels/1-*.lvl >/dev/null
  refused "other levels" "another Levels.dat" "$tape"
fi
exit $failed
