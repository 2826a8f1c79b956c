// The .tflite reader and importer on arbitrary bytes, the way a file in the
// models folder reaches them: read, build the XNNPACK network and run it once.
// Anything but a ModelError escaping, a crash or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <span>

#include "vision/ModelFiles.h"
#include "vision/TfliteReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    qv::importChecked(qv::TfliteReader::read(std::span<const uint8_t>(data, size)));
  } catch (const qv::ModelError&) {
  }
  return 0;
}
