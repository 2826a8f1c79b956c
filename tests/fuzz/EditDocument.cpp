// The reader of a take's "edit.json", fed arbitrary bytes. Besides not
// crashing, a document it accepts must be written (every number it let in is
// one JSON can hold), read again, and come back in the writer's form unchanged.
#include "takes/EditDocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto decoded = qv::EditDocument::decode(bytes);
  if (!decoded) return 0;
  const auto written = decoded->encode();
  require(written.has_value(), "an edit that was read can't be written");
  const auto again = qv::EditDocument::decode(*written);
  require(again.has_value(), "a written edit doesn't read");
  require(again->scenes.size() == decoded->scenes.size() && again->cuts.size() == decoded->cuts.size() &&
              again->captions.size() == decoded->captions.size() && again->zooms.size() == decoded->zooms.size(),
          "blocks were lost");
  require(again->encode() == written, "an edit isn't stable in the writer's form");
  return 0;
}
