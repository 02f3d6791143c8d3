#!/usr/bin/env bash
# Starts the real program in a real X server from a clean home, waits until loading has finished,
# asks it to quit as a window manager would, and checks that it started as the game does: every
# image, font and sound of the data found, the player's files written, a clean exit. Then plays past
# the menu: Enter starts the selected picture, Ctrl+Q saves it and quits; a second start lists the
# save in the save gallery.
set -euo pipefail
prog=$(readlink -f "$1")
cd "$(dirname "$prog")"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DOCUMENTS_DIR=$home/Documents SDL_AUDIODRIVER=dummy ST_NONINTERACTIVE=1 ST_NO_SHELL_OPEN=1
players="$home/Documents/MozZle Games/MozZle"

# run LOG KEYS...: starts the program, waits for the end of loading, sends each key (a number is a
# pause in seconds instead), then asks it to quit unless it has ended by itself.
run() {
  local log=$1; shift
  # SDL turns SIGTERM into a quit event, so the program leaves its loop the ordinary way.
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    log=$1; prog=$2; shift 2
    "$prog" > "$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 300); do
      grep -q "Init Complete" "$log" && break
      kill -0 $pid 2>/dev/null || break
      sleep 0.1
    done
    sleep 1
    xdotool mousemove 640 512 2>/dev/null || true
    for k in "$@"; do
      if [[ $k =~ ^[0-9.]+$ ]]; then sleep "$k"; else xdotool key "$k"; fi
    done
    sleep 1
    kill -TERM $pid 2>/dev/null || true
    wait $pid
  ' smoke "$log" "$prog" "$@" || { echo "program failed"; cat "$log"; exit 1; }
}

fail=0
log=$home/first.log
run "$log"
grep -q "Init Complete" "$log" || { echo "loading did not complete"; fail=1; }
if grep -E "not load|Zip not find|ReadError|Error Init Render" "$log"; then echo "missing data"; fail=1; fi
for f in game.xml LC.pzl; do [[ -f "$players/$f" ]] || { echo "missing $f"; fail=1; }; done
player=$(cat "$players/LC.pzl" 2>/dev/null || true)
[[ -f "$players/$player/set.bin" ]] || { echo "missing set.bin"; fail=1; }
[[ $fail -eq 0 ]] || { cat "$log"; exit 1; }

if command -v xdotool >/dev/null; then
  # The player chosen above is taken again: Enter plays the selected picture; once it is cut and the
  # pieces are in, Ctrl+Q saves it and ends the game.
  log=$home/play.log
  run "$log" Return 4 ctrl+q
  grep -q "PUZZLE::StartNow()" "$log" || { echo "the picture did not start"; fail=1; }
  grep -q "narezator" "$log" || { echo "the picture was not cut"; fail=1; }
  save=$(ls "$players/$player/"*.pzl 2>/dev/null | head -1)
  [[ -n "$save" ]] || { echo "Ctrl+Q saved nothing"; fail=1; }
  [[ $fail -eq 0 ]] || { cat "$log"; exit 1; }

  log=$home/resume.log
  run "$log"
  grep -q "detected save $(basename "$save")" "$log" || { echo "the save is not listed"; fail=1; }
  grep -q "Saves = 1" "$log" || { echo "the book has no saves"; fail=1; }
  [[ $fail -eq 0 ]] || { cat "$log"; exit 1; }
else
  echo "xdotool missing: the play past the menu is not checked"
fi
echo "smoke test passed"
