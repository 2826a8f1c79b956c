/*
 * Builds a V4l2FormatTable from a recorded JSON document, keeping formats, sizes and intervals in
 * the order the file lists them. loadFormatTable walks the nested lists and passes pixel codes and
 * intervals to the small helpers. A file that can't be opened records a non-fatal failure and
 * gives an empty table, so the calling test runs on.
 */
#include "V4l2Fixtures.h"

#include "capture/DeviceFormat.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

using Json = nlohmann::ordered_json;

V4l2Fraction fraction(const Json& pair) { return {pair.at(0).get<uint32_t>(), pair.at(1).get<uint32_t>()}; }

// [n, d] is a discrete interval; {"kind", "min", "max"} a span.
V4l2FrameInterval interval(const Json& j) {
  // One rate fills both ends: [1, 30] becomes the range 1/30 to 1/30.
  if (j.is_array()) return {V4l2FrameInterval::Kind::discrete, fraction(j), fraction(j)};
  // Any kind but "continuous" counts as stepwise.
  const auto kind = j.at("kind").get<std::string>() == "continuous" ? V4l2FrameInterval::Kind::continuous
                                                                     : V4l2FrameInterval::Kind::stepwise;
  return {kind, fraction(j.at("min")), fraction(j.at("max"))};
}

uint32_t pixelFormat(const std::string& code) {
  EXPECT_EQ(code.size(), 4u) << code;
  return fourCC(code[0], code[1], code[2], code[3]);
}

}  // namespace

V4l2FormatTable loadFormatTable(const QString& name) {
  QFile file(sourceDir() + QStringLiteral("/tests/capture/fixtures/") + name + QStringLiteral(".json"));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "missing fixture " << name.toStdString();
    return {};
  }
  const Json doc = parseJson(file.readAll().toStdString());
  V4l2FormatTable table;
  // at() throws on a missing key, so even an empty list must be written out.
  for (const auto& f : doc.at("formats")) {
    V4l2FormatEntry entry{pixelFormat(f.at("pixelformat").get<std::string>()), f.at("flags").get<uint32_t>(),
                          QString::fromStdString(f.at("description").get<std::string>()), {}};
    for (const auto& s : f.at("sizes")) {
      V4l2FrameSize size{s.at("width").get<uint32_t>(), s.at("height").get<uint32_t>(), {}};
      for (const auto& i : s.at("intervals")) size.intervals.push_back(interval(i));
      entry.sizes.push_back(std::move(size));
    }
    table.push_back(std::move(entry));
  }
  return table;
}

}  // namespace qv::test
