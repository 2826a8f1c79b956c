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
root=$PWD
cd "$build"
# A clean build has no record of how long each suite takes: seed it, so the
# longest start first and the cores finish together.
if [[ ! -s Testing/Temporary/CTestCostData.txt ]]; then
  mkdir -p Testing/Temporary
  grep -v '^#' "$root/tests/ctest-costs.txt" > Testing/Temporary/CTestCostData.txt
fi
ctest --output-on-failure -j "$jobs" --timeout 600 "$@"
