#!/usr/bin/env bash
# The real program in a real X server (Xvfb, 1024x768, where the game's full screen is its logical
# screen), from a clean home, as a player would start it:
#   run_smoke.sh PROGRAM                      start-up only: loading completes with every image, font and
#                                             sound found, the player's files are written, a clean exit
#   run_smoke.sh PROGRAM --start              then Enter starts the selected picture, which is cut
#   run_smoke.sh PROGRAM --play SMOKE_SCRIPT  then a small picture is cut, two pieces joined, Ctrl+Q
#                                             saves it; a second start resumes the save and finishes
#                                             the picture
#   run_smoke.sh PROGRAM --hostile            start-up only, from a copy of the game folder with
#                                             damaged and malicious files in place of its splash images
#                                             and font descriptions: it must still start and end cleanly
# The play comes from SMOKE_SCRIPT (the smoke_script program of the same build), which plays each part
# headless on a copy of the player folder and writes down its input; the real program gets the same.
# Nothing waits a fixed time: the program runs with ST_VERBOSE, which logs "update" on every update,
# and each step waits for log lines, for updates, or for the game's own time (its steps as the updates
# show them), within an overall limit of ST_SMOKE_LIMIT seconds for the whole run (1100 by default,
# below CTest's timeout, so that a slow run still fails with its logs). A sanitizer report in a log,
# or an exit status other than 0, fails every mode.
set -Eeuo pipefail
# No step may end the script unexplained.
trap 'echo "smoke test FAILED${mode:+ ($mode)}: line $LINENO: $BASH_COMMAND"' ERR
prog=$(readlink -f "$1")
mode=${2:-}
script_prog=
if [[ "$mode" == "--play" ]]; then
  [[ -x "${3:-}" ]] || { echo "--play needs the smoke_script program"; exit 2; }
  script_prog=$(readlink -f "$3")
fi
limit=${ST_SMOKE_LIMIT:-1100}
deadline=$((SECONDS + limit))
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is missing: scripts/install-deps --tests installs it"; exit 1; }
done

home=$(mktemp -d)
xvfb=
pid=
# On every way out: nothing of the run stays behind, whatever state it ended in.
cleanup() {
  set +e
  trap - ERR
  if [[ -n "$pid" ]]; then kill -KILL "$pid" 2>/dev/null; fi
  if [[ -n "$xvfb" ]]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  if [[ -n "${ST_SMOKE_KEEP:-}" ]]; then echo "kept $home"; else rm -rf "$home"; fi
}
trap cleanup EXIT
export HOME=$home XDG_DOCUMENTS_DIR=$home/Documents SDL_AUDIODRIVER=dummy ST_NONINTERACTIVE=1 ST_NO_SHELL_OPEN=1
# Mesa finds its shader cache through the password entry, not HOME.
export XDG_CACHE_HOME=$home/.cache MESA_SHADER_CACHE_DIR=$home/.cache/mesa_shader_cache
mkdir -p "$XDG_CACHE_HOME"
players="$home/Documents/MozZle Games/MozZle"

if [[ "$mode" == "--hostile" ]]; then
  game=$home/game
  cp -rL "$(dirname "$prog")" "$game"
  prog=$game/$(basename "$prog")
  regressions=$(cd "$(dirname "$0")/../fuzz/regressions" && pwd)
  rm -rf "$game/logo1.png" "$game/logo2.png" "$game/Font_big.fnt" "$game/PuzzleComix.fnt" "$game/numbers.fnt"
  cp "$regressions/image/stb-huffman-overflow.jpg" "$game/logo1.png"
  cp "$regressions/image/header-16000x16000.png" "$game/logo2.png"
  cp "$regressions/fnt/glyph-field-overflow.fnt" "$game/Font_big.fnt"
  mkdir "$game/PuzzleComix.fnt"
  cp "$regressions/image/stb-16bit-pnm-overread.pgm" "$game/numbers.fnt"
fi

fifo=$home/display
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >"$home/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 60 display <"$fifo" || { echo "Xvfb did not start"; cat "$home/xvfb.log"; exit 1; }
export DISPLAY=:$display

# fail MESSAGE [FILE]: the message, the file (a log without its per-frame lines), and the end.
fail() {
  echo "$1"
  if [[ -n "${2:-}" && -f "$2" ]]; then grep -v -x -e update -e 3 "$2" || true; fi
  echo "smoke test FAILED${mode:+ ($mode)}: $1"
  exit 1
}

