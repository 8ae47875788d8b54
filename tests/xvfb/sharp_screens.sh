#!/usr/bin/env bash
# The game on screens where no whole scale fills most of the height (1920 x 1080,
# 1366 x 768, 1280 x 1024) under Xvfb: the picture fills 90 % of the height or
# more at 4:3, centred on black; it is the x1 picture, only bigger; the one-pixel
# lines of the options dialog stay sharp (80 % of their contrast or more); and a
# click on the options item where it shows opens that dialog.
#   sharp_screens.sh GAME-BINARY GAME-FOLDER
set -uo pipefail
game=$(readlink -f "$1")
folder=$2
here=$(dirname "$(readlink -f "$0")")
. "$here/xvfb.sh"

xvfb_session
mkdir -p "$work/game" && cp -r "$folder"/. "$work/game/"
[ -f "$work/game/Levels.dat" ] && [ -f "$work/game/Rec.dat" ] || fail "no Levels.dat or Rec.dat in $folder"

calc() { awk "BEGIN{print ($*)}"; }
# How many pixels of a crop are exactly one colour.
count_colour() {  # count_colour PICTURE CROP COLOUR
  convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" -format '%[fx:round(mean*w*h)]' info:
}
# How far apart two pictures of one size are: the root mean square error, 0 to 1.
distance() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
# The spinning star is the one thing of the untouched menu that moves: blacked out.
still() { convert "$1" -fill black -draw "rectangle 50,50 84,84" "$2"; }
# The grey level of one pixel of a picture.
grey_at() { convert "$1" -format "%[fx:round(255*p{$2,$3}.g)]" info:; }

