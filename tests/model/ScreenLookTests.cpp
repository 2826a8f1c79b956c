/*
 * Pins how ScreenLook is stored and how its crop becomes a rectangle. Unlike a strict record, any
 * JSON object decodes: a member that is missing or unreadable takes its own default, and a value
 * that is not an object is refused. styledLook feeds both the round trip and the spoiling test,
 * where its non-default values make a lost or reset field visible. The crop test works on the
 * fields directly and checks the limits that cropRect applies when it is called.
 */
#include "model/ScreenLook.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

// Lists the keys in the order they are iterated, so the comparison below fails on a reordered key
// as well as on a missing one.
std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Every field away from its default, so a lost member shows.
ScreenLook styledLook() {
  ScreenLook s;
  s.cornerRadius = 0.03;
  s.shadow = false;
  s.deviceFrame = false;
  s.cropLeft = 0.1;
  s.cropRight = 0.15;
  s.cropTop = 0.05;
  s.cropBottom = 0.2;
  s.borderWidth = 0.004;
  s.borderHex = 0x336699;
  s.brightness = -0.1;
  s.contrast = 1.2;
  s.saturation = 0.5;
  s.zoom = 1.75;
  s.offsetX = -0.5;
  s.offsetY = 0.25;
  return s;
}

TEST(ScreenLookJson, EmptyObjectGivesTheDocumentedDefaults) {
  // An empty object is valid input and gives a full look, so older or partial records can still be
  // read.
  auto look = ScreenLook::fromJson(Json::object());
  ASSERT_TRUE(look);
  EXPECT_DOUBLE_EQ(look->cornerRadius, 0.012);
  EXPECT_TRUE(look->shadow);
  EXPECT_TRUE(look->deviceFrame);
  EXPECT_EQ(look->cropLeft, 0);
  EXPECT_EQ(look->cropRight, 0);
  EXPECT_EQ(look->cropTop, 0);
  EXPECT_EQ(look->cropBottom, 0);
  EXPECT_EQ(look->borderWidth, 0);
  EXPECT_EQ(look->borderHex, 0xFFFFFFu);
  EXPECT_EQ(look->brightness, 0);
  EXPECT_EQ(look->contrast, 1);
  EXPECT_EQ(look->saturation, 1);
  EXPECT_EQ(look->zoom, 1);
  EXPECT_EQ(look->offsetX, 0);
  EXPECT_EQ(look->offsetY, 0);
}

TEST(ScreenLookJson, NonObjectFails) {
  // Leniency ends at the outer value: without an object there are no members to fall back from, so
  // the result is empty and not a default look.
  for (const char* text : {"null", "[]", "[1, 2]", "0.5", "\"look\"", "true"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ScreenLook::fromJson(test::parseJson(text)));
  }
}

TEST(ScreenLookJson, EncodesAllFifteenKeysInOrderAndDecodesBack) {
  // The plain look shows that defaults are written out too and not skipped; the styled one shows
  // that each value survives.
  for (const ScreenLook& look : {ScreenLook{}, styledLook()}) {
    const Json j = look.toJson();
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"cornerRadius", "shadow", "deviceFrame", "cropLeft", "cropRight",
                                                   "cropTop", "cropBottom", "borderWidth", "borderHex", "brightness",
                                                   "contrast", "saturation", "zoom", "offsetX", "offsetY"}));
    // The colour must be written as an unsigned integer, not as text or a floating number.
    EXPECT_TRUE(j["borderHex"].is_number_unsigned());
    const auto back = ScreenLook::fromJson(test::parseJson(j.dump()));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, look);
  }
}

// Each member is read on its own: spoiling one leaves that field at its default
// and every other field as written.
TEST(ScreenLookJson, UnreadableMemberTakesItsOwnDefaultOnly) {
  // reset puts one field of the expected look back to its default, matching the key that is
  // spoiled.
  struct Case {
    const char* key;
    std::function<void(ScreenLook&)> reset;
  };
  // The lambdas below hold this by reference, so it must live as long as the cases do.
  const ScreenLook d;
  const std::vector<Case> cases{
      {"cornerRadius", [&](ScreenLook& s) { s.cornerRadius = d.cornerRadius; }},
      {"shadow", [&](ScreenLook& s) { s.shadow = d.shadow; }},
      {"deviceFrame", [&](ScreenLook& s) { s.deviceFrame = d.deviceFrame; }},
      {"cropLeft", [&](ScreenLook& s) { s.cropLeft = d.cropLeft; }},
      {"cropRight", [&](ScreenLook& s) { s.cropRight = d.cropRight; }},
      {"cropTop", [&](ScreenLook& s) { s.cropTop = d.cropTop; }},
      {"cropBottom", [&](ScreenLook& s) { s.cropBottom = d.cropBottom; }},
      {"borderWidth", [&](ScreenLook& s) { s.borderWidth = d.borderWidth; }},
      {"borderHex", [&](ScreenLook& s) { s.borderHex = d.borderHex; }},
      {"brightness", [&](ScreenLook& s) { s.brightness = d.brightness; }},
      {"contrast", [&](ScreenLook& s) { s.contrast = d.contrast; }},
      {"saturation", [&](ScreenLook& s) { s.saturation = d.saturation; }},
      {"zoom", [&](ScreenLook& s) { s.zoom = d.zoom; }},
      {"offsetX", [&](ScreenLook& s) { s.offsetX = d.offsetX; }},
      {"offsetY", [&](ScreenLook& s) { s.offsetY = d.offsetY; }},
  };
  // Each kind of damage is wrong for all fifteen members, whether number or Boolean, so one list
  // serves them all. The text "1" also shows that digits in a string are not converted.
  const std::vector<std::pair<const char*, Json>> spoilers{
      {"missing", Json()},  // erased below
      {"null", nullptr},
      {"text", "1"},
      {"array", Json::array({1})},
      {"object", Json::object()},
  };
  for (const auto& c : cases) {
    for (const auto& [label, bad] : spoilers) {
      SCOPED_TRACE(std::string(c.key) + " " + label);
      Json j = styledLook().toJson();
      // The label is turned into a std::string because comparing two char pointers would compare
      // addresses. Erasing differs from the null case, where the key stays with a null value.
      if (std::string(label) == "missing") j.erase(c.key);
      else j[c.key] = bad;
      // Built afresh for each pair, so a reset made for one key cannot leak into the next.
      ScreenLook expected = styledLook();
      c.reset(expected);
      const auto got = ScreenLook::fromJson(j);
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, expected);
    }
  }
}

