#pragma once
// The source stream's backend for tests on machines without a loopback device:
// every outgoing frame, before conversion, as a `TestFrameRecord` followed by
// its BGRA rows, appended to a file, a FIFO or an inherited descriptor.
// Never chosen unless asked for on the command line.

#include "SourceOutput.h"

#include <cstdint>
#include <string>

namespace qv::camera {

struct TestFrameRecord {
  uint32_t magic = 0x46545651;  // "QVTF"
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bytesPerRow = 0;
  int64_t hostTimeNanos = 0;
};

class TestOutput : public SourceOutput {
 public:
  // `target` is a path or "fd:<n>"; `readersPath` is the file whose holders
  // count as the camera's readers.
  TestOutput(std::string target, std::string readersPath);
  ~TestOutput() override;

  bool open(std::string& error) override;
  bool isOpen() const override { return fd_ >= 0; }
  bool write(const uint8_t* bgra, int64_t hostTimeNanos) override;
  std::string readerPath() const override { return readersPath_; }

 private:
  std::string target_;
  std::string readersPath_;
  int fd_ = -1;
};

}  // namespace qv::camera
