#!/usr/bin/env bash
# Starts the real program in a real X server from a clean home, waits until loading has finished,
# asks it to quit as a window manager would, and checks that it started as the game does: every
# image, font and sound of the data found, the player's files written, a clean exit.
set -euo pipefail
prog=$(readlink -f "$1")
cd "$(dirname "$prog")"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DOCUMENTS_DIR=$home/Documents SDL_AUDIODRIVER=dummy ST_NONINTERACTIVE=1 ST_NO_SHELL_OPEN=1
# Mesa finds its shader cache through the password entry, not HOME.
export XDG_CACHE_HOME=$home/.cache MESA_SHADER_CACHE_DIR=$home/.cache/mesa_shader_cache
log=$home/out.log

# SDL turns SIGTERM into a quit event, so the program leaves its loop the ordinary way.
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" > "$1" 2>&1 &
  pid=$!
  for _ in $(seq 1 300); do
    grep -q "Init Complete" "$1" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  sleep 1
  kill -TERM $pid 2>/dev/null || true
  wait $pid
' "$prog" "$log" || { echo "program failed"; cat "$log"; exit 1; }

fail=0
grep -q "Init Complete" "$log" || { echo "loading did not complete"; fail=1; }
if grep -E "not load|Zip not find|ReadError|Error Init Render" "$log"; then echo "missing data"; fail=1; fi
players="$home/Documents/MozZle Games/MozZle"
for f in game.xml LC.pzl; do [[ -f "$players/$f" ]] || { echo "missing $f"; fail=1; }; done
[[ -f "$players/$(cat "$players/LC.pzl")/set.bin" ]] || { echo "missing set.bin"; fail=1; }
[[ $fail -eq 0 ]] || { cat "$log"; exit 1; }
echo "smoke test passed"
