#pragma once
// Where the source stream's frames go: the loopback device that call
// applications read (V4l2Output), or a file a test reads (TestOutput).
//
// Thread: one thread at a time, the device's timer thread.

#include <cstdint>
#include <string>

namespace qv::camera {

class SourceOutput {
 public:
  virtual ~SourceOutput() = default;

  // Opens the output; on failure fills `error` with a sentence for the log.
  virtual bool open(std::string& error) = 0;
  virtual bool isOpen() const = 0;
  // Sends one packed BGRA frame of the camera's size, stamped `hostTimeNanos`.
  // False when the output failed; it is then closed and opened again later.
  virtual bool write(const uint8_t* bgra, int64_t hostTimeNanos) = 0;
  // The file whose other holders are the programs reading the camera; empty
  // while closed.
  virtual std::string readerPath() const = 0;
};

}  // namespace qv::camera