# Starts the game with the given options; waits for the menu, whose record line
# is pure lime, in `area` (WxH+X+Y of the screen).
start_game() {  # start_game AREA [OPTIONS...]
  local area=$1 lime=0
  shift
  (cd "$work/game" && exec "$game" "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
  game_pid=$!
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || fail "$screen: the game ended at start-up"
    import -window root "$shot" 2>/dev/null
    lime=$(count_colour "$shot" "$area" '#00FF00')
    [ "$lime" -gt 200 ] && return 0
    sleep 0.2
  done
  fail "$screen: no menu in $area"
}
# Clicks the options item (49 < x < 296, 95 < y < 126 of the play area) at
# screen (x, y) until the options dialog shows its grey in `area`.
open_options() {  # open_options X Y AREA
  for _ in 1 2 3; do
    xdotool mousemove "$1" "$2" sleep 0.3 click 1
    for _ in $(seq 10); do
      sleep 0.2
      import -window root "$shot" 2>/dev/null
      [ "$(count_colour "$shot" "$3" '#808080')" -gt 5000 ] && return 0
    done
  done
  fail "$screen: no options dialog after a click on the options item at $1,$2"
}

# The x1 picture, on the first screen with --scale 1: the menu, and the menu
# with the options dialog open.
screen=1920x1080
shot="$work/x1.png"
start_xvfb "${screen}x24" || fail "no Xvfb at $screen"
start_game "800x600+560+240" --scale 1
convert "$shot" -crop 800x600+560+240 +repage "$work/menu-x1.png"
open_options 710 350 "192x234+864+423"
convert "$shot" -crop 800x600+560+240 +repage "$work/dialog-x1.png"
kill_game
stop_xvfb
# The dialog's one-pixel lines: black on grey at x1. Rows 270 and 372 at
# x 400, columns 327 and 473 at y 320 (play-area pixels).
for line in "400 270" "400 372" "327 320" "473 320"; do
  [ "$(grey_at "$work/dialog-x1.png" $line)" -lt 10 ] || fail "x1: no black line at $line of the options dialog"
done
still "$work/menu-x1.png" "$work/menu-x1-still.png"

for screen in 1920x1080 1366x768 1280x1024; do
  w=${screen%x*}
  h=${screen#*x}
  # The largest 4:3 picture that fits, centred.
  scale=$(calc "($w / 800 < $h / 600) ? $w / 800 : $h / 600")
  pw=$(calc "int(800 * $scale + 0.5)")
  ph=$(calc "int(600 * $scale + 0.5)")
  ox=$(((w - pw) / 2))
  oy=$(((h - ph) / 2))
  [ "$(calc "$ph >= 0.9 * $h")" = 1 ] || fail "$screen: ${pw}x$ph fills less than 90 % of the height"
  [ "$(calc "($pw * 3 - $ph * 4) ^ 2 <= 16")" = 1 ] || fail "$screen: ${pw}x$ph is not 4:3"
  # A play-area pixel's middle on the screen.
  at_x() { calc "int($ox + ($1 + 0.5) * $scale)"; }
  at_y() { calc "int($oy + ($1 + 0.5) * $scale)"; }
  shot="$work/$screen.png"
  start_xvfb "${screen}x24" || fail "no Xvfb at $screen"
  start_game "$(calc "int(700 * $scale)")x$(calc "int(40 * $scale)")+$(at_x 50)+$(at_y 540)"

  # Black all around the picture, a pixel of rounding aside.
  for crop in "$((ox - 1))x${h}+0+0" "$((w - ox - pw - 1))x${h}+$((ox + pw + 1))+0" "${w}x$((oy - 1))+0+0" \
    "${w}x$((h - oy - ph - 1))+0+$((oy + ph + 1))"; do
    case $crop in 0x* | -* | *x0+* | *x-*) continue ;; esac
    brightest=$(convert "$shot" -crop "$crop" +repage -format '%[fx:maxima]' info:)
    [ "$brightest" = "0" ] || fail "$screen: backdrop $crop is not black (max $brightest)"
  done
  # The picture fills its place: brought back to 800 x 600 it is the x1 menu.
  convert "$shot" -crop "${pw}x$ph+$ox+$oy" +repage -resize '800x600!' "$work/menu-back.png"
  still "$work/menu-back.png" "$work/menu-back-still.png"
  off=$(distance "$work/menu-back-still.png" "$work/menu-x1-still.png")
  [ "$(calc "$off < 0.04")" = 1 ] || fail "$screen: the picture is not the x1 menu at ${pw}x$ph+$ox+$oy (off by $off)"
  echo "ok   $screen: the menu fills ${pw}x$ph at $ox,$oy (x$scale), the x1 picture (off by $off)"

  open_options "$(at_x 150)" "$(at_y 110)" "$(calc "int(150 * $scale)")x$(calc "int(150 * $scale)")+$(at_x 325)+$(at_y 200)"
  convert "$shot" -crop "${pw}x$ph+$ox+$oy" +repage -resize '800x600!' "$work/dialog-back.png"
  off=$(distance "$work/dialog-back.png" "$work/dialog-x1.png")
  [ "$(calc "$off < 0.04")" = 1 ] || fail "$screen: the options dialog is not the x1 one (off by $off)"
  echo "ok   $screen: a click on the options item opens the options dialog (off by $off)"

  # Each line: the darkest screen pixel across it against the grey beside it.
  for line in "h 400 270" "h 400 372" "v 327 320" "v 473 320"; do
    read -r way x y <<<"$line"
    darkest=255
    if [ "$way" = h ]; then
      sx=$(at_x "$x")
      for sy in $(seq "$(calc "int($oy + ($y - 1) * $scale)")" "$(calc "int($oy + ($y + 2) * $scale)")"); do
        g=$(grey_at "$shot" "$sx" "$sy")
        [ "$g" -lt "$darkest" ] && darkest=$g
      done
      beside="$(grey_at "$shot" "$sx" "$(at_y $((y - 3)))") $(grey_at "$shot" "$sx" "$(at_y $((y + 3)))")"
    else
      sy=$(at_y "$y")
      for sx in $(seq "$(calc "int($ox + ($x - 1) * $scale)")" "$(calc "int($ox + ($x + 2) * $scale)")"); do
        g=$(grey_at "$shot" "$sx" "$sy")
        [ "$g" -lt "$darkest" ] && darkest=$g
      done
      beside="$(grey_at "$shot" "$(at_x $((x - 3)))" "$sy") $(grey_at "$shot" "$(at_x $((x + 3)))" "$sy")"
    fi
    for g in $beside; do
      [ "$g" = 128 ] || fail "$screen: the grey beside the line at $x,$y is $g"
    done
    contrast=$(calc "(128 - $darkest) / 128")
    [ "$(calc "$contrast >= 0.8")" = 1 ] || fail "$screen: the line at $x,$y keeps $contrast of its contrast"
    echo "ok   $screen: the one-pixel line at $x,$y keeps $contrast of its contrast"
  done
  [ -n "${TARVIK_SHOTS:-}" ] && mkdir -p "$TARVIK_SHOTS" && cp "$shot" "$TARVIK_SHOTS/sharp-$screen.png"

  kill -TERM "$game_pid"
  wait "$game_pid" 2>/dev/null
  game_pid=""
  stop_xvfb
done
