#pragma once
// How many programs read the camera now. Thread: the device's timer thread.

#include <cstdint>
#include <string>

namespace qv::camera {

class ReaderCount {
 public:
  virtual ~ReaderCount() = default;
  // Programs other than this one holding `path` open; 0 for an empty path.
  virtual uint32_t readers(const std::string& path) = 0;
};

}  // namespace qv::camera
