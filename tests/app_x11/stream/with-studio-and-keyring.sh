#!/usr/bin/env bash
# The stream window test's peers: a private Secret Service (for the stream key)
# around the studio's private X server and sound server.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../../scripts/with-secret-service.sh" "$here/../with-studio-screens.sh" "$@"
