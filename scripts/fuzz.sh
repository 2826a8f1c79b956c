#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer and UBSan on)
# into build-fuzz/ and runs one of them, all of them in turn, or lists them:
#   scripts/fuzz.sh                      list the targets
#   scripts/fuzz.sh tflite -max_total_time=300
#   scripts/fuzz.sh all -max_total_time=10   every target in turn, then a summary
# Seeds come from the target's corpus folder under tests/fuzz/corpus/<name>;
# new inputs libFuzzer finds go to build-fuzz/corpus/<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test --fuzz
build=${QV_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQV_FUZZ=ON -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=OFF >/dev/null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}

# The fuzz executables' names without "fuzz_" (not CMake's fuzz_*_autogen helpers).
targets() {
  ninja -C "$build" -t targets all | sed -n 's/^fuzz_\([a-z0-9_]*\):.*/\1/p' | grep -v '_autogen' | sort -u
}

# Runs target $1 on its corpus folders with the further arguments.
run_target() {
  local name=$1
  shift
  mkdir -p "$build/corpus/$name"
  "$build/fuzz_$name" -rss_limit_mb=2048 "$@" "$build/corpus/$name" "tests/fuzz/corpus/$name"
}

if (($# == 0)); then
  targets
  exit 0
fi
name=$1
shift
if [[ "$name" != all ]]; then
  cmake --build "$build" --target "fuzz_$name"
  run_target "$name" "$@"
  exit
fi

mapfile -t names < <(targets)
((${#names[@]} > 0)) || { echo "no fuzz targets" >&2; exit 1; }
cmake --build "$build" --target "${names[@]/#/fuzz_}"
(($# > 0)) || set -- -max_total_time=10
failed=0
summary=()
for n in "${names[@]}"; do
  log="$build/fuzz_$n.log"
  echo "== $n"
  status=0
  run_target "$n" -print_final_stats=1 "$@" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
  if ((status != 0)); then
    failed=1
    tail -n 40 "$log"
    summary+=("$(printf '%-18s FAILED (status %d), see %s' "$n" "$status" "$log")")
  else
    summary+=("$(printf '%-18s %10s runs %8s exec/s' "$n" "${runs:-?}" "${speed:-?}")")
  fi
done
printf '%s\n' "${summary[@]}"
exit $failed
