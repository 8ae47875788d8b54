#!/usr/bin/env bash
# The Windows build as a Windows player meets it, under Wine on a private Xvfb:
# the program's command line, a tape recorded on Linux verified to the Linux
# result, the menu's pixels against the Linux build's, a key that starts a
# game, a game recorded there verified on Linux, the file rules on Windows, the
# starting record in the packages, the portable zip, and the installer run
# silently, upgraded over and uninstalled with the record kept.
#   wine_checks.sh WINDOWS-BUILD-DIR LINUX-GAME LEVELC SOUND-FOLDER
set -uo pipefail
win=$(realpath "$1")
linux=$(realpath "$2")
levelc=$(realpath "$3")
sounds=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb/xvfb.sh"
. "$here/../tapes/fixture.sh"

need_tools wine xdotool import convert compare unzip cmake
xvfb_session
trap 'wineserver -k 2>/dev/null; kill_game; stop_xvfb; rm -rf "$work"' EXIT
step() { echo "ok   $*"; }
# One prefix of our own, quiet; Wine's sound drivers find no card here.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
game=$win/game/tarvik.exe
[ -f "$game" ] || fail "no $game: build the Windows game first"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win/CMakeCache.txt")
zip=$win/tarvik-$version-win64.zip
setup=$win/tarvik-$version-setup.exe

# A Unix path as the Windows program reads it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# A program's output without Windows' line ends.
unix_lines() { tr -d '\r'; }

# wine_game FOLDER ARGS...: the Windows game in FOLDER, its status kept.
wine_game() {
  local folder=$1
  shift
  (cd "$folder" && wine "$game" "$@" </dev/null 2>"$work/err.txt" | unix_lines)
}

