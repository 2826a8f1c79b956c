#!/usr/bin/env bash
# One application per user, with real processes on their own X server:
# - a later launch with a link hands it over, exits 0, and the running
#   application acts on it once (a record link starts a take, a second one
#   stops it);
# - a later launch without a link shows the window;
# - a connection from another user is refused unread;
# - a first launch with a link acts on it;
# - 3,000 idle connections to the socket of an application held to 1,024
#   descriptors: the next launch still hands its link to it;
# - closing the window while idle ends the application with status 0.
#   app_instance.sh QUORVANE X11_CLOSE_WINDOW
set -euo pipefail
app="$1"
closer="$2"

source "$(dirname "$0")/app_session.sh"
enter_session bare "$0" "$@"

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
on_stage() { [[ "$(active_scene)" == "$1" ]]; }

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
await_takes 1
take=$(take_folders | head -n1)
# Once: recording with the record link (twice would have stopped the take, and
# the refused link must not count).
expect_still_running "the record link ended the application"
[[ ! -f "$take/take.json" ]] || fail "the record link acted twice: the take already ended"

echo "# a later launch without a link shows the window"
launch || fail "the launch without a link did not exit 0"
"$closer" --shown Quorvane || fail "the main window is not shown"
launch quorvane://record || fail "the second record link's launch did not exit 0"
for _ in $(seq 1 $((wait_limit * 10))); do
  [[ -f "$take/take.json" ]] && break
  sleep 0.1
done
[[ -f "$take/take.json" ]] || fail "the second record link did not stop the take"
close_window
expect_exit_zero "its window was closed while idle"

echo "# a first launch with a link acts on it"
start_first quorvane://record
await_takes 2
expect_still_running "the first launch's record link ended the application"
launch quorvane://record || fail "the record link's launch did not exit 0"
launch || fail "the launch without a link did not exit 0"
"$closer" --shown Quorvane || fail "the main window is not shown"
close_window
expect_exit_zero "its window was closed while idle"

echo "# 3,000 idle connections at 1,024 descriptors: the next launch still finds the running one"
first_prefix=(prlimit --nofile=1024:1024 --)
start_first
first_prefix=()
launch quorvane://scene/1 || fail "the launch with the first scene's link did not exit 0"
wait_for on_stage 1 ||
  fail "the scene link did not put scene 1 on stage (on stage: $(active_scene))"
held="$QV_TEST_HOME/held"
# Connects 3,000 times and says nothing; waits whenever the queue of the
# socket is full, until every connection is made or the socket is gone.
python3 -c '
import errno, resource, socket, sys, time
hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
path, want, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
held, gone, until = [], "", time.time() + 120
while len(held) < want and not gone and time.time() < until:
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.setblocking(False)
    try:
        s.connect(path)
        held.append(s)
    except BlockingIOError:
        s.close()
        time.sleep(0.01)
    except OSError as e:
        s.close()
        gone = errno.errorcode.get(e.errno, str(e.errno))
open(out, "w").write("held %d %s\n" % (len(held), gone))
time.sleep(600)
' "$socket" 3000 "$held" &
holder=$!
wait_for test -s "$held" || { kill "$holder"; fail "the idle connections were never made"; }
echo "  $(cat "$held")"
read -r _ count gone <"$held"
if ((count < 3000)); then kill "$holder"; fail "only $count idle connections could be made (then: $gone)"; fi
[[ -S "$socket" ]] || { kill "$holder"; fail "the socket file is gone after the idle connections"; }
if ! launch quorvane://scene/2; then
  kill "$holder"
  fail "the launch with a scene link did not hand it over (a second studio started)"
fi
wait_for on_stage 2
kill "$holder"
wait "$holder" 2>/dev/null || true
on_stage 2 || fail "the scene link did not put scene 2 on stage (on stage: $(active_scene))"
close_window
expect_exit_zero "its window was closed while idle"
echo "all good"
