#!/usr/bin/env bash
# The real program as a process, one case per run:
#   run_program_test.sh CASE PROGRAM [DATA]
#   no-display          no display and no SDL_VIDEODRIVER: an error on standard error, a failing exit
#                       status, and nothing of the player written
#   no-data             no DATA folder beside the program, then a damaged pack: named, failing status
#   no-renderer         OpenGL too old for the renderer: "Error Init Render", failing status
#   second-copy         a second copy on the same player folder says so, calls the first to the
#                       front and writes nothing there, while the first plays on
#   refusals-on-screen  on a display: a second copy ends by itself, the running copy in front instead
#                       of a box that could hide under it, but shows its box when the running copy is
#                       stopped and cannot answer; a refused start's box ends on SIGTERM, and a start
#                       refused by the renderer leaves nothing behind that keeps the next start out
#   no-file-locks       no lock can be taken on any file (a file system without locks, flock failing
#                       through the library ST_FLOCK_UNAVAILABLE names): the game starts and says so
#   sigterm-saves       SIGTERM (logout) while a picture is played: the picture is saved, status 0
#   sighup-saves        SIGHUP (the terminal closed, the remote session dropped) while a picture is
#                       played: saved as for SIGTERM, status 0
#   sigterm-unsaved     SIGTERM while a picture is played that cannot be saved (every save number
#                       taken): said on standard error, failing status
#   close-request-unsaved  another client asks the window to close as a window manager does
#                       (WM_DELETE_WINDOW, sent by ST_X_CLOSE_REQUEST) while the picture in play cannot
#                       be saved: the game stays and asks, as at its own close box, and plays on
#   window-destroyed-saves  another client destroys the game's window while a picture is played: the
#                       X error is logged, the picture saved, status 0
#   display-lost-saves  the X server killed while a picture is played: the program ends, failing,
#                       and the picture is saved
# The program runs from a private copy of its folder (DATA, the program's folder by default) with a
# fresh home. Waits are for log lines and process ends, within one generous limit for the whole run
# (below CTest's timeout, so that a slow run still fails with its logs), never fixed sleeps; a second
# copy waits as long for the running copy's answer (ST_FRONT_ANSWER_MS) unless a case says otherwise.
set -euo pipefail
case=$1
prog=$(readlink -f "$2")
data=$(readlink -f "${3:-$(dirname "$prog")}")
limit=${ST_PROGRAM_TEST_LIMIT:-360}
deadline=$((SECONDS + limit))

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
export HOME=$tmp/home XDG_DOCUMENTS_DIR=$tmp/home/Documents XDG_RUNTIME_DIR=$tmp/run
export XDG_CACHE_HOME=$tmp/home/.cache MESA_SHADER_CACHE_DIR=$tmp/home/.cache/mesa
export SDL_AUDIODRIVER=dummy ST_NONINTERACTIVE=1 ST_NO_SHELL_OPEN=1 ST_FRONT_ANSWER_MS=$((limit * 1000))
mkdir -p "$XDG_DOCUMENTS_DIR" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
players="$XDG_DOCUMENTS_DIR/MozZle Games/MozZle"

