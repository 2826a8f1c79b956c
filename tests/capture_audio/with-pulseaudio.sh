#!/usr/bin/env bash
# Runs "$@" against a private PulseAudio daemon: two null sinks ("spk", the default
# output, and "mic", what a test plays as a voice), 48 kHz float, reachable only
# through a socket in a temporary folder. Nothing touches the real home or session.
set -euo pipefail
T=$(mktemp -d)
mkdir -m 700 "$T/home" "$T/run"
export HOME="$T/home" XDG_RUNTIME_DIR="$T/run"
export PULSE_SERVER="unix:$T/run/native"
pa_pid=""
cleanup() {
  if [[ -n "$pa_pid" ]]; then kill "$pa_pid" 2>/dev/null || true; wait "$pa_pid" 2>/dev/null || true; fi
  rm -rf "$T"
}
trap cleanup EXIT

cat >"$T/daemon.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$T/run/native
load-module module-null-sink sink_name=spk format=float32le rate=48000 channels=2
load-module module-null-sink sink_name=mic format=float32le rate=48000 channels=2
set-default-sink spk
PA

pulseaudio -n -F "$T/daemon.pa" --daemonize=no --use-pid-file=no --system=no \
  --exit-idle-time=-1 --realtime=no --high-priority=no \
  --log-target=stderr --log-level=error 2>"$T/daemon.log" &
pa_pid=$!
for _ in $(seq 500); do pactl info >/dev/null 2>&1 && break; sleep 0.01; done
if ! pactl info >/dev/null 2>&1; then
  echo "PulseAudio did not come up:"; cat "$T/daemon.log"; exit 1
fi
"$@"
