#!/usr/bin/env bash
# The screen capture tests' peers: a private two-monitor X server and, inside it,
# a private PulseAudio daemon for system audio. Each is stopped by its own script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../scripts/with-xvfb-monitors.sh" "$here/../capture_audio/with-pulseaudio.sh" "$@"
