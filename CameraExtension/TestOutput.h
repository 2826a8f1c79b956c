#pragma once
// The source stream's backend for tests on machines without a loopback device:
// every outgoing frame, before conversion, as a `TestFrameRecord` carrying a
// digest of its BGRA bytes, appended to a file, a FIFO or an inherited
// descriptor. Only the first frame's rows follow its record: 240 MB a second of
// whole frames through a pipe would make a busy test machine drop ticks.
// Never chosen unless asked for on the command line.

#include "SourceOutput.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qv::camera {

struct TestFrameRecord {
  uint32_t magic = 0x46545651;  // "QVTF"
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bytesPerRow = 0;
  int64_t hostTimeNanos = 0;
  uint64_t digest = 0;
  uint32_t rowsFollow = 0;  // 1: bytesPerRow * height bytes of BGRA come next
  uint32_t reserved = 0;
};

// A 64-bit digest of a frame's bytes; equal digests mean equal frames.
uint64_t frameDigest(const uint8_t* bytes, size_t size);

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
  bool rowsWritten_ = false;
};

}  // namespace qv::camera
