#!/usr/bin/env bash
# Starts the application on its own X server, closes its main window as a window
# manager would, and expects a clean exit (status 0) within a few seconds
# (QV_EXIT_WAIT seconds: sanitized builds get longer).
set -euo pipefail
app="$1"
closer="$2"
export QV_TEST_HOME
QV_TEST_HOME=$(mktemp -d)
trap 'rm -rf "$QV_TEST_HOME"' EXIT
# A fresh home so the test never touches a developer's settings.
export HOME="$QV_TEST_HOME" XDG_CONFIG_HOME="$QV_TEST_HOME/config" XDG_DATA_HOME="$QV_TEST_HOME/data"
export XDG_STATE_HOME="$QV_TEST_HOME/state" XDG_RUNTIME_DIR="$QV_TEST_HOME/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# The server picks its own free display (xvfb-run -a guesses one, which suites
# started together can share).
"$(dirname "$0")/../../scripts/with-xvfb.sh" bash -c '
  "$1" & pid=$!
  if ! "$2" Quorvane; then echo "main window never appeared"; kill $pid; exit 1; fi
  # A close sent while the window is still being set up may be lost; ask again
  # each second, as a user would click the close button again.
  for i in $(seq 1 $(( ${QV_EXIT_WAIT:-10} * 10 ))); do
    if ! kill -0 $pid 2>/dev/null; then wait $pid; status=$?; echo "exit status $status"; exit $status; fi
    if (( i % 10 == 0 )); then "$2" Quorvane >/dev/null 2>&1 || true; fi
    sleep 0.1
  done
  echo "application did not exit after its window was closed"; kill $pid; exit 1
' _ "$app" "$closer"
