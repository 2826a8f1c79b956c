#pragma once
// Reads a .tflite flatbuffer into a TfliteModel. Every table, vector and string is
// checked against the file's bounds (flatbuffers' verifier) before it is read, and
// the indices it holds (tensors, buffers, operator codes) are checked against their
// tables, so a truncated or hostile file is refused with a ModelError, never read
// out of bounds. Stateless; any thread.

#include <cstdint>
#include <span>
#include <string>

#include "vision/TfliteModel.h"

namespace qv {

class TfliteReader {
 public:
  // Files beyond this are refused before they are read.
  static constexpr size_t maximumFileSize = 64u << 20;

  // The model in `bytes`; throws ModelError.
  static TfliteModel read(std::span<const uint8_t> bytes);

  // The model in the file at `path`; throws ModelError (missing file included).
  static TfliteModel readFile(const std::string& path);
};

}  // namespace qv