# new_game FOLDER PROGRAM ARGS...: starts the Windows PROGRAM in FOLDER, waits
# for its window ($window) and presses Return on its menu: a new game.
new_game() {
  local folder=$1
  shift
  (cd "$folder" && exec wine "$@" >/dev/null 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Tarvik v' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "$1 showed no window"
  sleep 2
  xdotool windowfocus --sync "$window"
  xdotool key --delay 150 Return
}

wineboot --init >/dev/null 2>&1 || fail "wineboot could not make the prefix"

# 1. The command line: what the Linux build prints.
[ "$(wine_game "$work" --version)" = "$("$linux" --version)" ] || fail "--version differs from Linux's"
wine_game "$work" --help | grep -q -- "--verify FILE" || fail "--help prints no usage"
step "--version and --help print as on Linux"

# 2. The test suite's recorded game (recorded on Linux) verified on Windows:
# the same result, the same checksums, in Russian too, from a folder named
# in Cyrillic (the name reaches the program as the player typed it).
make_fixture "$work/game" "$levelc" "$sounds" || fail "cannot make the tape's game folder"
tape=$here/../tapes/whole_game.tape
mkdir -p "$work/записи"
cp "$tape" "$work/записи/игра.tape"
for language in en ru; do
  expected=$(cd "$work/game" && "$linux" --lang $language --verify "$tape")
  played=$tape
  [ $language = ru ] && played=$work/записи/игра.tape
  got=$(wine_game "$work/game" --lang $language --verify "$(windows_path "$played")")
  [ "$got" = "$expected" ] || fail "--verify --lang $language: Windows printed
$got
Linux printed
$expected"
done
step "a tape recorded on Linux verifies on Windows: $(echo "$expected" | tail -n1)"

# 3. The Windows side of the files: the record's save replaces a file (which a
# plain rename does not do there), the installed folders.
if [ -f "$win/windows_storage_tests.exe" ]; then
  wine "$win/windows_storage_tests.exe" >"$work/storage.txt" 2>&1 ||
    { cat "$work/storage.txt"; fail "the Windows file tests failed"; }
  step "the Windows file tests: $(grep -c '^\[       OK' "$work/storage.txt") passed"
fi

# 4. The game in a window: its menu is the Linux build's, pixel for pixel, in
# the title (the rest of the menu moves); a key starts a game. Both play the
# Windows game folder (the same levels, record and fonts).
start_xvfb 1024x768x24 || fail "no Xvfb"
title=300x140+520+110  # in the play area at scale 1 on a 1024 x 768 screen
# show_menu NAME COMMAND...: starts a game in the Windows game folder and
# shoots its menu once the title is drawn.
show_menu() {
  local name=$1
  shift
  (cd "$win/game" && exec "$@" --lang ru >/dev/null 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  for _ in $(seq 150); do
    sleep 0.2
    import -window root "$work/$name.png" 2>/dev/null || continue
    if [ "$(convert "$work/$name.png" -crop $title -format '%[fx:maxima]' info:)" != 0 ]; then
      sleep 1
      import -window root "$work/$name.png" && return 0
    fi
  done
  fail "$name: no menu within 30 s"
}
# title_differs A B: how many pixels of the title differ.
title_differs() { compare -metric AE -crop $title "$1" "$2" null: 2>&1; }

show_menu linux "$linux"
kill_game
show_menu windows wine "$game"
changed=$(title_differs "$work/linux.png" "$work/windows.png")
[ "$changed" = 0 ] || fail "the menu's title differs from Linux's in $changed pixels"
window=$(xdotool search --name '^Tarvik v' | head -n1)
[ -n "$window" ] || fail "no window named Tarvik"
xdotool windowfocus --sync "$window"
xdotool key --delay 150 Return
sleep 3
import -window root "$work/started.png"
changed=$(title_differs "$work/windows.png" "$work/started.png")
awk -v n="$changed" 'BEGIN { exit !(n > 10000) }' || fail "Return on the menu started no game ($changed pixels changed)"
wineserver -k
step "the menu in a window: the title as on Linux; Return starts a game"

# A game played and recorded on Windows verifies on Linux to the same checksums.
cp -r "$work/game" "$work/recorded"
new_game "$work/recorded" "$game" --lang en --record "$(windows_path "$work/recorded/windows.tape")"
sleep 2
xdotool keydown Right
sleep 8
xdotool keyup Right
/usr/bin/python3 "$here/../xvfb/close_window.py" "$window"
for _ in $(seq 50); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.2
done
kill_game
wineserver -k
[ -s "$work/recorded/windows.tape" ] || fail "the Windows game wrote no tape"
verified=$(cd "$work/game" && "$linux" --lang en --verify "$work/recorded/windows.tape") ||
  fail "Linux refused the tape recorded on Windows: $verified"
echo "$verified" | grep -q "^levels reached: 2 of 2" || fail "the recorded game did not reach level 2: $verified"
echo "$verified" | grep -q "^replay matches the tape" || fail "the replay on Linux left the tape: $verified"
step "a game recorded on Windows verifies on Linux: $(echo "$verified" | tail -n1)"

# 5. The packages ship the starting record the level compiler writes, never
# one a game left: built again while the Linux build's game folder and the
# Windows one hold a beaten record, they still carry the starting one.
"$levelc" --record "$work/starting.dat" || fail "levelc wrote no starting record"
linux_folder=$(dirname "$linux")/game
[ -f "$linux_folder/Rec.dat" ] || fail "no Rec.dat in $linux_folder"
with_played_record "$linux_folder" with_played_record "$win/game" cmake --build "$win" >"$work/rebuilt.txt" 2>&1 ||
  { cat "$work/rebuilt.txt"; fail "the packages could not be built again"; }
# shipped WHAT FILE: fails unless FILE is the starting record.
shipped() { cmp -s "$2" "$work/starting.dat" || fail "$1 carries the record $(record_of "$2"), not the starting one"; }

# 6. The portable zip: one folder that plays where it is unzipped.
[ -f "$zip" ] || fail "no $zip"
unzip -q "$zip" -d "$work/unzipped" || fail "cannot unzip $zip"
portable=$work/unzipped/tarvik-$version-win64
for file in tarvik.exe Levels.dat Rec.dat README.txt Licences/Tarvik.txt Licences/SDL2.txt \
  Licences/FreeType.txt Fonts/Comfortaa-Bold.ttf Fonts/DejaVuSans.ttf; do
  [ -f "$portable/$file" ] || fail "the zip has no $file"
done
[ "$(ls "$portable/Sound" | wc -l)" = "$(ls "$sounds" | wc -l)" ] || fail "the zip lacks sounds"
cmp -s "$portable/tarvik.exe" "$game" || fail "the zip's program is not the one built"
shipped "the zip" "$portable/Rec.dat"
step "the zip: $(du -k "$zip" | cut -f1) KB, the program, data, the starting record, sounds, fonts and licences"

# 7. The installer, silent: the program in Program Files, a Start-menu entry
# and an uninstaller; the record in %APPDATA%\Tarvik survives an upgrade and
# the uninstaller.
[ -f "$setup" ] || fail "no $setup"
unix_of() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | unix_lines)" 2>/dev/null; }
programs=$(unix_of '%ProgramFiles%')
appdata=$(unix_of '%APPDATA%')
menu=$(unix_of '%ProgramData%')/Microsoft/Windows/Start\ Menu/Programs
installed=$programs/Tarvik
wine "$setup" /S || fail "the installer failed"
for file in tarvik.exe uninstall.exe Levels.dat Rec.dat Fonts/Comfortaa-Bold.ttf; do
  [ -f "$installed/$file" ] || fail "no $file in Program Files after the install"
done
[ -f "$menu/Tarvik.lnk" ] || fail "no Start-menu entry"
shipped "the installer" "$installed/Rec.dat"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvik' /v UninstallString >/dev/null 2>&1 ||
  fail "the uninstaller is not in the system's list"
# The installed game started elsewhere (as its Start-menu entry does) makes
# the player's folder with the shipped record.
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && wine "$installed/tarvik.exe" --lang en >/dev/null 2>&1 </dev/null) &
game_pid=$!
for _ in $(seq 100); do
  [ -f "$appdata/Tarvik/Rec.dat" ] && break
  sleep 0.2
