#!/usr/bin/env bash
# A user's first session with the real application, on a private X server with
# a window manager, a private sound server and a file camera, driven only by
# keys, clicks and pointer moves:
# - the first start with no settings shows the studio with the camera in its
#   program preview;
# - the "Camera only" scene's hot key (Meta+Shift+3, pressed while the desktop
#   has the focus) fills the preview with the camera, and a click on the
#   "Screen + camera" row in the sidebar brings the screen back;
# - a take recorded with Ctrl+Shift+R while the pointer moves along a path and
#   clicks holds three movies that ffprobe reads and an events log with a
#   cursor event at each point of the path, a click event at each click and the
#   scene switch;
# - Ctrl+Q while a second take records saves that take and ends with status 0.
#   app_journey.sh QUORVANE ARTEFACTS_DIR
set -euo pipefail
app="$1"
artefacts="$2"
here=$(cd "$(dirname "$0")" && pwd)

if [[ -z "${QV_UNDER_DESKTOP:-}" ]]; then
  QV_UNDER_DESKTOP=1 exec "$here/../app_windows/with-window-manager.sh" \
    "$here/../capture_audio/with-pulseaudio.sh" "$0" "$@"
fi
export QV_TEST_HOME="$HOME"
source "$(dirname "$0")/app_session.sh"
mkdir -p "$artefacts"

# The camera shows one colour no control of the window uses.
camera_colour="ff00ff"
clip="$HOME/camera.mp4"
ffmpeg -hide_banner -loglevel error -f lavfi -i "color=c=0x$camera_colour:s=640x360:r=30" -t 2 \
  -c:v libx264 -pix_fmt yuv420p "$clip" || fail "ffmpeg couldn't make the camera clip"
export QV_FILE_CAMERA="$clip"
# A microphone that hears silence, on the private sound server.
pactl load-module module-null-source source_name=voice format=float32le rate=48000 channels=1 >/dev/null ||
  fail "pactl couldn't add a microphone"
pactl set-default-source voice || fail "pactl couldn't make the microphone the default"

# The share of the main window's pixels showing the camera's colour, 0 to 1;
# the screenshot is kept as $artefacts/$1.png.
camera_share() {
  local shot="$artefacts/$1.png"
  import -window "$(main_window)" "$shot" || fail "couldn't take a screenshot of the main window"
  convert "$shot" -fuzz 15% -fill black +opaque "#$camera_colour" -fill white -opaque "#$camera_colour" \
    -format '%[fx:mean]' info:
}

# Waits until the camera covers more or less ($2) than $3 of the window
# (screenshots named $1); the share is left in $share.
share=0
await_camera_share() {
  for _ in $(seq 1 40); do
    dismiss_alerts
    share=$(camera_share "$1")
    python3 -c 'import sys; a, b = float(sys.argv[2]), float(sys.argv[3]); sys.exit(0 if (a > b) == (sys.argv[1] == "more") else 1)' \
      "$2" "$share" "$3" && return 0
    sleep 0.5
  done
  fail "the camera covers $share of the window, not $2 than $3 ($artefacts/$1.png)"
}

# The window manager reparents the window, so it is looked for in the whole tree.
start_with_window_manager() {
  "$app" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 200); do
    [[ -n "$(main_window)" ]] && return 0
    sleep 0.1
  done
  fail "the main window never appeared"
}

press_in_main() {
  local main
  main=$(main_window)
  [[ -n "$main" ]] || fail "no main window to press $* in"
  dismiss_alerts
  press_in "$main" "$@" || fail "xdotool couldn't press $*"
}

echo "# the first start shows the studio and the camera in its preview"
start_with_window_manager
dismiss_alerts
await_camera_share first-start more 0.002
echo "  camera share: $share"

echo "# recording while the pointer moves, clicks and the scene changes"
press_in_main ctrl+shift+r
await_takes 1
take=$(take_folders | head -n1)

