#!/usr/bin/env bash
# Runs a command under a private Xvfb: with_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb
"$@"
