#!/usr/bin/env bash
# The Debian package from this build: its name, the layout inside, its control
# fields, and lintian without errors (its warnings are printed).
#   debian_package.sh CPACK BUILD-DIR VERSION
set -uo pipefail
cpack=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL $*"; fail=1; }
(cd "$build" && "$cpack" -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$work/tarvik_${version}_amd64.deb
[ -f "$deb" ] || { echo "FAIL no $(basename "$deb"): $(ls "$work")"; exit 1; }
echo "ok   $(basename "$deb") built"

dpkg-deb -c "$deb" | awk '{ print $1, $6 }' >"$work/contents"
id=io.github.tarvik.Tarvik
for want in "-rwxr-xr-x ./usr/games/tarvik" \
    "-rw-r--r-- ./usr/share/tarvik/Levels.dat" "-rw-r--r-- ./usr/share/tarvik/Rec.dat" \
    "-rw-r--r-- ./usr/share/tarvik/Sound/step.wav" "-rw-r--r-- ./usr/share/applications/$id.desktop" \
    "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml" "-rw-r--r-- ./usr/share/icons/hicolor/16x16/apps/$id.png" \
    "-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/$id.png" \
    "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg" "-rw-r--r-- ./usr/share/man/man6/tarvik.6.gz" \
    "-rw-r--r-- ./usr/share/doc/tarvik/copyright" "-rw-r--r-- ./usr/share/doc/tarvik/changelog.gz"; do
  grep -qxF -- "$want" "$work/contents" || bad "the package lacks '$want'"
done
# The command is the game itself: no second program beside it.
! grep -q " ./usr/libexec" "$work/contents" || bad "the package has files under /usr/libexec: $(grep libexec "$work/contents")"
echo "ok   dpkg-deb -c: $(wc -l <"$work/contents") entries"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvik ] || bad "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || bad "Version: $(field Version)"
[ "$(field Section)" = games ] || bad "Section: $(field Section)"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
[ "$(field Maintainer)" = "$(cached TARVIK_MAINTAINER)" ] || bad "Maintainer: $(field Maintainer)"
web=$(cached TARVIK_MAKER_WEB)
[ "$(field Homepage)" = "${web:+https://$web}" ] || bad "Homepage '$(field Homepage)' with TARVIK_MAKER_WEB='$web'"
[ "$(field Description | wc -l)" -gt 2 ] || bad "no long description"
# Derived from the binaries by dpkg-shlibdeps.
for lib in libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0; do
  field Depends | grep -q "$lib (>= " || bad "Depends lacks $lib: $(field Depends)"
done
# The sounds play on SDL's own audio: no mixer library.
field Depends | grep -q mixer && bad "Depends names a mixer library: $(field Depends)"
echo "ok   control: $(field Package) $(field Version), section $(field Section), $(field Maintainer)"

lintian --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>&1
grep -v "root privileges" "$work/lintian.txt"
if grep -q "^E:" "$work/lintian.txt"; then bad "lintian reports errors"; else
  echo "ok   lintian: no errors, $(grep -c '^W:' "$work/lintian.txt") warnings"
fi
exit $fail
