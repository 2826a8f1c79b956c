#include "takes/EditDocument.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace qv {
namespace {

CaptionLine line(double start, double end, const QString& text,
                 std::optional<std::vector<CaptionWordTime>> words = std::nullopt) {
  CaptionLine c;
  c.start = start;
  c.end = end;
  c.text = text;
  c.words = std::move(words);
  return c;
}

struct WordRow {
  double t;
  std::optional<int> index;
};

void expectWords(const CaptionLine& c, const std::vector<WordRow>& rows) {
  for (const WordRow& row : rows) {
    SCOPED_TRACE(row.t);
    EXPECT_EQ(c.wordIndex(row.t), row.index);
  }
}

TEST(CaptionLine, WithoutTimingsTheWordGoesByCharacters) {
  // 11 characters: at 11.6 s the position is 5.87, inside "two".
  expectWords(line(10, 13, QStringLiteral("one two three")),
              {{9.99, std::nullopt}, {10, 0}, {10.8, 0}, {10.9, 1}, {11.6, 1}, {12, 2}, {13, 2}, {20, 2},
               {std::numeric_limits<double>::quiet_NaN(), std::nullopt}});
}

TEST(CaptionLine, WordsAreSplitAtAnyWhiteSpaceAndCountedAsSeenCharacters) {
  // "e" with a combining accent is one character; the tab and line break split.
  expectWords(line(0, 3, QStringLiteral("e\u0301e\u0301\t\n  abcd")), {{0, 0}, {0.9, 0}, {1.1, 1}});
  expectWords(line(0, 3, QStringLiteral("   ")), {{1, std::nullopt}});
  expectWords(line(0, 3, QString()), {{1, std::nullopt}});
}

TEST(CaptionLine, WithOneTimingPerWordTheTimingsDecide) {
  // The line's span 10…14 maps onto the timings' span 0…2.
  const std::vector<CaptionWordTime> timings = {{0, 0.5}, {0.5, 1.8}, {1.8, 2}};
  expectWords(line(10, 14, QStringLiteral("a bb c"), timings),
              {{10, 0}, {10.9, 0}, {11, 1} /* 0.5 plus the millisecond nudge */, {13.5, 1}, {13.6, 2}, {30, 2}});
  // Timings on another clock than the line: the line.s span maps onto theirs.
  expectWords(line(0, 1, QStringLiteral("x y"), std::vector<CaptionWordTime>{{0.5, 0.7}, {0.7, 1.0}}),
              {{0, 0}, {0.3, 0}, {0.5, 1}});
}

TEST(CaptionLine, TimingsThatDontMatchTheWordsFallBackToCharacters) {
  // Two timings for three words: by characters (as without timings).
  const CaptionLine twoForThree =
      line(10, 13, QStringLiteral("one two three"), std::vector<CaptionWordTime>{{10, 10.1}, {10.1, 10.2}});
  EXPECT_EQ(twoForThree.wordIndex(11.6), 1);
  // Timings whose span is empty: by characters too.
  const CaptionLine emptySpan =
      line(10, 13, QStringLiteral("one two three"), std::vector<CaptionWordTime>{{5, 5}, {5, 5}, {5, 5}});
  EXPECT_EQ(emptySpan.wordIndex(12), 2);
  // A line without length divides by a millisecond instead of 0.
  EXPECT_EQ(line(5, 5, QStringLiteral("a b")).wordIndex(5), 0);
  EXPECT_EQ(line(5, 5, QStringLiteral("a b")).wordIndex(5.01), 1);
}

}  // namespace
}  // namespace qv
