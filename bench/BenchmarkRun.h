#pragma once
// The end of a benchmark's main that reads flags of its own first: Google
// Benchmark gets the arguments left over.

#include <benchmark/benchmark.h>

#include <vector>

namespace qv::bench {

inline void runBenchmarks(std::vector<char*> rest) {
  int count = int(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

}  // namespace qv::bench
