#!/usr/bin/env bash
# Starts the real program in a real X server and checks that it comes up and closes cleanly.
set -euo pipefail
prog=$1
cd "$(dirname "$prog")"
export SDL_AUDIODRIVER=dummy ST_NONINTERACTIVE=1 ST_NO_SHELL_OPEN=1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DOCUMENTS_DIR=$home/Documents
timeout 60 xvfb-run -a "$prog" > "$home/out.log" 2>&1 || { cat "$home/out.log"; exit 1; }
grep -q "RUN!" "$home/out.log"
