#!/usr/bin/env bash
# Runs its arguments on a private X server (Xvfb 1920x1080, 24 bits, with the
# Composite, RandR, MIT-SHM and DAMAGE extensions) and stops the server afterwards.
# Qt programs started inside use the xcb platform.
#
#   scripts/with-xvfb.sh ./build/tests/capture_picker_x11/test_capture_picker_x11
set -euo pipefail
if (($# == 0)); then
  echo "usage: $0 program [arguments...]" >&2
  exit 2
fi
runtime=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
# -displayfd lets the server pick a free display number and tell us which.
# -noreset: by default the server resets when its last client leaves, and a
# program connecting just then (as a window search's quick look ends) is refused.
Xvfb -displayfd 3 -screen 0 1920x1080x24 +extension Composite +extension RANDR -nolisten tcp -noreset \
  3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
for _ in $(seq 500); do
  [[ -s "$runtime/display" ]] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$runtime/xvfb.log" >&2; exit 1; }
  sleep 0.01
done
[[ -s "$runtime/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
# QV_X_SERVER_PID lets a benchmark tell the server's CPU from its own.
export DISPLAY=":$(head -n1 "$runtime/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" QV_X_SERVER_PID="$xvfb"
status=0
"$@" || status=$?
exit "$status"
