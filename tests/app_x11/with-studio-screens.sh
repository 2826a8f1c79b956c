#!/usr/bin/env bash
# The studio tests' peers: a private X server with two monitors side by side,
# CAPTURED (1280x1080 at the left, the first monitor, which the studio captures
# by default) and STUDIO (1600x1080 to its right, where the application's own
# window goes so it never films itself), and inside it a private PulseAudio
# daemon with null sinks and a null source for the microphone. HOME and the XDG folders are fresh; each peer is
# stopped by its own script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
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
Xvfb -displayfd 3 -screen 0 2880x1080x24 +extension COMPOSITE +extension RANDR +extension MIT-SHM \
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
xrandr --setmonitor CAPTURED 1280/338x1080/286+0+0 screen >/dev/null
xrandr --setmonitor STUDIO 1600/423x1080/286+1280+0 none >/dev/null
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
status=0
# The studio's microphone: a null source beside the sound peer's null sinks.
"$here/../capture_audio/with-pulseaudio.sh" bash -c \
  'pactl load-module module-null-source source_name=studio-mic >/dev/null && "$@"' _ "$@" || status=$?
exit "$status"
