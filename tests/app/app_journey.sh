#!/usr/bin/env bash
# A user's first session with the real application, on a private X server with
# a window manager, a private sound server, a private Secret Service and a file
# camera, driven only by keys, clicks, pointer moves and the clipboard:
# - the first start with no settings shows the studio with the camera in its
#   program preview: on this desktop nothing needs asking, so the first-run
#   setup is noted as done at once and never shown;
# - the "Camera only" scene's hot key (Meta+Shift+3, pressed while the desktop
#   has the focus) fills the preview with the camera, and a click on the
#   "Screen + camera" row in the sidebar brings the screen back;
# - a take started with a click on the Record card in the output dock and
#   stopped about 10 s later with a second click on it, while the pointer moves
#   along a path and clicks, holds three movies that ffprobe reads and an events
#   log with a cursor event at each point of the path, a click event at each
#   click (and none where the user made no click) and the scene switch;
# - Ctrl+Shift+L with nothing set up opens the go-live sheet; the user picks
#   Custom RTMP, types a server address and a key, then pastes the address with
#   a key on its end into the server field: the key goes to the keyring and the
#   field and the settings keep the bare address. Going live publishes to a
#   private nginx under that key H.264 video at the program's size with sound;
#   Ctrl+Shift+L ends the publish;
# - Ctrl+Q while a second take records saves that take and ends with status 0;
# - neither key is anywhere in the settings, the takes, the project or the
#   application's output;
# - a settings file that says the first-run setup was left unfinished shows the
#   setup on the next start, and its Continue button opens the studio.
#   app_journey.sh QUORVANE ARTEFACTS_DIR
set -euo pipefail
app="$1"
artefacts="$2"
here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/app_session.sh"
enter_session desktop "$0" "$@"
source "$(dirname "$0")/rtmp_server.sh"
mkdir -p "$artefacts"
rm -rf "$artefacts/rtmp"
clipboard_pid=""
stop_peers() {
  stop_rtmp_server
  if [[ -n "$clipboard_pid" ]]; then kill "$clipboard_pid" 2>/dev/null || true; fi
}
trap stop_peers EXIT
settings_file="$XDG_CONFIG_HOME/Quorvane/Quorvane.conf"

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

press_in_main() {
  local main
  main=$(main_window)
  [[ -n "$main" ]] || fail "no main window to press $* in"
  dismiss_alerts
  press_in "$main" "$@" || fail "xdotool couldn't press $*"
}

echo "# the first start with no settings shows the studio and the camera in its preview"
[[ ! -e "$settings_file" ]] || fail "a settings file was there before the first start"
start_first
dismiss_alerts
await_camera_share first-start more 0.002
echo "  camera share: $share"
# Screen, camera and microphone need no one's leave on this desktop: the
# first-run setup is noted as done rather than shown.
wait_for grep -qx 'onboarding.completed=true' "$settings_file" ||
  fail "the first start didn't note the first-run setup as done: $(cat "$settings_file")"

echo "# a click on the Record card starts a take; the pointer moves, clicks and the scene changes"
# The pointer's path runs along the desktop below the window, clear of the
# studio's controls; the window manager places new windows where it likes, so
# the user first drags the window to the top left corner.
read -r width height < <(xdotool getdisplaygeometry)
xdotool windowmove --sync "$(main_window)" 0 0 || fail "xdotool couldn't move the main window"
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
top=$((Y + HEIGHT + 20))
((height - top >= 60)) || fail "no room below the window ($X,$Y ${WIDTH}x$HEIGHT) for the pointer's path"
# The Record card by its knob: a red dot while the studio is ready, a red disc
# (with a stop square) while it records, both on the knob's centre; told from
# the window's other reds (the preview's frame while recording) by their size.
# Red as the light and the dark appearance draw it.
reds="D93E22 FF5B3A"
# "X Y" in the main window of the centre of a red patch $2 to $3 pixels across
# and down, in a screenshot kept as $artefacts/$1.png; false when there is none.
red_spot() {
  local shot="$artefacts/$1.png" red
  import -window "$(main_window)" "$shot" || return 1
  for red in $reds; do
    python3 "$here/screen_places.py" spots "$shot" "$red" |
      awk -v lo="$2" -v hi="$3" '$3 >= lo && $3 <= hi && $4 >= lo && $4 <= hi { print $1 + int($3 / 2), $2 + int($4 / 2); f = 1; exit } END { exit !f }' &&
      return 0
  done
  return 1
}
# Clicks the main window at $1,$2 and notes where on the display the click was.
card_clicks=()
click_record_card() {
  dismiss_alerts
  xdotool mousemove --sync --window "$(main_window)" "$1" "$2" click 1 || fail "xdotool couldn't click the Record card"
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  card_clicks+=("$X,$Y")
}
read -r card_x card_y < <(red_spot record-card-ready 10 16) ||
  fail "no Record card with its red dot in the window ($artefacts/record-card-ready.png)"
