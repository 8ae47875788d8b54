#!/usr/bin/env bash
# The browser game as a player meets it, in headless chromium (driven by
# web/checks/page.mjs): the page loads without a console error, its menu is
# the desktop build's pixel for pixel in the title, the site carries the
# starting record whatever the games left, keys start a game and walk,
# a name typed on two keyboard layouts reaches the record, which survives a
# reload and a browser restart, touch keys and a gamepad play, the recorded
# whole game verifies in the page to the desktop's result, and a browser
# without WebAssembly or without the data gets a clear message in its language.
#   page_checks.sh SITE-DIR NATIVE-BUILD-DIR
# The browser and the desktop game speak Russian; TARVIK_WEB_LANG=en makes
# them English (the page's language check then uses a Russian browser).
set -uo pipefail
site=$(realpath "$1")
native=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$here/../xvfb/xvfb.sh"
. "$here/../tapes/fixture.sh"

need_tools node chromium import convert compare cmake
xvfb_session
step() { echo "ok   $*"; }
[ -f "$site/tarvik.wasm" ] || fail "no $site/tarvik.wasm: build the browser game first"


# What the page is given and compared with: the one-step game, the recorded
# whole game with the desktop's verdict on it, and the desktop's menu.
levelc=$native/tools/levelc
mkdir -p "$work/one_step"
"$levelc" -o "$work/one_step/Levels.dat" --record "$work/one_step/Rec.dat" "$root/tests/install/one_step.lvl" >/dev/null ||
  fail "levelc could not build the one-step game"
make_fixture "$work/fixture" "$levelc" "$root/assets/Sound" || fail "cannot make the recorded game's folder"

# The site carries the starting record the level compiler writes, never one a
# game left: built again while the Linux build's game folder holds a beaten
# record, its data still holds the starting one.
"$levelc" --record "$work/starting.dat" || fail "levelc wrote no starting record"
web=$(dirname "$site")
[ -f "$web/CMakeCache.txt" ] || fail "$site is not in a build folder"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's emcc needs its acorn
with_played_record "$native/game" cmake --build "$web" --target tarvik >"$work/rebuilt.txt" 2>&1 ||
  { cat "$work/rebuilt.txt"; fail "the site could not be built again"; }
# site_file NAME OUT: the file NAME of the site's data (tarvik.js lists where
# each lies in tarvik.data) copied to OUT.
site_file() {
  /usr/bin/python3 - "$site" "$1" "$2" <<'PY'
import json, re, sys
site, name, out = sys.argv[1:]
script = open(site + '/tarvik.js', encoding='utf-8').read()
for entry in re.finditer(r'\{[^{}]*"filename":\s*"([^"]+)"[^{}]*\}', script):
    if entry.group(1) == name:
        where = json.loads(entry.group(0))
        with open(site + '/tarvik.data', 'rb') as data:
            data.seek(where['start'])
            open(out, 'wb').write(data.read(where['end'] - where['start']))
        sys.exit(0)
sys.exit(f"{name} is not in the site's data")
PY
}
site_file /data/Rec.dat "$work/site_record.dat" || fail "the site's data has no Rec.dat"
cmp -s "$work/site_record.dat" "$work/starting.dat" ||
  fail "the site carries the record $(record_of "$work/site_record.dat"), not the starting one"
step "the site carries the starting record"
cp "$root/tests/tapes/whole_game.tape" "$work/fixture/"
(cd "$work/fixture" && "$native/tarvik" --lang en --verify whole_game.tape) >"$work/verify.desktop.txt" ||
  fail "the desktop game did not verify the recorded whole game"

# The desktop's menu: full screen at scale 1 on 1024 x 768, the frame in the middle.
title=300x140+408+26  # of the 800 x 600 frame
start_xvfb 1024x768x24 || fail "no Xvfb"
(cd "$native/game" && exec env SDL_AUDIODRIVER=dummy "$native/tarvik" --scale 1 --lang "${TARVIK_WEB_LANG:-ru}" >/dev/null 2>"$work/err.txt" </dev/null) &
game_pid=$!
shown=""
for _ in $(seq 150); do
  sleep 0.2
  import -window root "$work/screen.png" 2>/dev/null || continue
  convert "$work/screen.png" -crop 800x600+112+84 +repage "$work/desktop_menu.png"
  if [ "$(convert "$work/desktop_menu.png" -crop $title -format '%[fx:maxima]' info:)" != 0 ]; then
    sleep 1
    import -window root "$work/screen.png" && convert "$work/screen.png" -crop 800x600+112+84 +repage "$work/desktop_menu.png"
    shown=yes
    break
  fi
done
kill_game
stop_xvfb
[ -n "$shown" ] || fail "the desktop game showed no menu within 30 s"

# The pages, in the language of the desktop menu above.
node "$root/web/checks/page.mjs" "$site" "$work" || status=1
status=${status:-0}

if [ -f "$work/menu.png" ]; then
  changed=$(compare -metric AE -crop $title "$work/desktop_menu.png" "$work/menu.png" null: 2>&1)
  if [ "$changed" = 0 ]; then
    step "the menu's title in the page is the desktop's, pixel for pixel"
  else
    echo "FAIL: the menu's title in the page differs from the desktop's in $changed pixels"
    status=1
  fi
fi
if [ -f "$work/verify.txt" ]; then
  if cmp -s "$work/verify.desktop.txt" "$work/verify.txt"; then
    step "the recorded whole game verified in the page as on the desktop: $(tr '\n' ' ' <"$work/verify.txt")"
  else
    echo "FAIL: --verify in the page printed"
    cat "$work/verify.txt"
    echo "where the desktop printed"
    cat "$work/verify.desktop.txt"
    status=1
  fi
fi
[ "$status" = 0 ] || { cp "$work"/*.png "$work/log.txt" "${TARVIK_SHOTS:-/tmp}/" 2>/dev/null; fail "the browser checks failed (the pages' console: ${TARVIK_SHOTS:-/tmp}/log.txt)"; }
step "all browser checks passed"