fail() {
  echo "FAILED ($case): $*"
  for f in "$tmp"/*.out "$tmp"/*.err; do [[ -f $f ]] && { echo "--- $(basename "$f")"; tail -40 "$f"; }; done
  exit 1
}

# game [WITH_DATA]: a folder with a copy of the program (it works in its own folder), and the data
# linked in when asked. Another folder can be made by setting game first.
game=$tmp/game
make_game() {
  mkdir -p "$game"
  if [[ ${1:-} == data ]]; then
    for f in "$data"/*; do [[ $(basename "$f") == $(basename "$prog") ]] || ln -s "$f" "$game/"; done
  fi
  cp "$prog" "$game/mozzle"
}

# start NAME [ENV...]: starts the program in the background; its pid in $started.
start() {
  local name=$1; shift
  : >"$tmp/$name.out"
  env "$@" "$game/mozzle" >"$tmp/$name.out" 2>"$tmp/$name.err" &
  started=$!
  pids+=("$started")
}

# wait_log NAME TEXT PID: waits until the program's output holds TEXT; fails when it ends first or
# the limit passes.
wait_log() {
  until grep -qF -- "$2" "$tmp/$1.out"; do
    kill -0 "$3" 2>/dev/null || fail "$1 ended before \"$2\""
    ((SECONDS < deadline)) || fail "no \"$2\" from $1 within the run's ${limit} s"
    sleep 0.2
  done
}

# finish PID: waits for the program's end (within the limit); its exit status in $status.
finish() {
  while kill -0 "$1" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program did not end within the run's ${limit} s"
    sleep 0.2
  done
  status=0
  wait "$1" || status=$?
}

# run NAME [ENV...]: runs the program to its end; its exit status in $status.
run() {
  start "$@"
  finish "$started"
}

nothing_written() {
  [[ -z $(ls -A "$XDG_DOCUMENTS_DIR") ]] || fail "the player's folder was written: $(find "$XDG_DOCUMENTS_DIR")"
}

snapshot() { (cd "$players" && find . -printf '%p %s %T@\n' | sort); }

need_x() {
  for tool in Xvfb xdotool; do
    command -v $tool >/dev/null && continue
    [[ "${CI:-}" == "true" ]] && fail "$tool is missing: scripts/install-deps --tests installs it"
    echo "$tool is missing: $case not checked"; exit 77
  done
}

# SDL draws a message box with the core X fonts, which Xvfb finds among the misc fonts of xfonts-base;
# without them no box can be shown, and the refusal's box would seem to be missing.
x_fonts=/usr/share/fonts/X11/misc
need_x_fonts() {
  grep -qs -- '-iso10646-1$' "$x_fonts/fonts.dir" && return 0
  local why="the core X fonts are missing ($x_fonts), so SDL can show no message box"
  [[ "${CI:-}" == "true" ]] && fail "$why: scripts/install-deps --tests installs xfonts-base"
  echo "$why: $case not checked"; exit 77
}

# A virtual X display of its own; its number in $DISPLAY, its pid in $xpid.
start_x() {
  mkfifo "$tmp/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.err" &
  xpid=$!
  disown "$xpid"  # its end is no news
  pids+=("$xpid")
  local n
  read -r -t 30 n <"$tmp/display" || fail "Xvfb did not start"
  export DISPLAY=:$n
}

# True while a message box (its title "Error") is on the display. SDL titles it in a way that
# xdotool's --name search misses, so every window's name is read.
box_shown() {
  local w
  for w in $(xdotool search --class '' 2>/dev/null); do
    [[ $(xdotool getwindowname "$w" 2>/dev/null) == Error ]] && return 0
  done
  return 1
}

# wait_no_box WHY [all]: waits until the display shows no message box, and with "all" no window of the
# game either; fails with WHY when the limit passes first.
wait_no_box() {
  while box_shown || { [[ ${2:-} == all ]] && xdotool search --name MozZle >/dev/null 2>&1; }; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.2
  done
}

# refused_on_screen NAME WHAT [ENV...]: a start that is refused with a message box on the display:
# waits for the box, ends the program as the system would (SIGTERM) and checks that its status fails.
refused_on_screen() {
  local name=$1 what=$2
  shift 2
  start "$name" -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u ST_NONINTERACTIVE "$@"
  local pid=$started
  until box_shown; do
    kill -0 "$pid" 2>/dev/null || fail "$what ended without showing its box"
    ((SECONDS < deadline)) || fail "no message box within the run's ${limit} s"
    sleep 0.2
  done
  kill -TERM "$pid"
  finish "$pid"
  ((status != 0)) || fail "$what ended with status 0"
}

# A picture in play: the last player is known (no first-start dialog), Enter in the menu starts the
# selected picture, and the board is played once it is cut.
play_picture() {
  mkdir -p "$players/P"
  printf P >"$players/LC.pzl"
  start play -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY
  game_pid=$started
  wait_log play "Init Complete" "$game_pid"
  until grep -qF "PUZZLE::StartNow()" "$tmp/play.out"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended in the menu"
    ((SECONDS < deadline)) || fail "Enter did not start a picture within the run's ${limit} s"
    xdotool mousemove 640 512 key Return 2>/dev/null || true
    sleep 1
  done
  wait_log play " state=4 " "$game_pid"
}

saved() { compgen -G "$players/P/*.pzl" >/dev/null; }

# Every save number taken, up to the limit of the table the game wrote at its start: the picture in play
# cannot be saved.
take_every_save_number() {
  local max n
  max=$(sed -n 's/.*<max_save var="\([0-9]*\)".*/\1/p' "$game/config.xml")
  [[ -n $max ]] || fail "no max_save in the game's config.xml"
  for ((n = 1; n < max; n++)); do echo taken >"$players/P/$n.pzl"; done
}