echo "  Record card's knob at $card_x,$card_y in the window"
click_record_card "$card_x" "$card_y"
started=$(date +%s.%N)
await_takes 1
take=$(take_folders | head -n1)

echo "# the Camera only scene's hot key fills the preview with the camera"
# The scene keys work from any application: pressed while the desktop has the focus.
xdotool key --clearmodifiers super+shift+3 || fail "xdotool couldn't press Meta+Shift+3"
camera_only=$(python3 -c 'import sys; print(float(sys.argv[1]) * 3)' "$share")
await_camera_share camera-only more "$camera_only"
echo "  camera share: $share"

clicks=() path=()
for step in $(seq 0 20); do
  x=$((width / 5 + step * width / 40)) y=$((top + step * (height - top - 20) / 20))
  xdotool mousemove --sync "$x" "$y"
  path+=("$x,$y")
  if ((step % 7 == 3)); then
    xdotool click 1
    clicks+=("$x,$y")
  fi
  sleep "${QV_POINTER_REST:-0.4}"
done
sleep 1

echo "# a second click on the Record card once the path is done, 10 s or more after the first, stops the take"
python3 -c 'import sys, time; time.sleep(max(0, float(sys.argv[1]) + 10 - time.time()))' "$started"
# The knob the user clicked has turned into the red disc; found anew.
stop_x="" stop_y=""
disc_on_card() {
  read -r stop_x stop_y < <(red_spot record-card-recording 30 44) &&
    ((stop_x - card_x <= 2 && card_x - stop_x <= 2 && stop_y - card_y <= 2 && card_y - stop_y <= 2))
}
wait_for disc_on_card ||
  fail "no red disc on the Record card while the take runs (${stop_x:-none},${stop_y:-none}; $artefacts/record-card-recording.png)"
click_record_card "$stop_x" "$stop_y"
echo "  the take ran $(python3 -c 'import sys, time; print(round(time.time() - float(sys.argv[1]), 1))' "$started") s between the clicks on the card"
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
python3 - "$take/events.json" "$width" "$height" "${clicks[*]}" "${path[*]}" "${card_clicks[*]}" <<'PY' || fail "the events log doesn't hold what the user did"
import json, sys
events_file, width, height = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
def points(text):
    return [tuple(float(v) for v in p.split(",")) for p in text.split()]
made, path, card = points(sys.argv[4]), points(sys.argv[5]), points(sys.argv[6])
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
# The clicks on the Record card are the user's too, and either may be logged:
# whether the take is running when a click's press is handled depends on how it
# falls against the release that starts or stops the take. So every click event
# is one of the path's clicks or one on the card (which lies in the window, well
# clear of the path below it), and the card's are counted, not required.
stray = [e for e in kinds.get("click", []) if not any(near(e, p) for p in made + card)]
if stray:
    print("  click events where the user made no click:", stray); ok = False
print("  click events on the Record card:", sum(any(near(e, p) for p in card) for e in kinds.get("click", [])), "for", len(card), "clicks")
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

echo "# going live: the stream server set up through the go-live sheet"
start_rtmp_server "$artefacts/rtmp" || fail "the RTMP server didn't start"
# The program's size, as the studio recorded it.
program_size=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=s=x:p=0 "$take/program.mov")
echo "  the program: $program_size"
press_in_main ctrl+shift+l
sheet=$(await_window '^Go live$') || fail "Ctrl+Shift+L with nothing set up opened no go-live sheet"
eval "$(xdotool getwindowgeometry --shell "$sheet" | sed 's/^/SHEET_/')"
shoot_sheet() { import -window "$sheet" "$artefacts/$1.png" || fail "couldn't take a screenshot of the sheet"; }
# The Custom RTMP tile, by its badge's colour; the tile's face beside the badge
# is the colour of the sheet's fields. A loaded machine maps the sheet a while
# before it paints it.
tile=""
for _ in $(seq 1 40); do
  shoot_sheet sheet-opened
  tile=$(python3 "$here/screen_places.py" box "$artefacts/sheet-opened.png" 8A94A6) && break
  tile=""
  sleep 0.5
