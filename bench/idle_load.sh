#!/usr/bin/env bash
# What the running game costs the machine while the player does nothing: per
# cent of one core in the untouched main menu, in play with the hero standing
# and paused (each over SPAN seconds after WARMUP seconds), the resident memory,
# and the time from exec to the game window shown (median of five starts). With
# BARE set to the bare SDL program (build/bare_window), its start-up is timed in
# the same run, the two taking turns, and the ratio printed.
# Under a private Xvfb (no GPU), sound off.
#   bench/idle_load.sh GAME-BINARY GAME-FOLDER [GAME-OPTIONS...]
# SCREEN (1024x768x24), WARMUP (12) and SPAN (10) change the set-up; with SHOTS
# set, a screenshot of each state goes to that folder; with STARTUP_ONLY set,
# only the start-up is timed.
set -uo pipefail
game=$(readlink -f "$1")
folder=$2
shift 2
here=$(dirname "$(readlink -f "$0")")
. "$here/../tests/xvfb/xvfb.sh"
warmup=${WARMUP:-12}
span=${SPAN:-10}
hz=$(getconf CLK_TCK)
export SDL_AUDIODRIVER=dummy

xvfb_session
cp -r "$folder"/. "$work/"
start_xvfb "${SCREEN:-1024x768x24}" || exit 1
cd "$work"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# User and system time of the process and of each thread, in clock ticks, read
# in one go: "all TICKS" then "TID:NAME TICKS" lines.
snapshot() {
  awk '{n = $0; sub(/.*\) /, "", n); name = $0; sub(/^[0-9]+ \(/, "", name); sub(/\) .*/, "", name)
        split(n, f, " "); print (FNR == NR ? "all" : $1 ":" name), f[12] + f[13]}' \
    "/proc/$game_pid/stat" /proc/"$game_pid"/task/*/stat 2>/dev/null
}
percent() { awk -v u="$1" -v hz="$hz" -v ms="$2" 'BEGIN{printf "%.1f", 100 * u / hz / (ms / 1000)}'; }

# CPU time of the process so far, ended threads included, in milliseconds
# (clock-tick steps).
cpu_ms() { awk -v hz="$hz" '{sub(/.*\) /, ""); split($0, f, " "); printf "%d", (f[12] + f[13]) * 1000 / hz}' "/proc/$game_pid/stat"; }

# Starts the game and waits for its window; sets shown_ms to the milliseconds
# it took and shown_cpu_ms to the CPU time the game used meanwhile. Runs in
# this shell, not a subshell, so that stop_game sees the process.
launch() { launch_titled '^Tarvik v' "$game" "$@"; }
# The same for any program and a window title.
launch_titled() {
  local title=$1 start
  shift
  shown_title=$title
  start=$(now_ms)
  "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null &
  game_pid=$!
  for _ in $(seq 1000); do
    if xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then
      shown_cpu_ms=$(cpu_ms)
      shown_ms=$(($(now_ms) - start))
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || break
  done
  echo "$1 showed no window:" >&2
  cat "$work/err.txt" >&2
  return 1
}
# Ends the program and waits until its window is gone, so that the next start
# cannot find the old window.
stop_game() {
  kill -9 "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$shown_title" >/dev/null 2>&1 || break
    sleep 0.05
  done
}

# Per cent of one core over the span, for the process and each busy thread.
measure() {
  local name=$1 start end
  sleep "$warmup"
  snapshot >"$work/before"
  start=$(now_ms)
  sleep "$span"
  snapshot >"$work/after"
  end=$(now_ms)
  [ -n "${SHOTS:-}" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/${name%%,*}.png"
  local ms=$((end - start)) threads="" key ticks0 ticks1
  while read -r key ticks1; do
    ticks0=$(awk -v k="$key" '$1 == k {print $2}' "$work/before")
    [ -n "$ticks0" ] || continue
    if [ "$key" = all ]; then
      total=$(percent $((ticks1 - ticks0)) "$ms")
    elif [ $((ticks1 - ticks0)) -gt 0 ]; then
      threads+=" ${key#*:}=$(percent $((ticks1 - ticks0)) "$ms")%"
    fi
  done <"$work/after"
  printf '%-28s %6s %%   (threads:%s)\n' "$name" "$total" "$threads"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", a / b}'; }
times=() cpu=() bare_times=() bare_cpu=()
for _ in 1 2 3 4 5; do
  if [ -n "${BARE:-}" ]; then
    launch_titled '^Bare SDL window' "$(readlink -f "$BARE")" || exit 1
    bare_times+=("$shown_ms") bare_cpu+=("$shown_cpu_ms")
    stop_game
  fi
  launch "$@" || exit 1
  times+=("$shown_ms") cpu+=("$shown_cpu_ms")
  stop_game
done
echo "exec to window shown:        $(median "${times[@]}") ms (runs: ${times[*]}), CPU $(median "${cpu[@]}") ms (${cpu[*]})"
if [ -n "${BARE:-}" ]; then
  echo "bare SDL window shown:       $(median "${bare_times[@]}") ms (runs: ${bare_times[*]}), CPU $(median "${bare_cpu[@]}") ms (${bare_cpu[*]})"
  echo "game / bare:                 $(ratio "$(median "${times[@]}")" "$(median "${bare_times[@]}")"), CPU $(ratio "$(median "${cpu[@]}")" "$(median "${bare_cpu[@]}")")"
fi
[ -n "${STARTUP_ONLY:-}" ] && exit 0

launch "$@" || exit 1
measure "main menu, untouched"
echo "resident memory:             $(awk '/VmRSS/{printf "%.0f MB", $2 / 1024}' "/proc/$game_pid/status")"
# Enter on the menu's first item starts a game; the hero stands at his start.
xdotool keydown Return sleep 0.15 keyup Return
measure "play, hero standing"
# A short tap: the pause sound holds the game for longer, so P is seen once.
xdotool keydown p sleep 0.05 keyup p
measure "paused"
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
