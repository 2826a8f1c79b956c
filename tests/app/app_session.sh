# Sourced by the tests that drive real application processes on their own X
# server (app_instance.sh, app_quit.sh, app_journey.sh): a fresh home, the first
# application with its output in a log, later launches, and the ways a user
# ends it. Expects app (and closer, to close windows) set by the caller, which
# then calls enter_session.

wait_limit=${QV_EXIT_WAIT:-10}
log=""
pid=""
session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Runs the calling test (its path and arguments, "$0" "$@") again in a fresh
# home on a private X server and ends with its status; inside that run it only
# sets QV_TEST_HOME and the log. "bare": Xvfb alone, where links may start a
# take without asking; "desktop": a window manager, a private sound server and
# a private Secret Service as well, as a user's desktop has them.
enter_session() {
  local kind="$1"
  shift
  if [[ -n "${QV_IN_SESSION:-}" ]]; then
    export QV_TEST_HOME="$HOME"
    log="$QV_TEST_HOME/first.log"
    return 0
  fi
  export QV_IN_SESSION=1
  case "$kind" in
    bare)
      export QV_TEST_HOME
      QV_TEST_HOME=$(mktemp -d)
      trap 'rm -rf "$QV_TEST_HOME"' EXIT
      run_under_xvfb "$@"
      exit $?
      ;;
    desktop)
      exec "$session_scripts/../../scripts/with-secret-service.sh" \
        "$session_scripts/../app_windows/with-window-manager.sh" \
        "$session_scripts/../capture_audio/with-pulseaudio.sh" "$@"
      ;;
    *) echo "enter_session: unknown kind $kind" >&2; exit 2 ;;
  esac
}

# A fresh home so the test never touches a developer's settings; links may
# start a take without asking. Then runs the caller again under its own X server.
run_under_xvfb() {
  export HOME="$QV_TEST_HOME" XDG_CONFIG_HOME="$QV_TEST_HOME/config" XDG_DATA_HOME="$QV_TEST_HOME/data"
  export XDG_STATE_HOME="$QV_TEST_HOME/state" XDG_RUNTIME_DIR="$QV_TEST_HOME/run"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Quorvane" && chmod 700 "$XDG_RUNTIME_DIR"
  # A bare desktop has no sound server, which would bring the first-run setup
  # up first: these runs start as someone who has closed it before.
  printf '[General]\nallowLinkControl=true\nonboarding.completed=true\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.conf"
  unset QT_QPA_PLATFORM
  # The server picks its own free display: xvfb-run -a guesses one, and suites
  # started together guessed the same and met the other's server.
  local status=0
  "$session_scripts/../../scripts/with-xvfb.sh" "$@" || status=$?
  return $status
}

fail() {
  echo "FAIL: $*"
  echo "--- the first application's output:"
  cat "$log" 2>/dev/null || true
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  exit 1
}

# A later launch; it must end on its own.
launch() { timeout 20 "$app" "$@" </dev/null; }

# Starts the first application with the arguments given; returns once its main
# window is shown (a window manager reparents it, so the whole tree is searched).
# A caller may set first_prefix to a command that runs it (one that execs it).
first_prefix=()
start_first() {
  "${first_prefix[@]}" "$app" "$@" >"$log" 2>&1 &
  pid=$!
  local _
  for _ in $(seq 1 200); do
    [[ -n "$(main_window)" ]] && return 0
    sleep 0.1
  done
  fail "the main window never appeared"
}

# Asks the main window to close as a window manager does, once.
ask_to_close() { "$closer" Quorvane >/dev/null 2>&1 || true; }

expect_still_running() {
  sleep 3
  kill -0 "$pid" 2>/dev/null || fail "$1"
}

expect_exit_zero() {
  for _ in $(seq 1 $((wait_limit * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      local status=0
      wait "$pid" || status=$?
      ((status == 0)) || fail "the application ended with status $status"
      pid=""
      return 0
    fi
    sleep 0.1
  done
  fail "the application did not end: $1"
}

# Runs "$@" every tenth of a second until it succeeds, for at most wait_limit
# seconds however long each try takes; false when it never did.
wait_for() {
  local until=$((SECONDS + wait_limit))
  while ((SECONDS < until)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The take folders of the projects, one a line.
take_folders() { ls -d "$HOME"/Videos/Quorvane/*/"Take "* 2>/dev/null || true; }

# Waits for the number of take folders to reach $1.
await_takes() {
  for _ in $(seq 1 $((wait_limit * 10))); do
    (($(take_folders | grep -c .) >= $1)) && return 0
    sleep 0.1
  done
  fail "no take folder number $1 appeared"
}

# The take in folder $1 is on disk: its manifest, movies that ffprobe reads, and
# a program movie lasting at least $2 seconds. (The raw screen movie may end
# at the screen's last change.)
expect_saved_take() {
  [[ -f "$1/take.json" ]] || fail "no take.json in $1"
  local movies=0 movie seconds
  for movie in "$1"/*.mov; do
    [[ -e "$movie" ]] || continue
    seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$movie") ||
      fail "ffprobe couldn't read $movie"
    echo "  $(basename "$movie"): $seconds s"
    movies=$((movies + 1))
  done
  [[ -f "$1/program.mov" ]] || fail "no program.mov in $1"
  seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$1/program.mov")
  python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) >= float(sys.argv[2]) else 1)' "$seconds" "$2" ||
    fail "program.mov lasts $seconds s, less than $2 s"
  echo "  saved: $1 ($movies movies, take.json)"
}

# Presses the keys $2… in the window with id $1, as a user at the keyboard.
press_in() {
  local id="$1"
  shift
  xdotool windowfocus --sync "$id" && xdotool key --clearmodifiers "$@"
}

# Whether the window with id $1 is a dialog over another window.
is_dialog() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; }

# Answers "OK" to the application's alerts (dialogs titled "Quorvane" over its
# window), as a user does before going on: an open alert holds the window's
# keys and its close button. (Here they say that no camera, microphone or sound
# server was found.)
dismiss_alerts() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null); do
    if is_dialog "$w"; then press_in "$w" Return >/dev/null 2>&1 || true; fi
  done
  return 0
}

# The id of the shown window whose title matches $1 (a regular expression),
# waited for; false when none came.
await_window() {
  local _ id
  for _ in $(seq 1 $((wait_limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# The id of the shown main window (the one titled "Quorvane" that is no dialog), or "".
main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null); do
    is_dialog "$w" || { echo "$w"; return 0; }
  done
  echo ""
}

# Closes the main window; a close sent while the window is still being set up
# may be lost, so it is sent again until the window is gone.
close_window() {
  for _ in $(seq 1 10); do
    dismiss_alerts
    ask_to_close
    if "$closer" --gone Quorvane; then return 0; fi
  done
  fail "the main window did not close"
}
