// The stage-shape menu's texts and the reading of typed ratio parts: only plain
// decimal numbers are read, and nothing unreadable, infinite, NaN or beyond 64-bit
// integers reaches the settings or a cast.
#include "inspector/StageShapeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

// Follows a typed ratio from text to settings and back. readRatioPart turns one field into a
// number or nothing, appliedRatio reads both fields, fills unreadable ones from the stored ratio
// and limits the result, and ratioPartText writes a part for showing. The names and the menu
// symbol are then derived from the shape and, for a custom one, from its parts. The functions
// share no state, so the tests may run in any order.
TEST(StageShapeText, ReadsOnlyAPlainDecimalNumber) {
  struct Case {
    const char* typed;
    std::optional<double> read;
  };
  // A comma works as a decimal point, but only once. Blanks are not trimmed, so " 21" is refused.
  // 9223372036854775808 is 2 to the 63rd, one more than int64_t holds, and is refused, while
  // 9.2e18 still fits. 1e400 is too large for a double. The last row holds digits that are not
  // ASCII.
  const Case cases[] = {
      {"21", 21},           {" 21", std::nullopt},  {"21 ", std::nullopt}, {"21x", std::nullopt},
      {"", std::nullopt},   {"2,35", 2.35},         {"2.35", 2.35},        {"+5", 5},
      {"-3", -3},           {"1e1", 10},            {"1E-1", 0.1},         {".5", 0.5},
      {"5.", 5},            {"inf", std::nullopt},  {"-inf", std::nullopt}, {"nan", std::nullopt},
      {"NaN", std::nullopt}, {"0x10", std::nullopt}, {"1e400", std::nullopt}, {"1e", std::nullopt},
      {".", std::nullopt},  {"1,2,3", std::nullopt}, {"\t9", std::nullopt}, {"9223372036854775808", std::nullopt},
      {"9.2e18", 9.2e18},   {"١٢", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readRatioPart(QString::fromUtf8(c.typed)), c.read) << c.typed;
}

TEST(StageShapeText, SetKeepsTheWidthAndLetsTheHeightGiveWay) {
  // Replaces each part that can't be read, separately: "16" with an empty height gives 16:9.
  const RatioParts stored{21, 9};
  struct Case {
    const char *w, *h;
    std::optional<RatioParts> stores;
  };
  // The ratio is held between 1:4 and 4:1 by changing the height alone. 1:5 becomes 1:4, and 5:1
  // becomes 5:1.25. The limit also applies after a fallback: 1e400 gives the stored 21, and 21 / 4
  // = 5.25. A part that is readable but zero or negative is not replaced; nothing is stored then.
  const Case cases[] = {
      {"1", "5", RatioParts{1, 4}},         {"5", "1", RatioParts{5, 1.25}},      {"32", "10", RatioParts{32, 10}},
      {"2,35", "1", RatioParts{2.35, 1}},  {"16", "", RatioParts{16, 9}},         {" 16", "x", RatioParts{21, 9}},
      {"0", "9", std::nullopt},            {"4", "-1", std::nullopt},            {"inf", "nan", RatioParts{21, 9}},
      {"1e400", "1", RatioParts{21, 5.25}},   {"0x10", "9", RatioParts{21, 9}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(appliedRatio(QString::fromLatin1(c.w), QString::fromLatin1(c.h), stored), c.stores) << c.w << " : " << c.h;
  // A stored NaN is no fallback: nothing is written.
  EXPECT_EQ(appliedRatio(QString(), QStringLiteral("1"), {std::nan(""), 1}), std::nullopt);
}

TEST(StageShapeText, PartTextsNamesAndIcons) {
  // Whole numbers have no decimals, others get exactly two, so 2.5 becomes 2.50. 2 to the 63rd and
  // 1e20 are whole but too large for int64_t, so they must be written without a cast to it.
  const std::pair<double, const char*> parts[] = {
      {21, "21"}, {9, "9"}, {2.35, "2.35"}, {1.25, "1.25"}, {4.0 / 3, "1.33"}, {2.5, "2.50"}, {-7, "-7"},
      {9223372036854775808.0, "9223372036854775808"}, {1e20, "100000000000000000000"},
      {std::numeric_limits<double>::infinity(), "inf"}, {std::nan(""), "nan"}};
  for (const auto& [part, text] : parts) EXPECT_EQ(ratioPartText(part), QString::fromLatin1(text)) << part;

  // A custom shape is named by its parts, in the same format as above, while its row in the menu
  // has a fixed name.
  EXPECT_EQ(stageShapeShortName(StageAspect::custom, {5, 1.25}), QStringLiteral("5:1.25"));
  EXPECT_EQ(stageShapeShortName(StageAspect::custom, {2.5, 1}), QStringLiteral("2.50:1"));
  EXPECT_EQ(stageShapeShortName(StageAspect::standardPortrait, {}), QStringLiteral("3:4"));
  EXPECT_EQ(stageShapeRowName(StageAspect::custom), QString::fromUtf8("Custom\u2026"));
  struct Icon {
    StageAspect aspect;
    RatioParts custom;
    const char* symbol;
  };
  // Upright only if the height is greater than the width, so 1:1 gets the plain symbol. So does a
  // custom 1:0, where dividing by the height would fail to give a usable ratio.
  for (const Icon& i : {Icon{StageAspect::standardPortrait, {}, "rectangle.portrait"},
                        Icon{StageAspect::portrait, {}, "rectangle.portrait"}, Icon{StageAspect::square, {}, "rectangle"},
                        Icon{StageAspect::custom, {1, 2}, "rectangle.portrait"}, Icon{StageAspect::custom, {1, 1}, "rectangle"},
                        Icon{StageAspect::custom, {1, 0}, "rectangle"}})
    EXPECT_EQ(stageShapeSymbol(i.aspect, i.custom), QString::fromLatin1(i.symbol));
}

}  // namespace
}  // namespace qv