done
wineserver -k
kill_game
cmp -s "$appdata/Tarvik/Rec.dat" "$installed/Rec.dat" || fail "no starting record in %APPDATA%\\Tarvik"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the installed game wrote into the folder it was started from"
# A game that beats the record, played from the installation on a one-level
# game of two steps standing in for the shipped levels: the record is saved
# in %APPDATA%\Tarvik.
cp "$appdata/Tarvik/Rec.dat" "$work/start_record"
"$levelc" -o "$installed/Levels.dat" "$here/../install/one_step.lvl" >/dev/null || fail "cannot compile the two-step level"
new_game "$work/elsewhere" "$installed/tarvik.exe" --lang en
sleep 1
xdotool keydown Right
for _ in $(seq 100); do
  cmp -s "$appdata/Tarvik/Rec.dat" "$work/start_record" || break
  sleep 0.2
done
xdotool keyup Right
wineserver -k
kill_game
! cmp -s "$appdata/Tarvik/Rec.dat" "$work/start_record" || fail "the beaten record was not saved in %APPDATA%\Tarvik"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the installed game wrote into the folder it was started from"
# An upgrade and the uninstaller leave the record.
cp "$appdata/Tarvik/Rec.dat" "$work/beaten.dat"
wine "$setup" /S || fail "the upgrade failed"
cmp -s "$appdata/Tarvik/Rec.dat" "$work/beaten.dat" || fail "the upgrade touched the player's record"
wine "$installed/uninstall.exe" /S
# The uninstaller works from a copy of itself and returns at once.
for _ in $(seq 100); do
  [ -e "$installed" ] || break
  sleep 0.2
done
[ ! -e "$installed" ] || fail "the uninstaller left $(ls "$installed")"
[ ! -e "$menu/Tarvik.lnk" ] || fail "the uninstaller left the Start-menu entry"
cmp -s "$appdata/Tarvik/Rec.dat" "$work/beaten.dat" || fail "the uninstaller removed the player's record"
step "the installer ($(du -k "$setup" | cut -f1) KB): installed, seeded %APPDATA%\\Tarvik, a beaten record saved there, upgraded and uninstalled; the record kept"
