#!/usr/bin/env bash
# The game on five screens under Xvfb: the play area at x1 (800 x 600, and
# 1024 x 768 and 1920 x 1080 with --scale 1), x2 and x3, centred on a black
# backdrop, every pixel an N x N block of the x1 picture's pixel; the options
# item clicked at its scaled place opens the options dialog, drawn at the same
# scale and with the same pixels as at x1.
#   scaled_screens.sh GAME-BINARY GAME-FOLDER
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/xvfb.sh"
game_session "$1" "$2"
[ -f "$work/game/Levels.dat" ] && [ -f "$work/game/Rec.dat" ] || fail "no Levels.dat or Rec.dat in $2"

# How many pixels of two pictures differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# The spinning star is the one thing of the untouched menu that moves: blacked out.
still() { convert "$1" -fill black -draw "rectangle 55,55 79,79" "$2"; }

# screen WxH, the scale expected there, the game's options
for case in 1024x768:1:--scale=1 800x600:1: 1920x1080:1:--scale=1 2560x1440:2: 3840x2160:3:; do
  IFS=: read -r screen n options <<<"$case"
  options=${options/=/ }
  w=${screen%x*}
  h=${screen#*x}
  ox=$(((w - 800 * n) / 2))
  oy=$(((h - 600 * n) / 2))
  shot="$work/$screen.png"
  start_xvfb "${screen}x24" || fail "no Xvfb at $screen"
  (cd "$work/game" && exec "$game" $options >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!

  # The menu is up once its record line is: pure lime pixels at the bottom.
  lime=0
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || fail "$screen: the game ended at start-up"
    import -window root "$shot" 2>/dev/null
    lime=$(convert "$shot" -crop "$((700 * n))x$((40 * n))+$((ox + 50 * n))+$((oy + 540 * n))" +repage \
      -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' -format '%[fx:round(mean*w*h)]' info:)
    [ "$lime" -gt 200 ] && break
    sleep 0.2
  done
  [ "$lime" -gt 200 ] || fail "$screen: no menu where the play area should be (x$n at $ox,$oy)"

  # Black all around the play area.
  for crop in "${ox}x${h}+0+0" "$((w - ox - 800 * n))x${h}+$((ox + 800 * n))+0" "${w}x${oy}+0+0" \
    "${w}x$((h - oy - 600 * n))+0+$((oy + 600 * n))"; do
    case $crop in 0x* | *x0+*) continue ;; esac
    brightest=$(convert "$shot" -crop "$crop" +repage -format '%[fx:maxima]' info:)
    [ "$brightest" = "0" ] || fail "$screen: backdrop $crop is not black (max $brightest)"
  done

  # Every pixel of the play area an n x n block, and the blocks the x1 picture.
  convert "$shot" -crop "$((800 * n))x$((600 * n))+$ox+$oy" +repage "$work/area.png"
  convert "$work/area.png" -sample 800x600 "$work/area1.png"
  convert "$work/area1.png" -sample "$((800 * n))x$((600 * n))" "$work/again.png"
  [ "$(differing "$work/area.png" "$work/again.png")" = "0" ] || fail "$screen: pixels are not $n x $n blocks"
  still "$work/area1.png" "$work/menu-$screen.png"
  if [ "$n" -eq 1 ] && [ "$screen" = 1024x768 ]; then
    cp "$work/menu-$screen.png" "$work/menu-x1.png"
  else
    diff=$(differing "$work/menu-$screen.png" "$work/menu-x1.png")
    [ "$diff" = "0" ] || fail "$screen: the menu differs from the x1 menu in $diff pixels"
  fi
  echo "ok   $screen: menu at x$n, centred at $ox,$oy, the x1 pixels"

  # The options item (49 < x < 296, 95 < y < 126) clicked at its place on the
  # screen. On a busy machine a click may come before the menu takes clicks:
  # it is repeated (a click there is outside the dialog, which ignores it).
  # The dialog: 192 x 234, centred, so at (304, 183) of the play area.
  dialog=""
  for _ in 1 2 3; do
    xdotool mousemove $((ox + 150 * n + n / 2)) $((oy + 110 * n + n / 2)) sleep 0.3 click 1
    for _ in $(seq 10); do
      sleep 0.2
      import -window root "$shot" 2>/dev/null
      convert "$shot" -crop "$((192 * n))x$((234 * n))+$((ox + 304 * n))+$((oy + 183 * n))" +repage \
        -sample 192x234 "$work/dialog-$screen.png"
      grey=$(convert "$work/dialog-$screen.png" -fill black +opaque '#808080' -fill white -opaque '#808080' \
        -format '%[fx:round(mean*w*h)]' info:)
      [ "$grey" -gt 5000 ] && dialog=yes && break
    done
    [ -n "$dialog" ] && break
  done
  [ -n "$dialog" ] || fail "$screen: no options dialog after a click on the options item"
  if [ "$screen" = 1024x768 ]; then
    cp "$work/dialog-$screen.png" "$work/dialog-x1.png"
  else
    diff=$(differing "$work/dialog-$screen.png" "$work/dialog-x1.png")
    [ "$diff" = "0" ] || fail "$screen: the options dialog differs from the x1 one in $diff pixels"
  fi
  echo "ok   $screen: a click on the options item opens the options dialog, at x$n"
  [ -n "${TARVIK_SHOTS:-}" ] && mkdir -p "$TARVIK_SHOTS" && cp "$shot" "$TARVIK_SHOTS/"

  kill -TERM "$game_pid"
  wait "$game_pid" 2>/dev/null
  game_pid=""
  stop_xvfb
done