case $case in
  no-display)
    make_game
    run nodisplay -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
    ((status != 0)) || fail "exit status 0"
    grep -q "^Error: no display" "$tmp/nodisplay.err" || fail "no message on standard error"
    nothing_written
    ;;
  no-data)
    make_game
    run nodata SDL_VIDEODRIVER=offscreen
    ((status != 0)) || fail "exit status 0 without data"
    grep -q "^Error: .*the folder DATA is missing" "$tmp/nodata.err" || fail "the missing DATA folder is not named"
    nothing_written
    rm -rf "$game" && make_game data
    rm "$game/DATA" && mkdir "$game/DATA"
    for f in "$data"/DATA/*; do ln -s "$f" "$game/DATA/"; done
    rm "$game/DATA/gui" && echo "not a pack" >"$game/DATA/gui"
    run damaged SDL_VIDEODRIVER=offscreen
    ((status != 0)) || fail "exit status 0 with a damaged pack"
    grep -q "^Error: .*DATA/gui cannot be read" "$tmp/damaged.err" || fail "the damaged pack is not named"
    nothing_written
    ;;
  no-renderer)
    make_game data
    run norender SDL_VIDEODRIVER=offscreen MESA_GL_VERSION_OVERRIDE=2.1
    ((status != 0)) || fail "exit status 0"
    grep -q "^Error: Error Init Render" "$tmp/norender.err" || fail "no message on standard error"
    ;;
  second-copy)
    make_game data
    start first SDL_VIDEODRIVER=offscreen
    first=$started
    # The first update after loading stores the player's settings; then the menu writes nothing.
    wait_log first "Settings off ok" "$first"
    before=$(snapshot)
    run second SDL_VIDEODRIVER=offscreen
    ((status != 0)) || fail "the second copy ended with status 0"
    grep -q "^Error: the game is already running" "$tmp/second.err" || fail "the second copy does not say why"
    wait_log first "this one comes to the front" "$first"
    [[ $(snapshot) == "$before" ]] || fail "the second copy wrote to the player's folder"
    kill -0 "$first" 2>/dev/null || fail "the first copy ended"
    kill -TERM "$first"
    finish "$first"
    ((status == 0)) || fail "the first copy ended with status $status"
    ;;
  refusals-on-screen)
    need_x
    need_x_fonts
    make_game data
    start_x
    start first -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY
    first=$started
    wait_log first "Settings off ok" "$first"
    start second -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u ST_NONINTERACTIVE
    second=$started
    while kill -0 "$second" 2>/dev/null; do
      box_shown && fail "the second copy waits in a message box"
      ((SECONDS < deadline)) || fail "the second copy did not end within the run's ${limit} s"
      sleep 0.2
    done
    status=0
    wait "$second" || status=$?
    ((status != 0)) || fail "the second copy ended with status 0"
    grep -q "^Error: the game is already running" "$tmp/second.err" || fail "the second copy does not say why"
    wait_log first "this one comes to the front" "$first"

    # A stopped copy cannot answer, though the kernel takes the call for it: the second copy shows its
    # box, which goes with it.
    kill -STOP "$first"
    refused_on_screen third "the copy that found the running one stopped" -u ST_FRONT_ANSWER_MS
    grep -q "^Error: the player folder .* is in use by another copy of the game" "$tmp/third.err" ||
      fail "the copy that found the running one stopped does not say why"
    wait_no_box "the refused copy's box stayed after it ended"
    kill -CONT "$first"
    kill -TERM "$first"
    finish "$first"
    ((status == 0)) || fail "the first copy ended with status $status"

    # A start refused for want of game data shows its box; the system's request to end ends it.
    game=$tmp/bare
    make_game
    refused_on_screen boxed "the refused start"

    # Refused by the renderer, after the window and the locks were made: ended by the system while its
    # box is up, it leaves neither a window nor a box, and the next start is not taken for a second copy.
    game=$tmp/game  # the copy with the data, which the first copy ran from
    refused_on_screen norender "the start refused by the renderer" MESA_GL_VERSION_OVERRIDE=3.0
    wait_no_box "a window or a box of the refused start stayed after it ended" all
    start next -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY
    next=$started
    wait_log next "Settings off ok" "$next"
    kill -TERM "$next"
    finish "$next"
    ((status == 0)) || fail "the next start ended with status $status"
    ;;
  no-file-locks)
    [[ -f ${ST_FLOCK_UNAVAILABLE:-} ]] || fail "no flock stand-in to preload (ST_FLOCK_UNAVAILABLE)"
    make_game data
    # The sanitizers' runtime wants to come first among the libraries; a preloaded one comes before it.
    start nolocks SDL_VIDEODRIVER=offscreen LD_PRELOAD="$ST_FLOCK_UNAVAILABLE" \
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    nolocks=$started
    wait_log nolocks "Settings off ok" "$nolocks"
    grep -q "cannot be locked: the game starts" "$tmp/nolocks.out" || fail "starting without the lock is not logged"
    kill -TERM "$nolocks"
    finish "$nolocks"
    ((status == 0)) || fail "the game ended with status $status"
    ;;
  sigterm-saves)
    need_x
    make_game data
    start_x
    play_picture
    kill -TERM "$game_pid"
    finish "$game_pid"
    ((status == 0)) || fail "exit status $status after SIGTERM"
    saved || fail "the picture in play was not saved"
    ;;
  sighup-saves)
    need_x
    make_game data
    start_x
    play_picture
    kill -HUP "$game_pid"
    finish "$game_pid"
    ((status == 0)) || fail "exit status $status after SIGHUP"
    saved || fail "the picture in play was not saved"
    ;;
  sigterm-unsaved)
    need_x
    make_game data
    start_x
    play_picture
    take_every_save_number
    kill -TERM "$game_pid"
    finish "$game_pid"
    ((status != 0)) || fail "exit status 0 with the picture lost"
    grep -q "^Error: the puzzle in play could not be saved" "$tmp/play.err" || fail "no message on standard error"
    ;;
  close-request-unsaved)
    [[ -x ${ST_X_CLOSE_REQUEST:-} ]] || fail "no program to send the close request (ST_X_CLOSE_REQUEST)"
    need_x
    make_game data
    start_x
    play_picture
    take_every_save_number
    "$ST_X_CLOSE_REQUEST" MozZle || fail "the game's window could not be asked to close"
    wait_log play "Puzzle not saved" "$game_pid"
    # Still playing after the pass that heard the request: the loop answers a second copy.
    start second SDL_VIDEODRIVER=offscreen
    second=$started
    wait_log play "this one comes to the front" "$game_pid"
    finish "$second"
    grep -q "^Error: the game is already running" "$tmp/second.err" || fail "the second copy does not say why"
    kill -TERM "$game_pid"
    finish "$game_pid"
    ((status != 0)) || fail "exit status 0 with the picture lost"
    ;;
  window-destroyed-saves)
    need_x
    make_game data
    start_x
    play_picture
    xdotool search --name MozZle windowclose
    finish "$game_pid"
    ((status == 0)) || fail "exit status $status after the window was destroyed"
    grep -q "^X error: " "$tmp/play.out" || fail "the X error is not logged"
    saved || fail "the picture in play was not saved"
    ;;
  display-lost-saves)
    need_x
    make_game data
    start_x
    play_picture
    kill -TERM "$xpid"
    finish "$game_pid"
    ((status != 0)) || fail "exit status 0 after losing the display"
    grep -q "^Error: the connection to the display was lost" "$tmp/play.err" || fail "no message on standard error"
    saved || fail "the picture in play was not saved"
    ;;
  *)
    echo "unknown case $case"; exit 2
    ;;
esac
# Sanitizer builds report on standard error without always changing the status.
if grep -lE "ERROR: (Address|Leak)Sanitizer|runtime error:|WARNING: ThreadSanitizer" "$tmp"/*.err 2>/dev/null; then
  fail "sanitizer report"
fi
echo "program test passed: $case"
