#!/usr/bin/env bash
# Installs what is missing, builds from nothing (or incrementally) and runs every test.
#   scripts/test.sh            all tests
#   scripts/test.sh -L fast    only the fast ones (ctest arguments pass through)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test
build=${QV_BUILD_DIR:-build}
jobs=${QV_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600 "$@"
