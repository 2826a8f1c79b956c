#!/usr/bin/env bash
# One application per user, with real processes on their own X server:
# - a later launch with a link hands it over, exits 0, and the running
#   application acts on it once (a record link starts a take, so closing the
#   window then keeps the application running);
# - a later launch without a link brings the window back;
# - a connection from another user is refused unread;
# - a first launch with a link acts on it;
# - closing the window while idle ends the application with status 0.
#   app_instance.sh QUORVANE X11_CLOSE_WINDOW
set -euo pipefail
app="$1"
closer="$2"

if [[ -z "${QV_UNDER_XVFB:-}" ]]; then
  export QV_TEST_HOME
  QV_TEST_HOME=$(mktemp -d)
  trap 'rm -rf "$QV_TEST_HOME"' EXIT
  # A fresh home so the test never touches a developer's settings.
  export HOME="$QV_TEST_HOME" XDG_CONFIG_HOME="$QV_TEST_HOME/config" XDG_DATA_HOME="$QV_TEST_HOME/data"
  export XDG_STATE_HOME="$QV_TEST_HOME/state" XDG_RUNTIME_DIR="$QV_TEST_HOME/run"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Quorvane" && chmod 700 "$XDG_RUNTIME_DIR"
  # Links may start a take without asking.
  printf '[General]\nallowLinkControl=true\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.conf"
  unset QT_QPA_PLATFORM
  status=0
  QV_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@" || status=$?
  exit $status
fi

wait_limit=${QV_EXIT_WAIT:-10}
log="$QV_TEST_HOME/first.log"
pid=""

fail() {
  echo "FAIL: $*"
  echo "--- the first application's output:"
  cat "$log" 2>/dev/null || true
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  exit 1
}

# A later launch; it must end on its own.
launch() { timeout 20 "$app" "$@" </dev/null; }

start_first() {
  "$app" "$@" >"$log" 2>&1 &
  pid=$!
  "$closer" --shown Quorvane || fail "the main window never appeared"
}

# Closes the main window; a close sent while the window is still being set up
# may be lost, so it is sent again until the window is gone.
close_window() {
  for _ in $(seq 1 10); do
    "$closer" Quorvane >/dev/null 2>&1 || true
    if "$closer" --gone Quorvane; then return 0; fi
  done
  fail "the main window did not close"
}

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
  fail "the application did not end after its window was closed while idle"
}

# The scene on stage, from the project file the engine saves shortly after a change:
# its position (1-based) among the scenes.
active_scene() {
  local preset
  preset=$(ls "$HOME"/Videos/Quorvane/*/Project.qvPreset 2>/dev/null | head -n1)
  [[ -n "$preset" ]] || { echo none; return; }
  python3 -c '
import json, sys
s = json.load(open(sys.argv[1]))
ids = [scene["id"] for scene in s["scenes"]]
print(ids.index(s["activeSceneID"]) + 1 if s.get("activeSceneID") in ids else "none")
' "$preset"
}

echo "# a later launch hands its links over; another user's connection is refused"
start_first
socket="$XDG_RUNTIME_DIR/quorvane.socket"
[[ -S "$socket" ]] || fail "no socket at $socket"
# Open the file system's way in, so only the peer check stands.
chmod 711 "$QV_TEST_HOME" "$XDG_RUNTIME_DIR"
chmod 666 "$socket"
if setpriv --reuid=nobody --regid=nogroup --clear-groups timeout 20 "$app" quorvane://camera </dev/null; then
  fail "another user's launch was taken"
fi
grep -q "refused a link from user" "$log" || fail "the running application did not refuse another user"
chmod 600 "$socket"
chmod 700 "$QV_TEST_HOME" "$XDG_RUNTIME_DIR"

launch quorvane://scene/2 || fail "the launch with a scene link did not exit 0"
for _ in $(seq 1 $((wait_limit * 10))); do
  [[ "$(active_scene)" == 2 ]] && break
  sleep 0.1
done
[[ "$(active_scene)" == 2 ]] || fail "the scene link did not put scene 2 on stage (on stage: $(active_scene))"

launch quorvane://record || fail "the launch with a record link did not exit 0"
close_window
# Once: recording with the record link (twice would have stopped the take, and
# the refused link must not count).
expect_still_running "closing the window while a take records ended the application"

echo "# a later launch without a link brings the window back"
launch || fail "the launch without a link did not exit 0"
"$closer" --shown Quorvane || fail "the main window did not come back"
launch quorvane://record || fail "the second record link's launch did not exit 0"
close_window
expect_exit_zero

echo "# a first launch with a link acts on it"
start_first quorvane://record
close_window
expect_still_running "the first launch's record link was not acted on"
launch quorvane://record || fail "the record link's launch did not exit 0"
launch || fail "the launch without a link did not exit 0"
"$closer" --shown Quorvane || fail "the main window did not come back"
close_window
expect_exit_zero
echo "all good"
