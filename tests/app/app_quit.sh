#!/usr/bin/env bash
# Quitting the real application while a take records, on its own X server:
# - Ctrl+Q (File ▸ Quit) saves the take, then the application ends with status 0;
# - closing the main window asks first; "Cancel" (Esc) keeps the take going;
#   a later launch meanwhile shows the window without starting the studio a
#   second time; a second close leaves the question up; answering "Quit" saves
#   the take and ends the application.
# Each saved take has its take.json and movies that ffprobe reads.
#   app_quit.sh QUORVANE X11_CLOSE_WINDOW ARTEFACTS_DIR
set -euo pipefail
app="$1"
closer="$2"
artefacts="$3"

source "$(dirname "$0")/app_session.sh"
enter_session bare "$0" "$@"
mkdir -p "$artefacts"

starts() { grep -c "the studio started" "$log" || true; }

# Closes the main window as a user does, clicking again if a close is lost on
# the bare server; the id of the question that comes up, or "".
close_and_await_question() {
  local id=""
  for _ in $(seq 1 8); do
    dismiss_alerts
    ask_to_close
    for _ in $(seq 1 150); do
      id=$(xdotool search --onlyvisible --name '^Quit Quorvane\?$' 2>/dev/null | head -n1) && [[ -n "$id" ]] && break 2
      sleep 0.1
    done
  done
  echo "$id"
}

echo "# Ctrl+Q while recording saves the take and quits"
start_first quorvane://record
await_takes 1
sleep 3
take=$(take_folders | head -n1)
[[ ! -f "$take/take.json" ]] || fail "the take ended before Ctrl+Q"
main=$(main_window)
[[ -n "$main" ]] || fail "no main window to press Ctrl+Q in"
dismiss_alerts
press_in "$main" ctrl+q || fail "xdotool couldn't press Ctrl+Q"
expect_exit_zero "Ctrl+Q while recording"
expect_saved_take "$take" 1

echo "# closing the window while recording asks first"
start_first quorvane://record
await_takes 2
take=$(take_folders | grep -vxF "$take" | head -n1)
sleep 2
question=$(close_and_await_question)
[[ -n "$question" ]] || fail "closing the window while recording asked nothing"
import -window root "$artefacts/quit-question.png" || true
kill -0 "$pid" 2>/dev/null || fail "the application ended before the question was answered"
[[ -n "$(main_window)" ]] || fail "the main window went away while the question waits"

echo "# a second click on the close button leaves the question up"
ask_to_close
sleep 2
[[ -n "$(xdotool search --onlyvisible --name '^Quit Quorvane\?$' 2>/dev/null)" ]] ||
  fail "closing the window again took the question away"

echo "# Cancel keeps the take going"
press_in "$question" Escape || fail "xdotool couldn't press Esc"
expect_still_running "cancelling the question ended the application"
[[ -z "$(xdotool search --onlyvisible --name '^Quit Quorvane\?$' 2>/dev/null)" ]] || fail "the question stayed up after Cancel"
[[ ! -f "$take/take.json" ]] || fail "cancelling the question ended the take"

echo "# a later launch while recording starts nothing again"
launch || fail "the launch without a link did not exit 0"
sleep 3
(($(starts) == 1)) || fail "the studio started $(starts) times"
[[ ! -f "$take/take.json" ]] || fail "the later launch ended the take"

echo "# answering Quit saves the take and quits"
question=$(close_and_await_question)
[[ -n "$question" ]] || fail "closing the window a second time asked nothing"
press_in "$question" Return || fail "xdotool couldn't press Return"
expect_exit_zero "after answering Quit"
expect_saved_take "$take" 3
echo "all good"