echo "# the Camera only scene's hot key fills the preview with the camera"
# The scene keys work from any application: pressed while the desktop has the focus.
xdotool key --clearmodifiers super+shift+3 || fail "xdotool couldn't press Meta+Shift+3"
camera_only=$(python3 -c 'import sys; print(float(sys.argv[1]) * 3)' "$share")
await_camera_share camera-only more "$camera_only"
echo "  camera share: $share"

# Along the desktop below the window, clear of the studio's controls; the
# window manager places new windows where it likes, so the user first drags the
# window to the top left corner.
read -r width height < <(xdotool getdisplaygeometry)
xdotool windowmove --sync "$(main_window)" 0 0 || fail "xdotool couldn't move the main window"
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
top=$((Y + HEIGHT + 20))
((height - top >= 60)) || fail "no room below the window ($X,$Y ${WIDTH}x$HEIGHT) for the pointer's path"
clicks=() path=()
for step in $(seq 0 20); do
  x=$((width / 5 + step * width / 40)) y=$((top + step * (height - top - 20) / 20))
  xdotool mousemove --sync "$x" "$y"
  path+=("$x,$y")
  if ((step % 7 == 3)); then
    xdotool click 1
    clicks+=("$x,$y")
  fi
  sleep 0.4
done
sleep 1
press_in_main ctrl+shift+r
for _ in $(seq 1 $((wait_limit * 10))); do
  [[ -f "$take/take.json" ]] && break
  sleep 0.1
done
expect_saved_take "$take" 6
movies=$(ls "$take"/*.mov | grep -c .)
((movies == 3)) || fail "the take holds $movies movies, not 3"
streams=$(ffprobe -v error -show_entries stream=codec_type -of csv=p=0 "$take/program.mov" | sort | tr '\n' ' ')
echo "  program.mov streams: $streams"
[[ "$streams" == *audio* ]] || fail "program.mov holds no sound from the microphone"

echo "# the events log holds the pointer's path, the clicks where they were made and the scene"
python3 - "$take/events.json" "$width" "$height" "${clicks[*]}" "${path[*]}" <<'PY' || fail "the events log doesn't hold what the user did"
import json, sys
events_file, width, height = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
def points(text):
    return [tuple(float(v) for v in p.split(",")) for p in text.split()]
made, path = points(sys.argv[4]), points(sys.argv[5])
events = json.load(open(events_file))
events = events.get("events", events) if isinstance(events, dict) else events
kinds = {}
for e in events:
    kinds.setdefault(e["kind"], []).append(e)
print("  events:", {k: len(v) for k, v in kinds.items()})
# Events hold the pointer as a share of the display.
def near(e, p):
    x, y = e["x"] * width, e["y"] * height
    return abs(x - p[0]) <= 4 and abs(y - p[1]) <= 4
ok = True
missed = [p for p in path if not any(near(e, p) for e in kinds.get("cursor", []))]
if missed:
    print("  no cursor event at", missed); ok = False
for p in made:
    if not any(near(e, p) for e in kinds.get("click", [])):
        print("  no click event at", p, "among", kinds.get("click", [])); ok = False
if not any(e.get("scene") == "cameraOnly" for e in kinds.get("scene", [])):
    print("  no switch to the camera-only scene among", kinds.get("scene", [])); ok = False
print("  clicks:", [(round(e["t"], 2), e["x"], e["y"]) for e in kinds.get("click", [])])
sys.exit(0 if ok else 1)
PY

echo "# a click on the Screen + camera row brings the screen back"
# The first row of the sidebar, in the window the user dragged to the corner.
xdotool mousemove --sync $((X + 117)) $((Y + 140)) click 1 || fail "xdotool couldn't click the scene row"
await_camera_share screen-and-camera less "$(python3 -c 'import sys; print(float(sys.argv[1]) / 3)' "$share")"
echo "  camera share: $share"

echo "# Ctrl+Q while recording saves the take and quits"
press_in_main ctrl+shift+r
await_takes 2
second=$(take_folders | grep -vxF "$take" | head -n1)
sleep 3
[[ ! -f "$second/take.json" ]] || fail "the second take ended before Ctrl+Q"
press_in_main ctrl+q
expect_exit_zero "Ctrl+Q while recording"
expect_saved_take "$second" 1
echo "all good"
