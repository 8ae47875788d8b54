#!/usr/bin/env bash
# What scripts/setup.sh does as root, as a user with sudo and as one without,
# on a stand-in system: fake id, dpkg-query, apt-get, sudo and tee write down
# what they were asked, so nothing is installed or written for real.
#   as_root.sh SOURCE-DIR
set -uo pipefail
setup=$(realpath "$1")/scripts/setup.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

mkdir "$work/bin"
for tool in bash env tr grep sed awk readlink cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
fake() { printf '#!/bin/bash\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"; }
fake id '[ "$1" = -u ] && echo "$FAKE_UID"'
fake dpkg-query 'for p in $FAKE_INSTALLED; do [ "${!#}" = "$p" ] && printf "install ok installed"; done; true'
fake apt-get 'echo "apt-get $*" >>"$CALLS"'
fake tee 'echo "tee $*" >>"$CALLS"; cat >/dev/null'
fake_sudo() { fake sudo 'echo "sudo $1" >>"$CALLS"; exec "$@"'; }

# run UID SUDO INSTALLED COMMAND: COMMAND in a shell that sourced setup.sh on
# the stand-in system; its status, and what it asked for in $work/calls.
run() {
  local uid=$1 sudo=$2 installed=$3
  rm -f "$work/bin/sudo" "$work/calls"
  touch "$work/calls"
  [ "$sudo" = sudo ] && fake_sudo
  env -i PATH="$work/bin" FAKE_UID="$uid" FAKE_INSTALLED="$installed" CALLS="$work/calls" \
    "$work/bin/bash" -c ". '$setup' && $4" >"$work/out" 2>"$work/err"
}

install='env DEBIAN_FRONTEND=noninteractive apt-get'
while IFS='|' read -r name uid sudo installed command status calls message; do
  run "$uid" "$sudo" "$installed" "$command"
  got=$?
  want_calls=$(printf '%b' "$calls")
  if [ "$got" != "$status" ]; then
    echo "FAIL $name: status $got, expected $status"; cat "$work/out" "$work/err"; failed=1
  elif [ "$(cat "$work/calls")" != "$want_calls" ]; then
    echo "FAIL $name: asked for"; cat "$work/calls"; echo "instead of"; echo "$want_calls"; failed=1
  elif [ -n "$message" ] && ! grep -qF -- "$message" "$work/err"; then
    echo "FAIL $name: no '$message' on stderr:"; cat "$work/err"; failed=1
  else
    echo "ok   $name"
  fi
done <<EOF_CASES
root installs with apt-get|0|none|foo|tarvik_install_packages foo bar|0|apt-get update -q\napt-get install -y -q --no-install-recommends bar|
a user installs through sudo|1000|sudo||tarvik_install_packages foo bar|0|sudo env\napt-get update -q\nsudo env\napt-get install -y -q --no-install-recommends foo bar|
a user without sudo is told what to run as root|1000|none||tarvik_install_packages foo bar|1||apt-get update && apt-get install -y --no-install-recommends foo bar
a user without sudo with every package needs neither|1000|none|foo bar|tarvik_install_packages foo bar|0||
the source entries without root or sudo: told, nothing written|1000|none||tarvik_enable_deb_src|1|apt-get indextargets --format \$(CREATED_BY)|setup.sh ports
EOF_CASES
exit $failed
