/*
 * Pins the JSON form of SceneSources and how strictly it is read back. A filled record from
 * everySource is encoded to check its keys and their order, then sent through text and back for
 * each capture kind. The decoding tests separate two outcomes: an optional member that is missing
 * or null stays unset, while a member of the wrong type or range makes fromJson return nothing.
 */
#include "model/SceneSources.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Keeps the iteration order, so comparing the result with a list checks the order of the keys as
// well as their names. The expected list is not alphabetical, so a Json type that sorted its keys
// would fail.
std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Gives every optional a value, so a member dropped by the encoder or decoder breaks the round
// trip.
SceneSources everySource() {
  SceneSources s;
  s.captureKind = CaptureKind::area;
  s.displayID = 2;
  // The largest 32-bit unsigned value, which a signed or narrower conversion would change on the
  // way.
  s.windowID = 4294967295u;
  s.deviceScreenID = "00008110-001A2B3C";
  s.cameraID = "cam-1";
  s.area = Rect{12.5, 40, 1280, 720};
  s.windowApp = "Notes";
  s.windowTitle = QString::fromUtf8("Caf\xC3\xA9 plan");
  s.microphoneID = "mic-1";
  // Set to false rather than left empty, since false has to be written and must not be taken for
  // absent.
  s.micMuted = false;
  s.systemAudio = true;
  return s;
}

TEST(SceneSourcesJson, EncodesCaptureKindAlwaysAndOtherKeysWhenPresent) {
  SceneSources bare;
  bare.captureKind = CaptureKind::mirroring;
  // Comparing the whole object also shows that unset members are left out, not written as null.
  EXPECT_EQ(bare.toJson(), test::parseJson(R"({"captureKind": "mirroring"})"));

  const Json full = everySource().toJson();
  EXPECT_EQ(keysOf(full), (std::vector<std::string>{"captureKind", "displayID", "windowID", "deviceScreenID",
                                                    "cameraID", "area", "windowApp", "windowTitle", "microphoneID",
                                                    "micMuted", "systemAudio"}));
  // A rectangle is stored as two pairs, the origin and then the size.
  EXPECT_EQ(full["area"], test::parseJson("[[12.5, 40], [1280, 720]]"));
  EXPECT_EQ(full["windowID"], 4294967295u);
  EXPECT_EQ(full["micMuted"], false);
}

TEST(SceneSourcesJson, RoundTripsEveryFieldAndEveryKind) {
  for (CaptureKind kind : allCases<CaptureKind>()) {
    SCOPED_TRACE(std::string(rawValue(kind)));
    SceneSources s = everySource();
    s.captureKind = kind;
    // Goes through dumped text, so the decoder meets the number types the parser picks and not
    // those the encoder stored.
    const auto back = SceneSources::fromJson(test::parseJson(s.toJson().dump()));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
  }
}

TEST(SceneSourcesJson, MissingOrNullMembersAreAbsent) {
  const auto s = SceneSources::fromJson(test::parseJson(
      R"({"captureKind": "window", "windowID": 7, "displayID": null, "area": null, "micMuted": null})"));
  ASSERT_TRUE(s);
  SceneSources expected;
  expected.captureKind = CaptureKind::window;
  expected.windowID = 7;
  EXPECT_EQ(*s, expected);
}

// Unlike the lenient records, one bad member fails the whole record.
TEST(SceneSourcesJson, StrictDecoderFailsOnAnyBadMember) {
  // Apart from the captureKind faults, each text has a valid kind, so the named member alone can
  // cause the refusal. 4294967296 is one more than 32 bits can hold.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"no captureKind", R"({"displayID": 1})"},
      {"null captureKind", R"({"captureKind": null})"},
      {"captureKind in capitals", R"({"captureKind": "Display"})"},
      {"captureKind names no case", R"({"captureKind": "screen"})"},
      {"captureKind as a number", R"({"captureKind": 0})"},
      {"displayID as text", R"({"captureKind": "display", "displayID": "2"})"},
      {"negative displayID", R"({"captureKind": "display", "displayID": -1})"},
      {"fractional displayID", R"({"captureKind": "display", "displayID": 1.5})"},
      {"displayID beyond 32 bits", R"({"captureKind": "display", "displayID": 4294967296})"},
      {"windowID as Boolean", R"({"captureKind": "window", "windowID": true})"},
      {"deviceScreenID as number", R"({"captureKind": "device", "deviceScreenID": 5})"},
      {"cameraID as array", R"({"captureKind": "display", "cameraID": []})"},
      {"area as text", R"({"captureKind": "area", "area": "0 0 10 10"})"},
      {"area as a flat list", R"({"captureKind": "area", "area": [0, 0, 10, 10]})"},
      {"area without a size", R"({"captureKind": "area", "area": [[0, 0]]})"},
      {"area with a text coordinate", R"({"captureKind": "area", "area": [[0, "0"], [10, 10]]})"},
      {"windowApp as number", R"({"captureKind": "window", "windowApp": 1})"},
      {"windowTitle as object", R"({"captureKind": "window", "windowTitle": {}})"},
      {"microphoneID as Boolean", R"({"captureKind": "display", "microphoneID": false})"},
      {"micMuted as text", R"({"captureKind": "display", "micMuted": "yes"})"},
      {"systemAudio as number", R"({"captureKind": "display", "systemAudio": 1})"},
  };
  for (const auto& [label, text] : cases) {
    SCOPED_TRACE(label);
    EXPECT_FALSE(SceneSources::fromJson(test::parseJson(text)));
  }
}

TEST(SceneSourcesJson, NonObjectFails) {
  // "display" is a valid captureKind value, yet as a bare string it is still no record.
  for (const char* text : {"null", "[]", "\"display\"", "1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(SceneSources::fromJson(test::parseJson(text)));
  }
}

TEST(SceneSourcesJson, EqualityTellsOptionalAbsentFromPresent) {
  SceneSources a;
  SceneSources b;
  b.micMuted = false;
  EXPECT_NE(a, b);
  a.micMuted = false;
  EXPECT_EQ(a, b);
  b.area = Rect{0, 0, 1, 1};
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace qv
