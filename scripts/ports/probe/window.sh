#!/usr/bin/env bash
# Runs a build of the probe in a window on a private Xvfb, shoots the window
# before and after a key press, and ends it with Escape.
#   window.sh OUTDIR COMMAND...
# Leaves OUTDIR/start.png, OUTDIR/key.png and OUTDIR/log; fails when the
# window, the drawing, the key or the exit does not come.
set -euo pipefail
out=$1
shift
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
. "$here/../../../tests/xvfb/xvfb.sh"
mkdir -p "$out"
rm -f "$out/start.png" "$out/key.png"

# wait_for TEXT SECONDS: until the probe's log has a line TEXT.
wait_for() {
  local deadline=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$deadline" ]; do
    # Windows programs end their lines with CR LF.
    tr -d '\r' <"$out/log" | grep -qx -- "$1" && return 0
    kill -0 "$pid" 2>/dev/null || { echo "probe ended before '$1'" >&2; return 1; }
    sleep 0.1
  done
  echo "no '$1' within $2 s" >&2
  return 1
}

start_xvfb 800x600x24
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT

"$@" >"$out/log" 2>"$out/stderr" &
pid=$!
# A first start of Wine in a new prefix takes long on a busy machine.
wait_for "drawn -" 300
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvik probe$' | head -n1)
sleep 0.5
import -window "$window" "$out/start.png"
xdotool windowfocus --sync "$window" key Right
wait_for "drawn Right" 30
sleep 0.5
import -window "$window" "$out/key.png"
xdotool key Escape
rc=0
wait "$pid" || rc=$?
pid=
tr -d '\r' <"$out/log" | grep -qx "bye" || { echo "the probe did not end on Escape" >&2; exit 1; }
exit "$rc"
