/*
 * Checks the JSON form of CaptionStyle: the spelling of its enum values, its defaults, its key
 * order and how it reads damaged input. Most tests compare a default style with boldStyle, which
 * differs from it in every field, so a value that was lost or reset shows up. Reading is tolerant
 * member by member but fails for anything that is not an object, and writing replaces numbers that
 * JSON cannot hold.
 */
#include "model/CaptionStyle.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

// Returns the keys in iteration order. The order expected below is not alphabetical, so the check
// relies on Json keeping members in the order they were added.
std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

template <typename E> std::vector<std::string> rawValuesOf() {
  std::vector<std::string> out;
  for (E e : allCases<E>()) out.emplace_back(rawValue(e));
  return out;
}

// Every field away from its default.
CaptionStyle boldStyle() {
  // A new field has to be changed here too. Left at its default, it would look the same whether it
  // was read, skipped or reset.
  CaptionStyle c;
  c.font = CaptionStyle::Font::serif;
  c.weight = CaptionStyle::Weight::heavy;
  c.size = 0.05;
  c.textHex = 0x101010;
  c.background = CaptionStyle::Background::outline;
  c.backgroundHex = 0xFFFFFF;
  c.backgroundOpacity = 0.5;
  c.position = 0.2;
  c.maxWidth = 0.6;
  c.uppercase = true;
  c.animation = CaptionStyle::Animation::karaoke;
  c.highlightHex = 0x00FF00;
  return c;
}

TEST(CaptionStyleEnums, RawValuesEqualCaseNamesInCaseOrder) {
  // The spelling is part of the stored form, since toJson writes these names and fromJson matches
  // them exactly.
  EXPECT_EQ(rawValuesOf<CaptionStyle::Font>(), (std::vector<std::string>{"system", "rounded", "serif", "mono"}));
  EXPECT_EQ(rawValuesOf<CaptionStyle::Weight>(),
            (std::vector<std::string>{"regular", "medium", "semibold", "bold", "heavy"}));
  EXPECT_EQ(rawValuesOf<CaptionStyle::Background>(), (std::vector<std::string>{"box", "outline", "shadow"}));
  EXPECT_EQ(rawValuesOf<CaptionStyle::Animation>(),
            (std::vector<std::string>{"none", "highlight", "karaoke", "reveal"}));
}

TEST(CaptionStyleJson, EmptyObjectGivesTheDocumentedDefaults) {
  auto c = CaptionStyle::fromJson(Json::object());
  ASSERT_TRUE(c);
  // These values also apply to stored styles that lack a key, so changing a default changes how
  // such styles look.
  EXPECT_EQ(c->font, CaptionStyle::Font::system);
  EXPECT_EQ(c->weight, CaptionStyle::Weight::medium);
  EXPECT_DOUBLE_EQ(c->size, 0.036);
  EXPECT_EQ(c->textHex, 0xF5F5F5u);
  EXPECT_EQ(c->background, CaptionStyle::Background::box);
  EXPECT_EQ(c->backgroundHex, 0x0B0D10u);
  EXPECT_DOUBLE_EQ(c->backgroundOpacity, 0.85);
  EXPECT_DOUBLE_EQ(c->position, 0.07);
  EXPECT_DOUBLE_EQ(c->maxWidth, 0.86);
  EXPECT_FALSE(c->uppercase);
  EXPECT_EQ(c->animation, CaptionStyle::Animation::none);
  EXPECT_EQ(c->highlightHex, 0xFFD60Au);
}

