// Loads one model file the way the application does and reports how it went and
// how far the peak resident memory grew meanwhile, for the memory tests:
//   vision_model_probe <model.tflite>        load the model
//   vision_model_probe --touch <megabytes>   fill a buffer of that size instead
// Output lines: "loaded" or "refused: <message>", then "peak growth kB: <n>".
// Without a sanitizer the address space is also capped at 64 MB above what the
// process already holds, so a large allocation fails instead of going unseen.
#include <opencv2/core.hpp>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "vision/ModelFiles.h"

namespace {

constexpr long capBytes = 64l << 20;

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long addressSpaceBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return std::atol(line.c_str() + 7) * 1024;
  return -1;
}

void capAddressSpace() {
#if !defined(QV_SANITIZE_ADDRESS) && !defined(QV_SANITIZE_THREAD)
  const long now = addressSpaceBytes();
  if (now <= 0) {
    std::puts("no address space figure");
    std::exit(3);
  }
  const rlimit limit{static_cast<rlim_t>(now + capBytes), static_cast<rlim_t>(now + capBytes)};
  if (setrlimit(RLIMIT_AS, &limit) != 0) {
    std::perror("setrlimit");
    std::exit(3);
  }
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  cv::setNumThreads(0);  // no worker pool: its stacks would count against the cap
  const long before = peakKilobytes();
  capAddressSpace();
  try {
    if (std::strcmp(argv[1], "--touch") == 0 && argc > 2) {
      std::vector<char> buffer(static_cast<size_t>(std::atol(argv[2])) << 20);
      std::memset(buffer.data(), 1, buffer.size());
      std::printf("touched %zu\n", buffer.size());
    } else {
      qv::loadModelFile(argv[1]);
      std::puts("loaded");
    }
  } catch (const qv::ModelError& e) {
    std::printf("refused: %s\n", e.what());
  } catch (const std::bad_alloc&) {
    std::puts("out of memory");
  }
  std::printf("peak growth kB: %ld\n", peakKilobytes() - before);
  return 0;
}