TEST(ScreenLookJson, WrongKindsOfNumberFallBack) {
  struct Case {
    const char* text;
    ScreenLook expected;
  };
  ScreenLook hexFromFloat;
  // 255.0 has no fractional part and is taken as 255, while 12.5 is refused and leaves the default
  // colour.
  hexFromFloat.borderHex = 255;
  ScreenLook boolZoom;  // true is not a number
  ScreenLook intZoom;
  intZoom.zoom = 2;
  // For borderHex, -1 and 4294967296 lie just outside the unsigned 32-bit range. A Boolean is not
  // read as a number, nor 0 as false, but an integer is accepted for a floating field.
  const std::vector<Case> cases{
      {R"({"borderHex": -1})", ScreenLook{}},
      {R"({"borderHex": 4294967296})", ScreenLook{}},
      {R"({"borderHex": 12.5})", ScreenLook{}},
      {R"({"borderHex": 255.0})", hexFromFloat},
      {R"({"zoom": true})", boolZoom},
      {R"({"zoom": 2})", intZoom},
      {R"({"shadow": 0})", ScreenLook{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto got = ScreenLook::fromJson(test::parseJson(c.text));
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.expected);
  }
}

TEST(ScreenLookJson, NonFiniteNumbersAreWrittenAsTheirDefaults) {
  ScreenLook look = styledLook();
  // JSON has no form for NaN or infinity. The encoder has to replace them, or the dumped text
  // would hold null in their place.
  look.zoom = std::numeric_limits<double>::quiet_NaN();
  look.contrast = std::numeric_limits<double>::infinity();
  look.offsetX = -std::numeric_limits<double>::infinity();
  const Json j = look.toJson();
  EXPECT_EQ(j["zoom"].get<double>(), 1.0);
  EXPECT_EQ(j["contrast"].get<double>(), 1.0);
  EXPECT_EQ(j["offsetX"].get<double>(), 0.0);
  // No key or text value of a look contains this word, so searching the whole dump is enough to
  // find a null member.
  EXPECT_EQ(j.dump().find("null"), std::string::npos);
  const auto back = ScreenLook::fromJson(test::parseJson(j.dump()));
  ASSERT_TRUE(back);
  // A finite neighbour keeps its styled value, so the replacement touches only the fields that
  // need it.
  EXPECT_EQ(back->saturation, look.saturation);
}

TEST(ScreenLookCrop, CropRectLimitsEachEdgeAndKeepsATenth) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* label;
    double left, right, top, bottom;
    Rect expected;
  };
  // Each edge is first held to 0 to 0.45, with NaN counted as 0, and the rectangle is what
  // remains. Crops of 0.5 left and 0.5 right both become 0.45, which gives x = 0.45 and width 1 -
  // 0.45 - 0.45 = 0.1; the top of -0.2 becomes 0.
  const std::vector<Case> cases{
      {"no crop", 0, 0, 0, 0, {0, 0, 1, 1}},
      {"over-large and negative crops", 0.5, 0.5, -0.2, 0, {0.45, 0, 0.1, 1}},
      {"plain crops", 0.1, 0.3, 0.2, 0.05, {0.1, 0.2, 0.6, 0.75}},
      {"at most 0.45 on one edge", 0.9, 0, 0, 0.6, {0.45, 0, 0.55, 0.55}},
      {"two large crops leave a tenth", 0.44, 0.44, 0.45, 0.45, {0.44, 0.45, 0.12, 0.1}},
      {"not a number cuts nothing", nan, nan, nan, 0.2, {0, 0, 1, 0.8}},
      {"infinite crops are limited", inf, -inf, inf, 0, {0.45, 0.45, 0.55, 0.55}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScreenLook look;
    look.cropLeft = c.left;
    look.cropRight = c.right;
    look.cropTop = c.top;
    look.cropBottom = c.bottom;
    const Rect r = look.cropRect();
    EXPECT_DOUBLE_EQ(r.x, c.expected.x);
    EXPECT_DOUBLE_EQ(r.y, c.expected.y);
    // The sizes come from subtraction, which binary fractions cannot do exactly here, so they get
    // a tiny tolerance.
    EXPECT_NEAR(r.width, c.expected.width, 1e-12);
    EXPECT_NEAR(r.height, c.expected.height, 1e-12);
    // No tolerance here: rounding must not take a side below a tenth, although the check above
    // would let it be a hair under.
    EXPECT_GE(r.width, 0.1);
    EXPECT_GE(r.height, 0.1);
  }
}

}  // namespace
}  // namespace qv
