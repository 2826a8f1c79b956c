#!/usr/bin/env bash
# Runs its arguments on a private 1920x1080 X server with a window manager
# (Openbox), as a user's desktop has one: windows get frames, dialogs that belong
# to a window are kept in front of it, and the stacking order is published on the
# root window (_NET_CLIENT_LIST_STACKING). HOME and the XDG folders are fresh; Qt
# programs inside use the xcb platform. Each peer is stopped by its process id.
set -euo pipefail
if (($# == 0)); then
  echo "usage: $0 program [arguments...]" >&2
  exit 2
fi
sandbox=$(mktemp -d)
xvfb="" wm=""
stop() {
  if [[ -n "$1" ]]; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$wm"
  stop "$xvfb"
  rm -rf "$sandbox"
}
trap cleanup EXIT
mkdir -m 700 "$sandbox/home" "$sandbox/run"
Xvfb -displayfd 3 -screen 0 1920x1080x24 +extension COMPOSITE +extension RANDR -nolisten tcp -noreset \
  3>"$sandbox/display" 2>"$sandbox/xvfb.log" &
xvfb=$!
for _ in $(seq 500); do
  [[ -s "$sandbox/display" ]] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$sandbox/xvfb.log" >&2; exit 1; }
  sleep 0.01
done
[[ -s "$sandbox/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$sandbox/display")"
export HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/run" XDG_CONFIG_HOME="$sandbox/home/.config" \
  XDG_DATA_HOME="$sandbox/home/.local/share" XDG_CACHE_HOME="$sandbox/home/.cache" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
# Debian's own sans-serif, wider than most: what fits in it fits in the others.
mkdir -p "$XDG_CONFIG_HOME/fontconfig"
cat >"$XDG_CONFIG_HOME/fontconfig/fonts.conf" <<'FONTS'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="strong"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="strong"><family>Sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>
FONTS
openbox --sm-disable >"$sandbox/openbox.log" 2>&1 &
wm=$!
# The manager is ready once it owns the screen's manager selection and has
# published its supporting window.
for _ in $(seq 500); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { cat "$sandbox/openbox.log" >&2; exit 1; }
  sleep 0.01
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }
status=0
"$@" || status=$?
exit "$status"
