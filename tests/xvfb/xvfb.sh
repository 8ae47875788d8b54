# The plumbing of every test that runs under a private Xvfb. Sourced.
#
#   xvfb_session        a scratch folder $work; when the script ends, however
#                       it ends, the game ($game_pid), the window manager, Xvfb
#                       and $work are gone
#   start_xvfb [WxHxD]  sets DISPLAY to a fresh server's display; stop_xvfb ends it
#   start_wm, stop_wm   a window manager (openbox) on that display
#   kill_game           ends the game started last ($game_pid) at once
#   need_tools TOOL...  fails unless every tool is installed
#
# The game's own tests:
#   game_session GAME FOLDER
#                       xvfb_session, with $game the program's full path and
#                       $work/game a copy of the game folder FOLDER
#   game_window [OPTION...]
#                       the game's newest window (xdotool search's OPTIONs,
#                       --onlyvisible say); nothing when there is none yet
#                       (named $game_title, a regular expression)
#   geometry WINDOW     where the window is on the screen: "X Y W H"
#   lime_pixels         how many pure lime pixels the screen shows: the menu's
#                       record line is drawn in them
#   end_game WHAT       SIGTERM to the game; fails unless it ends within 5 s
#                       with status 0
#   fail MESSAGE        the verdict: the message, the hook on_fail when the
#                       script has one, the game's stderr ($work/err.txt), the
#                       screenshots ($work/*.png) copied to $TARVIK_SHOTS when
#                       that is set; exits 1

start_xvfb() {
  local screen=${1:-1024x768x24}
  XVFB_DIR=$(mktemp -d)
  # Xvfb picks a free display itself and writes its number to the fd we give it.
  # -noreset: by default the server starts itself afresh whenever its last
  # client leaves (a game that ended, an xwininfo between two starts), and a
  # game connecting during that reset finds no display.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$XVFB_DIR/display" 2>"$XVFB_DIR/log" &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$XVFB_DIR/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$XVFB_DIR/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$XVFB_DIR/log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$XVFB_DIR/display")"
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  XVFB_PID=""
  rm -rf "${XVFB_DIR:-}"
}

start_wm() {
  need_tools openbox
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  sleep 1
}

stop_wm() {
  if [ -n "${WM_PID:-}" ]; then
    kill "$WM_PID" 2>/dev/null
    wait "$WM_PID" 2>/dev/null
  fi
  WM_PID=""
}

kill_game() {
  if [ -n "${game_pid:-}" ]; then
    kill -9 "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  game_pid=""
}

xvfb_session() {
  work=$(mktemp -d)
  game_pid=""
  trap 'kill_game; stop_wm; stop_xvfb; rm -rf "$work"' EXIT
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
  done
}

fail() {
  echo "FAIL: $*"
  if declare -F on_fail >/dev/null; then on_fail; fi
  echo "--- game's stderr:"
  cat "${work:-/nonexistent}/err.txt" 2>/dev/null
  if [ -n "${TARVIK_SHOTS:-}" ] && [ -n "${work:-}" ]; then
    mkdir -p "$TARVIK_SHOTS" && cp "$work"/*.png "$TARVIK_SHOTS/" 2>/dev/null
  fi
  exit 1
}

game_session() {
  game=$(readlink -f "$1")
  xvfb_session
  mkdir -p "$work/game" && cp -r "$2"/. "$work/game/" || fail "cannot copy the game folder $2"
}

# The game's windows are named by it and its version.
game_title='Tarvik v[0-9.]+'

game_window() {
  xdotool search "$@" --name "^$game_title\$" 2>/dev/null | tail -n1
}

geometry() {
  xwininfo -id "$1" 2>/dev/null |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

lime_pixels() {
  import -window root "$work/lime.png" 2>/dev/null || { echo 0; return; }
  convert "$work/lime.png" -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' \
    -format '%[fx:round(mean*w*h)]' info:
}

end_game() {
  kill -TERM "$game_pid"
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$1: the game did not end within 5 s of SIGTERM"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$1: exit status $status after SIGTERM"
}
