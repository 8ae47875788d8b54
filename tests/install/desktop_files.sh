#!/usr/bin/env bash
# The installed desktop files: the menu entry and the AppStream metadata pass
# their validators, every icon the entry names is there at its size, the
# manual page renders without a warning, and the metadata's release is the
# version the program prints.
#   desktop_files.sh CMAKE BUILD-DIR
set -uo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL $*"; fail=1; }
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
share=$prefix/share

desktop=$(ls "$share"/applications/*.desktop)
id=$(basename "$desktop" .desktop)
if desktop-file-validate "$desktop"; then echo "ok   desktop-file-validate $(basename "$desktop")"; else bad "desktop-file-validate"; fi
metainfo=$share/metainfo/$id.metainfo.xml
if appstreamcli validate --no-net "$metainfo"; then echo "ok   appstreamcli validate --no-net"; else bad "appstreamcli validate"; fi
grep -q "^Categories=Game;ArcadeGame;$" "$desktop" || bad "categories: $(grep Categories "$desktop")"
for key in Name Comment; do
  grep -q "^$key\[ru\]=" "$desktop" || bad "no Russian $key"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || bad "the metadata does not launch $id.desktop"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || bad "icon name $icon, desktop id $id"
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  got=$(/usr/bin/python3 -c 'import sys; from PIL import Image; im = Image.open(sys.argv[1]); print("%dx%d %s" % (im.size + (im.format,)))' "$png" 2>&1)
  [ "$got" = "${size}x${size} PNG" ] || bad "icon $png: $got"
done
svg=$share/icons/hicolor/scalable/apps/$icon.svg
/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as ET; assert ET.parse(sys.argv[1]).getroot().tag.endswith("svg")' "$svg" \
  || bad "no scalable icon $svg"
echo "ok   icons 16 to 256 px and scalable, named $icon"

# --version writes nothing; a scratch home keeps the real one safe all the same.
version=$(HOME=$work XDG_DATA_HOME=$work "$prefix/bin/tarvik" --version 2>/dev/null | sed -n 's/^Tarvik //p')
[ -n "$version" ] && grep -q "<release version=\"$version\"" "$metainfo" || bad "the metadata's release is not the program's version '$version'"
echo "ok   version $version in the metadata"

# The manual page in English and in Russian: each renders without a warning
# and has its sections, the options (--lang too) and the files.
check_man() {  # check_man PAGE SECTION...
  local page=$1
  shift
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/man.txt")
  [ -z "$warnings" ] || bad "the manual page $page: $warnings"
  for section in "$@"; do
    grep -q "^$section" "$work/man.txt" || bad "the manual page $page lacks $section"
  done
  grep -q -- "--scale" "$work/man.txt" && grep -q -- "--lang" "$work/man.txt" && grep -q "Rec.dat" "$work/man.txt" ||
    bad "the manual page $page lacks the options or the files"
  echo "ok   manual page $page renders: $(wc -l <"$work/man.txt") lines"
}
check_man "$share/man/man6/tarvik.6.gz" OPTIONS KEYS FILES ENVIRONMENT
check_man "$share/man/ru/man6/tarvik.6.gz" КЛЮЧИ КЛАВИШИ ФАЙЛЫ ОКРУЖЕНИЕ
for doc in LICENSE README.md README.ru.md copyright; do
  [ -f "$share/doc/tarvik/$doc" ] || bad "no $doc in share/doc/tarvik"
done
exit $fail