TEST(CaptionStyleJson, NonObjectFails) {
  for (const char* text : {"null", "[]", "\"box\"", "3", "false"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(CaptionStyle::fromJson(test::parseJson(text)));
  }
}

TEST(CaptionStyleJson, EncodesAllTwelveKeysInOrderAndDecodesBack) {
  // The default style is included to show that members equal to their defaults are still written.
  for (const CaptionStyle& style : {CaptionStyle{}, boldStyle()}) {
    const Json j = style.toJson();
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"font", "weight", "size", "textHex", "background", "backgroundHex",
                                                   "backgroundOpacity", "position", "maxWidth", "uppercase",
                                                   "animation", "highlightHex"}));
    // Passing through text shows that fractions such as 0.036 survive printing and parsing.
    const auto back = CaptionStyle::fromJson(test::parseJson(j.dump()));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, style);
  }
  // The round trip would also pass with a wrong spelling used on both sides, so the written values
  // are checked directly.
  const Json j = boldStyle().toJson();
  EXPECT_EQ(j["font"], "serif");
  EXPECT_EQ(j["weight"], "heavy");
  EXPECT_EQ(j["background"], "outline");
  EXPECT_EQ(j["animation"], "karaoke");
  EXPECT_EQ(j["highlightHex"], 0x00FF00);
}

TEST(CaptionStyleJson, UnreadableMemberTakesItsOwnDefaultOnly) {
  struct Case {
    const char* key;
    Json bad;
    std::function<void(CaptionStyle&)> reset;
  };
  // The reset functions hold a reference to this style, so it has to outlive cases.
  const CaptionStyle d;
  // Values are not converted: "0.05" is no number, false is no opacity, and " karaoke" is not
  // trimmed. Colours must be whole and not negative, which rules out 1.5 and -5.
  const std::vector<Case> cases{
      {"font", "Serif", [&](CaptionStyle& c) { c.font = d.font; }},
      {"font", 2, [&](CaptionStyle& c) { c.font = d.font; }},
      {"weight", "Heavy", [&](CaptionStyle& c) { c.weight = d.weight; }},
      {"weight", "black", [&](CaptionStyle& c) { c.weight = d.weight; }},
      {"size", "0.05", [&](CaptionStyle& c) { c.size = d.size; }},
      {"textHex", -5, [&](CaptionStyle& c) { c.textHex = d.textHex; }},
      {"background", "BOX", [&](CaptionStyle& c) { c.background = d.background; }},
      {"backgroundHex", 1.5, [&](CaptionStyle& c) { c.backgroundHex = d.backgroundHex; }},
      {"backgroundOpacity", false, [&](CaptionStyle& c) { c.backgroundOpacity = d.backgroundOpacity; }},
      {"position", Json::array(), [&](CaptionStyle& c) { c.position = d.position; }},
      {"maxWidth", nullptr, [&](CaptionStyle& c) { c.maxWidth = d.maxWidth; }},
      {"uppercase", "true", [&](CaptionStyle& c) { c.uppercase = d.uppercase; }},
      {"animation", " karaoke", [&](CaptionStyle& c) { c.animation = d.animation; }},
      {"highlightHex", Json::object(), [&](CaptionStyle& c) { c.highlightHex = d.highlightHex; }},
  };
  for (const auto& c : cases) {
    // Each row runs twice, once with the bad value and once with the key removed, because both
    // must give the same result.
    for (bool erase : {false, true}) {
      SCOPED_TRACE(std::string(c.key) + (erase ? " missing" : " = " + c.bad.dump()));
      Json j = boldStyle().toJson();
      if (erase) j.erase(c.key);
      else j[c.key] = c.bad;
      // Comparing the whole style shows that the damage stays local. With size set to "0.05", size
      // becomes 0.036 while position keeps 0.2.
      CaptionStyle expected = boldStyle();
      c.reset(expected);
      const auto got = CaptionStyle::fromJson(j);
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, expected);
    }
  }
}

TEST(CaptionStyleJson, NonFiniteNumbersAreWrittenAsTheirDefaults) {
  CaptionStyle c = boldStyle();
  c.size = std::numeric_limits<double>::quiet_NaN();
  c.backgroundOpacity = std::numeric_limits<double>::infinity();
  const Json j = c.toJson();
  // JSON has no NaN or infinity, so the default is put in when writing. The finite position next
  // to them must pass unchanged.
  EXPECT_DOUBLE_EQ(j["size"].get<double>(), 0.036);
  EXPECT_DOUBLE_EQ(j["backgroundOpacity"].get<double>(), 0.85);
  EXPECT_DOUBLE_EQ(j["position"].get<double>(), 0.2);
}

}  // namespace
}  // namespace qv
