#!/usr/bin/env bash
# Starts the real program in a real X server from a clean home, waits until loading has finished,
# asks it to quit as a window manager would, and checks that it started as the game does: every
# image, font and sound of the data found, the player's files written, a clean exit. Then plays past
# the menu: Enter starts the selected picture, Ctrl+Q saves it and quits; a second start lists the
# save in the save gallery.
#   run_smoke.sh PROGRAM [DATA] [--hostile]
# DATA is the game folder to run in (the program's own by default); the program runs from a copy of
# it when it is not the program's folder (the game changes to its program's folder). With --hostile
# the copy has damaged and malicious files in place of its splash images and font descriptions, and
# the check is that the program still starts, runs and ends cleanly (sanitizer builds report there).
# The play past the menu runs only for a program in its own folder: the sanitizer builds are slow
# enough that a timed key sequence would race the cut.
set -euo pipefail
prog=$(readlink -f "$1")
data=$(readlink -f "${2:-$(dirname "$prog")}")
hostile=0
[[ "${3:-}" == "--hostile" ]] && hostile=1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DOCUMENTS_DIR=$home/Documents SDL_AUDIODRIVER=dummy ST_NONINTERACTIVE=1 ST_NO_SHELL_OPEN=1
# Mesa finds its shader cache through the password entry, not HOME.
export XDG_CACHE_HOME=$home/.cache MESA_SHADER_CACHE_DIR=$home/.cache/mesa_shader_cache
mkdir -p "$XDG_CACHE_HOME"

if [[ "$data" != "$(dirname "$prog")" || $hostile -eq 1 ]]; then
  game=$home/game
  mkdir -p "$game"
  cp -r "$data"/. "$game"/
  rm -f "$game/$(basename "$prog")"
  cp "$prog" "$game/"
  prog=$game/$(basename "$prog")
fi
if [[ $hostile -eq 1 ]]; then
  regressions=$(cd "$(dirname "$0")/../fuzz/regressions" && pwd)
  cp "$regressions/image/stb-huffman-overflow.jpg" "$game/logo1.png"
  cp "$regressions/image/header-16000x16000.png" "$game/logo2.png"
  cp "$regressions/fnt/glyph-field-overflow.fnt" "$game/Font_big.fnt"
  rm -f "$game/PuzzleComix.fnt" && mkdir "$game/PuzzleComix.fnt"
  cp "$regressions/image/stb-16bit-pnm-overread.pgm" "$game/numbers.fnt"
fi
players="$home/Documents/MozZle Games/MozZle"

# run LOG KEYS...: starts the program, waits for the end of loading, sends each key (a number is a
# pause in seconds instead), then asks it to quit unless it has ended by itself.
run() {
  local log=$1; shift
  # SDL turns SIGTERM into a quit event, so the program leaves its loop the ordinary way.
  timeout 150 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    log=$1; prog=$2; shift 2
    "$prog" > "$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 600); do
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

# check LOG: what every run must show.
check() {
  local log=$1
  if grep -E "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|WARNING: ThreadSanitizer" "$log"; then
    echo "sanitizer report"; fail=1
  fi
}

fail=0
log=$home/first.log
run "$log"
check "$log"
grep -q "Init Complete" "$log" || { echo "loading did not complete"; fail=1; }
if [[ $hostile -eq 0 ]] && grep -E "not load|Zip not find|ReadError|Error Init Render" "$log"; then
  echo "missing data"; fail=1
fi
for f in game.xml LC.pzl; do [[ -f "$players/$f" ]] || { echo "missing $f"; fail=1; }; done
player=$(cat "$players/LC.pzl" 2>/dev/null || true)
[[ -f "$players/$player/set.bin" ]] || { echo "missing set.bin"; fail=1; }
[[ $fail -eq 0 ]] || { cat "$log"; exit 1; }

if [[ -z "${2:-}" ]]; then
  if ! command -v xdotool >/dev/null; then
    [[ "${CI:-}" == "true" ]] && { echo "xdotool missing: scripts/install-deps lists it"; exit 1; }
    echo "xdotool missing: the play past the menu is not checked"
  else
    # The player chosen above is taken again: Enter plays the selected picture; once it is cut and
    # the pieces are in, Ctrl+Q saves it and ends the game.
    log=$home/play.log
    run "$log" Return 4 ctrl+q
    check "$log"
    grep -q "PUZZLE::StartNow()" "$log" || { echo "the picture did not start"; fail=1; }
    grep -q "narezator" "$log" || { echo "the picture was not cut"; fail=1; }
    save=$(ls "$players/$player/"*.pzl 2>/dev/null | head -1)
    [[ -n "$save" ]] || { echo "Ctrl+Q saved nothing"; fail=1; }
    [[ $fail -eq 0 ]] || { cat "$log"; exit 1; }

    log=$home/resume.log
    run "$log"
    check "$log"
    grep -q "detected save $(basename "$save")" "$log" || { echo "the save is not listed"; fail=1; }
    grep -q "Saves = 1" "$log" || { echo "the book has no saves"; fail=1; }
    [[ $fail -eq 0 ]] || { cat "$log"; exit 1; }
  fi
fi
echo "smoke test passed${3:+ ($3)}"