running() { [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; }
updates() { grep -c '^update$' "$log" || true; }

# wait_for WHAT CONDITION...: until the condition holds, the program has ended, or the run's limit is over.
wait_for() {
  local what=$1; shift
  until "$@"; do
    running || return 0
    ((SECONDS < deadline)) || fail "the run's ${limit} s were over waiting for $what" "$log"
    sleep 0.02
  done
}
logged() { grep -q -- "$1" "$log"; }
updates_reach() { (($(updates) >= $1)); }
wait_updates() { wait_for "$1 updates" updates_reach $(($(updates) + $1)); }
# The game's own time moves on by each update's step, the time since the update before but at most
# 0.18 s: a poll that saw updates counts the wall time since the poll before, up to that cap.
# (Digits only: the locale may write the decimal point as a comma.)
now_ms() { local t=${EPOCHREALTIME//[!0-9]/}; echo $((t / 1000)); }
game_time_reaches() {
  local u t
  u=$(updates)
  t=$(now_ms)
  if ((u > poll_updates)); then
    game_ms=$((game_ms + (t - poll_ms < 180 ? t - poll_ms : 180)))
    poll_updates=$u
    poll_ms=$t
  fi
  ((game_ms >= $1 && u >= $2))
}
# wait_game MS: until the game's time has moved on by MS and at least two updates have run, so that an
# input event sent before has been taken by an update.
wait_game() {
  game_ms=0
  poll_updates=$(updates)
  poll_ms=$(now_ms)
  wait_for "$1 ms of game time" game_time_reaches "$1" $((poll_updates + 2))
}
ended() { ! running; }
# attribute NAME FILE: the value of the first attribute of that name in an XML file.
attribute() { grep -o "$1=\"[^\"]*\"" "$2" | head -1 | cut -d'"' -f2 || true; }

# start LOG: the program, until loading is complete and its updates run.
start() {
  log=$1
  started=$SECONDS
  : >"$log"
  ST_VERBOSE=1 "$prog" >"$log" 2>&1 &
  pid=$!
  wait_for "the end of loading" logged "Init Complete"
  wait_updates 10
  running || fail "the program ended during its start" "$log"
  echo "$(basename "$log" .log): loaded in $((SECONDS - started)) s"
  xdotool mousemove 512 384
}

# replay SCRIPT: the script's input, until the script ends or the program does; each line of frames
# (17 ms each) is waited for with half as much game time again.
kScriptFrameMs=17
replay() {
  local verb a b
  while read -r verb a b; do
    running || return 0
    case $verb in
      move) xdotool mousemove "$a" "$b" ;;
      down) xdotool mousedown "$a" ;;
      up) xdotool mouseup "$a" ;;
      keydown) xdotool keydown "$a" ;;
      keyup) xdotool keyup "$a" ;;
      frames) wait_game $((a * kScriptFrameMs * 3 / 2)) ;;
      *) fail "unknown script line: $verb $a $b" ;;
    esac
  done <"$1"
}

# finish: the program asked to quit as a window manager would (SIGTERM, the system's request to end)
# unless it has ended by itself; then its exit status and its log.
finish() {
  running && kill -TERM "$pid"
  wait_for "the program to end" ended
  local rc=0
  wait "$pid" || rc=$?
  pid=
  [[ $rc -eq 0 ]] || fail "the program ended with status $rc" "$log"
  echo "$(basename "$log" .log): ended after $((SECONDS - started)) s, $(updates) updates"
  if grep -E "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|WARNING: ThreadSanitizer" "$log"; then
    fail "sanitizer report" "$log"
  fi
}

# script NAME: the smoke_script test of that name played on a copy of the player folder; its input is
# written to $home/NAME.script. (The headless play draws on GL, whose driver keeps what it allocates.)
script() {
  local out=$home/$1.script
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" ST_SMOKE_PLAYERS="$players" ST_SMOKE_SCRIPT="$out" \
    "$script_prog" --gtest_filter="SmokeScript.$1" >"$home/$1.log" 2>&1 || fail "the headless play $1 failed" "$home/$1.log"
  [[ -s "$out" ]] || fail "the headless play $1 wrote no script" "$home/$1.log"
}

# The first start: a new player is made and the player selection opens.
start "$home/first.log"
finish
if [[ "$mode" != "--hostile" ]] && grep -E "not load|Zip not find|ReadError|Error Init Render" "$log"; then
  fail "missing data" "$log"
fi
for f in game.xml LC.pzl; do [[ -f "$players/$f" ]] || fail "missing $f" "$log"; done
player=$(cat "$players/LC.pzl")
[[ -f "$players/$player/set.bin" ]] || fail "missing set.bin" "$log"

case $mode in
  --start)
    start "$home/start.log"
    xdotool keydown Return
    wait_game 50
    xdotool keyup Return
    wait_for "the cut" logged "narezator"
    wait_game 3000  # the fly-in
    finish
    logged "narezator" || fail "the picture was not cut" "$log"
    ;;
  --play)
    save="$players/$player/1.pzl"
    script CutASmallPictureAndSave
    start "$home/cut.log"
    replay "$home/CutASmallPictureAndSave.script"
    wait_for "Ctrl+Q to end the game" ended
    finish
    logged "narezator" || fail "the picture was not cut" "$log"
    [[ -f "$save" ]] || fail "Ctrl+Q saved nothing" "$log"
    # The pieces fly in within two seconds of the board's time (it stands still while the start help
    # shows, from its third second); a save taken before they are at rest would not resume as the
    # headless play does.
    awk -v t="$(attribute regTa "$save")" 'BEGIN { exit !(t >= 2.5) }' ||
      fail "saved after $(attribute regTa "$save") s of play, before the pieces were at rest" "$log"

    script ResumeJoinTwoPiecesAndSave
    start "$home/join.log"
    logged "detected save 1.pzl" || fail "the save is not listed" "$log"
    replay "$home/ResumeJoinTwoPiecesAndSave.script"
    wait_for "Ctrl+Q to end the game" ended
    finish
    # The first two pieces (grid order) share a group.
    groups=$(grep -o 'nstr="[0-9]*"' "$save" | head -2 | tr -dc '0-9\n' | sort -u || true)
    [[ $(wc -l <<<"$groups") -eq 1 && "$groups" != 0 ]] || fail "the two pieces are not joined in the save" "$save"

    script ResumeAndFinish
    start "$home/finish.log"
    replay "$home/ResumeAndFinish.script"
    wait_updates 10
    finish
    logged "Level win OK" || fail "the picture was not finished" "$log"
    [[ ! -f "$save" ]] || fail "the finished picture's save is still there" "$log"
    [[ -f "$players/$player/Progress.xml" ]] || fail "the finished picture is not in the progress history" "$log"
    ;;
esac
echo "smoke test passed${mode:+ ($mode)}"
