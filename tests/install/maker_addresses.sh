#!/usr/bin/env bash
# No made-up address ships: nothing in the sources or in the installed game
# names a domain reserved for examples, and the metadata gives a homepage and
# a contact exactly when the build was configured with them.
#   maker_addresses.sh SOURCE-DIR CMAKE BUILD-DIR
set -uo pipefail
source=$1
cmake=$2
build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL $*"; fail=1; }
# Written so that this file does not match itself. A call of a script's
# .test( method is no domain.
reserved='example[.](org|com|net)\b|[.](example|test)([^a-zA-Z0-9_(]|$)'

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
web=$(cached TARVIK_MAKER_WEB)
mail=$(cached TARVIK_MAKER_MAIL)

found=$(cd "$source" && grep -rIlE --exclude-dir=.git --exclude-dir='build*' --exclude-dir=node_modules "$reserved" . | grep -v '^\./tests/')
[ -z "$found" ] || bad "reserved example addresses in: $found"
echo "ok   sources: no reserved example address outside tests/"

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
found=$(grep -rlaE "$reserved" "$work/prefix")
[ -z "$found" ] || bad "reserved example addresses in the installed files: $found"
echo "ok   installed files: no reserved example address"

metainfo=$(ls "$work"/prefix/share/metainfo/*.metainfo.xml)
has() { grep -q "$1" "$metainfo" && echo yes || echo no; }
[ "$(has '<url type="homepage">')" = "$([ -n "$web" ] && echo yes || echo no)" ] \
  || bad "metadata homepage with TARVIK_MAKER_WEB='$web': $(grep '<url' "$metainfo")"
[ "$(has '<update_contact>')" = "$([ -n "$mail" ] && echo yes || echo no)" ] \
  || bad "metadata contact with TARVIK_MAKER_MAIL='$mail': $(grep '<update_contact' "$metainfo")"
echo "ok   metadata: homepage '${web:-none}', contact '${mail:-none}'"
exit $fail
