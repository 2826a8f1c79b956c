#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer and UBSan on)
# into build-fuzz/ and runs one of them, or lists them:
#   scripts/fuzz.sh                      list the targets
#   scripts/fuzz.sh tflite -max_total_time=300
# Seeds come from the target's corpus folder under tests/fuzz/corpus/<name>;
# new inputs libFuzzer finds go to build-fuzz/corpus/<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test --fuzz
build=${QV_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQV_FUZZ=ON -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=OFF >/dev/null
if (($# == 0)); then
  ninja -C "$build" -t targets all | sed -n 's/^\(fuzz_[a-z_]*\):.*/\1/p' | sort -u
  exit 0
fi
name=$1; shift
cmake --build "$build" --target "fuzz_$name"
mkdir -p "$build/corpus/$name"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}
exec "$build/fuzz_$name" -rss_limit_mb=2048 "$@" "$build/corpus/$name" "tests/fuzz/corpus/$name"
