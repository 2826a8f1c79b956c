#!/usr/bin/env bash
# Builds with a sanitizer and runs the test suites under it:
#   scripts/sanitize.sh address            AddressSanitizer + UBSan, every suite
#   scripts/sanitize.sh thread -L audio    ThreadSanitizer, ctest arguments pass through
# Build folders: build-asan/ and build-tsan/ (ccache is used when present).
#   QV_SANITIZE_TARGETS="test_media test_vision" scripts/sanitize.sh address -R 'media|vision'
# builds only those targets before running ctest; QV_JOBS limits parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-}
case "$kind" in
  address) build=${QV_BUILD_DIR:-build-asan} ;;
  thread) build=${QV_BUILD_DIR:-build-tsan} ;;
  *) echo "usage: $0 address|thread [ctest arguments...]" >&2; exit 2 ;;
esac
shift
./scripts/install-deps.sh --test
jobs=${QV_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE="$kind" -DQV_BUILD_BENCH=OFF
targets=()
for t in ${QV_SANITIZE_TARGETS:-}; do targets+=(--target "$t"); done
if [[ "$kind" == thread && ${#targets[@]} -gt 0 ]]; then targets+=(--target qv_fork_spawn); fi
cmake --build "$build" -j "$jobs" "${targets[@]}"
supp=$PWD/tests/support
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp"
export TSAN_OPTIONS="suppressions=$supp/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
# OpenCV's worker pool is not instrumented: the tests' main (tests/support/TestMain.cpp)
# keeps OpenCV on the calling thread under ThreadSanitizer; this sizes its pool.
export OPENCV_FOR_THREADS_NUM=1
# Sanitized code runs 5-20x slower: a long per-test timeout. Under ThreadSanitizer
# every test preloads tests/tools/fork-spawn.cpp (set by cmake/Subsystem.cmake).
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 1800 "$@"
