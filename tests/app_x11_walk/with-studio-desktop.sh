#!/usr/bin/env bash
# The walk's peers: a private Secret Service for the video-project service's key,
# a private PulseAudio daemon with a null source for the studio's microphone, and
# inside it a private X server with a window manager.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../scripts/with-secret-service.sh" "$here/../capture_audio/with-pulseaudio.sh" bash -c \
  'pactl load-module module-null-source source_name=studio-mic >/dev/null && "$0" "$@"' \
  "$here/../app_windows/with-window-manager.sh" "$@"