done
[ -n "$tile" ] || fail "no Custom RTMP tile on the sheet ($artefacts/sheet-opened.png)"
read -r bx by bw bh <<<"$tile"
field_colour=$(convert "$artefacts/sheet-opened.png" -format "%[hex:p{$((bx + bw + 3)),$((by + bh / 2))}]" info:)
xdotool mousemove --window "$sheet" $((bx + bw / 2)) $((by + bh / 2)) click 1 || fail "xdotool couldn't click Custom RTMP"
# The fields: runs of rows of the field colour across the sheet's middle,
# where a tile row has gaps; the custom server has two (address, then key).
sheet_fields() {
  shoot_sheet sheet-custom
  python3 "$here/screen_places.py" bands "$artefacts/sheet-custom.png" "$field_colour" \
    $((SHEET_WIDTH * 55 / 100)) $((SHEET_WIDTH * 75 / 100))
}
two_fields() { (($(sheet_fields | grep -c .) == 2)); }
wait_for two_fields || fail "the sheet shows no server and key fields for Custom RTMP: $(sheet_fields | tr '\n' ' ') ($artefacts/sheet-custom.png)"
read -r top bottom < <(sheet_fields | sed -n 1p)
server_field="$((SHEET_WIDTH * 65 / 100)) $(((top + bottom) / 2))"
read -r top bottom < <(sheet_fields | sed -n 2p)
key_field="$((SHEET_WIDTH * 65 / 100)) $(((top + bottom) / 2))"
click_in_sheet() { xdotool mousemove --window "$sheet" $1 click 1 || fail "xdotool couldn't click in the sheet"; }

server="rtmp://127.0.0.1:$rtmp_port/live"
typed_key="key-$RANDOM$RANDOM"
# The key as the server hands it out with its address: the publish name with a
# password on it. (On a custom server the app takes the last segment of a
# pasted address for a key only when it is the key saved already or carries
# such parameters: a bare extra segment may be part of the server's path.)
token="token$RANDOM$RANDOM"
stream_key="$typed_key?auth=$token"
click_in_sheet "$server_field"
xdotool type --delay 30 "$server"
click_in_sheet "$key_field"
xdotool type --delay 30 "$typed_key"
stored_key() { secret-tool lookup server digital.orvel.Quorvane user streamKey.custom 2>/dev/null; }
key_is() { [[ "$(stored_key)" == "$1" ]]; }
wait_for key_is "$typed_key" || fail "the typed key never reached the keyring (it holds '$(stored_key)')"

# The address copied with its key on the end, pasted once over the server field.
printf '%s' "$server/$stream_key" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
clipboard_pid=$!
clipboard_is() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]; }
wait_for clipboard_is "$server/$stream_key" || fail "xclip never held the address"
click_in_sheet "$server_field"
press_in "$sheet" ctrl+a ctrl+v || fail "xdotool couldn't paste"
wait_for key_is "$stream_key" || fail "the key pasted on the address never reached the keyring (it holds '$(stored_key)')"
stored_server() { grep -o 'rtmp://127.0.0.1:[^"\\]*' "$settings_file" | sort -u; }
server_is() { [[ "$(stored_server)" == "$1" ]]; }
wait_for server_is "$server" || fail "the settings hold the server '$(stored_server)', not $server"
! grep -qF "$typed_key" "$settings_file" || fail "the settings hold the key pasted on the address"
echo "  keyring: $(stored_key); settings: $(stored_server)"
shoot_sheet sheet-ready
cp "$settings_file" "$artefacts/settings-with-server.conf"

echo "# Go live publishes the program with sound under the key"
press_in "$sheet" Return || fail "xdotool couldn't press Return in the sheet"
sheet_gone() { [[ -z "$(xdotool search --onlyvisible --name '^Go live$' 2>/dev/null)" ]]; }
wait_for sheet_gone || fail "the sheet stayed up after Go live"
publishing() { (($(rtmp_publishes "$typed_key") >= 1)); }
wait_for publishing || fail "the server never saw a publish of $typed_key: $(tail -n 5 "$rtmp_dir/error.log")"
recording="$rtmp_dir/rec/$typed_key.flv"
# What the server has recorded so far: "codec WIDTHxHEIGHT" for the video,
# "codec" for the sound, one a line.
received() {
  ffprobe -v error -show_entries stream=codec_type,codec_name,width,height -of json "$recording" 2>/dev/null |
    python3 -c '
import json, sys
for s in json.load(sys.stdin).get("streams", []):
    print(s["codec_type"], s.get("codec_name", "?"), "%sx%s" % (s["width"], s["height"]) if s["codec_type"] == "video" else "")'
}
# How far into the stream the server's last picture is, in seconds.
received_seconds() {
  ffprobe -v error -select_streams v:0 -show_entries packet=pts_time -of csv=p=0 "$recording" 2>/dev/null | tail -n1
}
# The user watches the stream run for a few seconds.
streamed_a_while() {
  local got seconds
  got=$(received)
  seconds=$(received_seconds)
  [[ "$got" == *video* && "$got" == *audio* && -n "$seconds" ]] &&
    python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) >= 3 else 1)' "$seconds"
}
wait_for streamed_a_while ||
  fail "the server recorded no 3 s of picture with sound: $(received | tr '\n' ';') $(received_seconds) s"

