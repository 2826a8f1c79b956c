#!/usr/bin/env bash
# Runs its arguments on a private X server with two side-by-side monitors, LEFT and
# RIGHT (960x1080 each on a 1920x1080x24 screen, RandR monitors), then stops the
# server by its process id. Qt programs inside use the xcb platform; HOME and the
# XDG folders are fresh, so nothing touches the developer's own session.
#
#   scripts/with-xvfb-monitors.sh ./build/tests/capture_x11/test_capture_x11
set -euo pipefail
if (($# == 0)); then
  echo "usage: $0 program [arguments...]" >&2
  exit 2
fi
sandbox=$(mktemp -d)
xvfb=""
cleanup() {
  if [[ -n "$xvfb" ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$sandbox"
}
trap cleanup EXIT
mkdir -m 700 "$sandbox/home" "$sandbox/run"
# -displayfd: the server picks a free display number and writes it once it
# accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 +extension COMPOSITE +extension RANDR +extension MIT-SHM \
  +extension DAMAGE -nolisten tcp -noreset 3>"$sandbox/display" 2>"$sandbox/xvfb.log" &
xvfb=$!
for _ in $(seq 500); do
  [[ -s "$sandbox/display" ]] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$sandbox/xvfb.log" >&2; exit 1; }
  sleep 0.01
done
[[ -s "$sandbox/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$sandbox/display")"
# The first monitor replaces the server's default one ("screen").
xrandr --setmonitor LEFT 960/254x1080/286+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 960/254x1080/286+960+0 none >/dev/null
export HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/run" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
status=0
"$@" || status=$?
exit "$status"
