# Starting and stopping a private Xvfb for a test. Sourced.
# start_xvfb [WxHxD]: sets DISPLAY to a fresh server's display; stop_xvfb ends it.

start_xvfb() {
  local screen=${1:-1024x768x24}
  XVFB_DIR=$(mktemp -d)
  # Xvfb picks a free display itself and writes its number to the fd we give it.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$XVFB_DIR/display" 2>"$XVFB_DIR/log" &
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
  rm -rf "${XVFB_DIR:-}"
}