echo "# Ctrl+Shift+L ends the publish"
press_in_main ctrl+shift+l
publish_ended() { (($(rtmp_publishes_ended "$typed_key") >= 1)); }
wait_for publish_ended || fail "the server never saw the publish end: $(tail -n 5 "$rtmp_dir/error.log")"
grep -F "\"$typed_key\"" "$rtmp_dir/access.log" | sed 's/^/  server: /'
got=$(received)
echo "$got" | sed 's/^/  received: /'
video=$(grep '^video' <<<"$got")
[[ "$video" == "video h264 $program_size"* ]] || fail "the server received '$video', not H.264 at $program_size"
grep -q '^audio' <<<"$got" || fail "the server received no sound"
seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$recording")
echo "  recorded by the server: $seconds s"
python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) >= 3 else 1)' "$seconds" || fail "the stream lasted $seconds s"

echo "# Ctrl+Q while recording saves the take and quits"
press_in_main ctrl+shift+r
await_takes 2
second=$(take_folders | grep -vxF "$take" | head -n1)
sleep 3
[[ ! -f "$second/take.json" ]] || fail "the second take ended before Ctrl+Q"
press_in_main ctrl+q
expect_exit_zero "Ctrl+Q while recording"
expect_saved_take "$second" 1

echo "# neither key is in the settings, the takes, the project or the application's output"
leaks=$(grep -rlF -e "$typed_key" -e "$token" "$settings_file" "$HOME/Videos" "$log" || true)
[[ -z "$leaks" ]] || fail "a stream key is written in: $leaks"
ls "$take/take.json" "$second/take.json" >/dev/null || fail "a take has no take.json to look in"

echo "# a first-run setup left unfinished shows on the next start; Continue opens the studio"
# The one way to it on this desktop: settings that say it was never finished.
grep -qx 'onboarding.completed=true' "$settings_file" || fail "the settings don't note the first-run setup as done"
sed -i 's/^onboarding\.completed=true$/onboarding.completed=false/' "$settings_file"
start_first
# The setup fills the window: a column of step rows on the page's colour down
# its left side with the buttons under them, and the call-app panel on the
# right; the studio (and so the camera) waits behind it.
setup_shot="$artefacts/first-run-setup.png"
setup_rows() {
  local page
  import -window "$(main_window)" "$setup_shot" || return 1
  eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
  page=$(convert "$setup_shot" -format "%[hex:p{$((WIDTH / 2)),$((HEIGHT / 2))}]" info:)
  python3 "$here/screen_places.py" blocks "$setup_shot" "$page" 0 $((WIDTH / 3))
}
# The buttons share the last row of the left column (the note beside them):
# across that row, Continue is the run just left of the panel that reaches the
# window's right edge. Prints "LEFT RIGHT Y".
continue_button() {
  local top bottom y page
  read -r top bottom _ < <(setup_rows | tail -n1) || return 1
  eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
  page=$(convert "$setup_shot" -format "%[hex:p{$((WIDTH / 2)),$((HEIGHT / 2))}]" info:)
  y=$(((top + bottom) / 2))
  python3 "$here/screen_places.py" runs "$setup_shot" "$page" "$y" |
    awk -v y="$y" -v edge=$((WIDTH - 1)) '$2 == edge { if (prev) print prev, y; exit } { prev = $0 }'
}
setup_shown() {
  local rows
  rows=$(setup_rows) || return 1
  (($(grep -c . <<<"$rows") >= 5)) && [[ -n "$(continue_button)" ]]
}
wait_for setup_shown || fail "no first-run setup came up ($setup_shot)"
share=$(camera_share first-run-setup)
python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) == 0 else 1)' "$share" ||
  fail "the camera shows ($share of the window) while the first-run setup is up"
read -r left right middle < <(continue_button)
echo "  Continue at $left-$right,$middle"
xdotool mousemove --window "$(main_window)" $(((left + right) / 2)) "$middle" click 1 ||
  fail "xdotool couldn't click Continue"
await_camera_share after-first-run-setup more 0.002
echo "  camera share: $share"
wait_for grep -qx 'onboarding.completed=true' "$settings_file" || fail "Continue didn't note the first-run setup as done"
press_in_main ctrl+q
expect_exit_zero "Ctrl+Q after the first-run setup"
echo "all good"
