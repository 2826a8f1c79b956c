/*
 * Holds the setting enums to the exact texts they are stored as. StoredRaw lists the expected
 * texts for each enum, and the typed tests run the same three checks on every enum in
 * AllSettingEnums: case order and lookup both ways, refusal of near misses, and the JSON form. Two
 * plain tests at the end fix the default backdrop and cutout quality.
 */
#include "model/SettingEnums.h"

#include "platform/Json.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// The stored raw values, in case order: a file format, written out here on purpose.
template <typename E> struct StoredRaw;
// Position counts as well as spelling: entry i must belong to the case whose underlying number is
// i. A new case therefore needs its text at the same place here.
template <> struct StoredRaw<Backdrop> {
  static inline const std::vector<std::string> values{
      "blossom", "aurora", "nebula", "iris",   "prism",    "sunset", "candy",  "tide",    "lavender",
      "ember",   "dusk",   "graphite", "moss", "clay",     "paper",  "ocean",  "lagoon",  "peach",
      "citrus",  "mint",   "midnight", "rose", "forest",   "glacier", "plum",  "noir",    "meadow"};
};
template <> struct StoredRaw<CaptureKind> {
  static inline const std::vector<std::string> values{"display", "window", "device", "mirroring", "area"};
};
template <> struct StoredRaw<SceneHotkeyModifier> {
  static inline const std::vector<std::string> values{"controlShift", "controlOption", "optionCommand", "control"};
};
template <> struct StoredRaw<LaserKey> {
  static inline const std::vector<std::string> values{"off", "controlOption", "controlCommand", "optionCommand"};
};
template <> struct StoredRaw<ClickStyle> {
  static inline const std::vector<std::string> values{"ripple", "pulse", "halo", "ring", "touch", "none"};
};
template <> struct StoredRaw<ZoomFeel> {
  static inline const std::vector<std::string> values{"gentle", "smooth", "snappy"};
};
template <> struct StoredRaw<CameraBackground> {
  static inline const std::vector<std::string> values{"original", "blur", "remove", "chromaKey"};
};
template <> struct StoredRaw<CutoutQuality> {
  static inline const std::vector<std::string> values{"fast", "balanced", "best"};
};
template <> struct StoredRaw<VirtualCameraFit> {
  static inline const std::vector<std::string> values{"full", "center43"};
};

std::string capitalised(std::string s) {
  // Reads the first character without a check, so the text must not be empty. The cast to unsigned
  // char is needed because toupper is undefined for negative values.
  s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// An empty fixture; it exists so that the typed tests have a type parameter to run with.
template <typename E> class SettingEnum : public ::testing::Test {};

using AllSettingEnums = ::testing::Types<Backdrop, CaptureKind, SceneHotkeyModifier, LaserKey, ClickStyle, ZoomFeel,
                                         CameraBackground, CutoutQuality, VirtualCameraFit>;
// An enum added to the list needs its own StoredRaw specialisation, as the general template has no
// body and the tests would not compile.
TYPED_TEST_SUITE(SettingEnum, AllSettingEnums);

TYPED_TEST(SettingEnum, CasesCarryTheStoredRawValuesInOrder) {
  const auto& expected = StoredRaw<TypeParam>::values;
  const auto cases = allCases<TypeParam>();
  // Stops here on a mismatch, because the loop below indexes both lists with the same i.
  ASSERT_EQ(cases.size(), expected.size());
  // A set drops repeats, so a smaller size than the list reveals a duplicate.
  std::set<TypeParam> distinct(cases.begin(), cases.end());
  EXPECT_EQ(distinct.size(), cases.size()) << "a case is listed twice";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(static_cast<size_t>(cases[i]), i) << "list order differs from declaration order";
    EXPECT_EQ(rawValue(cases[i]), expected[i]);
    EXPECT_EQ(enumFromRaw<TypeParam>(expected[i]), cases[i]);
  }
}

TYPED_TEST(SettingEnum, OnlyTheExactRawValueYieldsACase) {
  for (const std::string& raw : StoredRaw<TypeParam>::values) {
    // For "off" these are "Off", "OFF", " off", "off ", "offs" and the empty text. Matching is
    // therefore case-sensitive, without trimming, and never by prefix.
    for (const std::string& nearMiss : {capitalised(raw), upper(raw), " " + raw, raw + " ", raw + "s", std::string()}) {
      // The quotes make a leading or trailing space visible in a failure message.
      SCOPED_TRACE("\"" + nearMiss + "\"");
      EXPECT_FALSE(enumFromRaw<TypeParam>(nearMiss));
      EXPECT_FALSE(json::decode<TypeParam>(Json(nearMiss)));
    }
  }
}

TYPED_TEST(SettingEnum, JsonIsTheRawValueString) {
  for (TypeParam value : allCases<TypeParam>()) {
    const Json j = json::encode(value);
    SCOPED_TRACE(j.dump());
    ASSERT_TRUE(j.is_string());
    EXPECT_EQ(j.get<std::string>(), rawValue(value));
    EXPECT_EQ(json::decode<TypeParam>(j), value);
  }
  const TypeParam first = allCases<TypeParam>().front();
  // 0 is the underlying number of the first case, so decoding by number would be caught here. The
  // array holds a valid raw value, which must not be unwrapped.
  for (const Json& notAString : {Json(0), Json(nullptr), Json::array({rawValue(first)}), Json(true)}) {
    SCOPED_TRACE(notAString.dump());
    EXPECT_FALSE(json::decode<TypeParam>(notAString));
  }
}

TEST(BackdropEnum, HasTwentySevenCasesWithDuskAsDefault) {
  EXPECT_EQ(allCases<Backdrop>().size(), 27u);
  EXPECT_EQ(defaultBackdrop, Backdrop::dusk);
  // Checks the stored text apart from the enumerator, since renaming either one would leave the
  // other check passing.
  EXPECT_EQ(rawValue(defaultBackdrop), "dusk");
  for (const char* text : {"Dusk", "DUSK", " dusk"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(enumFromRaw<Backdrop>(text));
  }
}

TEST(CutoutQualityEnum, DefaultIsBalanced) { EXPECT_EQ(rawValue(defaultCutoutQuality), "balanced"); }

}  // namespace
}  // namespace qv
