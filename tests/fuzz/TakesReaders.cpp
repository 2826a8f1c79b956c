// The readers of a take folder's "take.json" and "events.json" and of preset
// files, fed arbitrary bytes. Besides not crashing, whatever a reader accepts
// must come back in the writer's form and read again to the same bytes.
#include "takes/Presets.h"
#include "takes/TakeEvent.h"
#include "takes/TakeJson.h"
#include "takes/TakeManifest.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void events(const QByteArray& bytes) {
  const auto decoded = qv::decodeTakeEvents(bytes);
  if (!decoded) return;
  const QByteArray written = qv::encodeTakeEvents(*decoded);
  require(!written.contains("null"), "an event log holds null");
  const auto again = qv::decodeTakeEvents(written);
  require(again.has_value(), "a written event log doesn't read");
  require(again->size() == decoded->size(), "events were lost");
  require(qv::encodeTakeEvents(*again) == written, "an event log isn't stable in the writer's form");
}

void manifest(const QByteArray& bytes) {
  const auto decoded = qv::TakeManifest::decode(bytes);
  if (!decoded) return;
  const QByteArray written = decoded->encode();
  const auto again = qv::TakeManifest::decode(written);
  require(again.has_value(), "a written manifest doesn't read");
  require(again->encode() == written, "a manifest isn't stable in the writer's form");
}

void date(const QByteArray& bytes) {
  const auto parsed = qv::takejson::parseIsoDate(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  if (!parsed) return;
  const std::string text = qv::takejson::isoDateText(*parsed);
  require(qv::takejson::parseIsoDate(text) == parsed->toUTC(), "a date doesn't survive writing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  events(bytes);
  manifest(bytes);
  date(bytes);
  (void)qv::presetSceneNames(bytes);
  return 0;
}
