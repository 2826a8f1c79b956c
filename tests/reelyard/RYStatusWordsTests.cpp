// Status words become labels, symbols and colours by exact match only; lengths
// become text with halves rounded away from zero.

#include "reelyard/RYStatusWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

TEST(RYStatusWords, KnownWordsMatchWholeAndCaseSensitivelyAndOthersAreShownCapitalised) {
  struct Case {
    const char* word;
    const char* label;
    const char* symbol;
    StatusTone tone;
    bool busy;
  };
  // The later rows are near misses. "FAILED" and "Queued" end up with the same labels as the known
  // words, but only through capitalising, so they keep the pencil and the secondary tone and
  // aren't busy. "awaiting" checks that the start of a known word isn't enough.
  const Case cases[] = {
      {"draft", "Draft", "pencil", StatusTone::secondary, false},
      {"queued", "Queued", "pencil", StatusTone::accent, true},
      {"running", "Running", "pencil", StatusTone::accent, true},
      {"awaiting_input", "Waiting for you", "hand.raised.fill", StatusTone::amber, false},
      {"paused", "Paused", "pause.fill", StatusTone::amber, false},
      {"failed", "Failed", "exclamationmark.triangle.fill", StatusTone::red, false},
      {"completed", "Completed", "checkmark.circle.fill", StatusTone::green, false},
      {"awaiting", "Awaiting", "pencil", StatusTone::secondary, false},
      {"FAILED", "Failed", "pencil", StatusTone::secondary, false},
      {"awaiting_Input", "Awaiting Input", "pencil", StatusTone::secondary, false},
      {"", "", "pencil", StatusTone::secondary, false},
      {"script_review", "Script Review", "pencil", StatusTone::secondary, false},
      {"Queued", "Queued", "pencil", StatusTone::secondary, false},
      {"élan_VITAL", "Élan Vital", "pencil", StatusTone::secondary, false},
  };
  for (const Case& c : cases) {
    // Read as UTF-8 so that "élan_VITAL" arrives as letters that can be capitalised.
    const QString word = QString::fromUtf8(c.word);
    SCOPED_TRACE(c.word);
    EXPECT_EQ(statusLabel(word), QString::fromUtf8(c.label));
    EXPECT_EQ(statusColor(word), c.tone);
    EXPECT_EQ(isBusyStatus(word), c.busy);
    // Busy words skip this check, so the pencil in the rows for "queued" and "running" isn't
    // compared with anything.
    if (!c.busy) EXPECT_EQ(statusSymbol(word), QString::fromUtf8(c.symbol));
  }
}

TEST(RYStatusWords, DurationsRoundHalvesAwayFromZeroAndShowHoursUnpadded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Rounding comes before the split into units: 59.5 becomes 60 and shows 1:00, and 3599.5 becomes
  // 3600 and gains an hour field. Negative lengths, values that aren't finite and those too large
  // to count, such as 1e300, show 0:00. Hours keep growing past a day, so 360000 gives 100:00:00.
  const std::pair<double, const char*> cases[] = {
      {0, "0:00"},         {-7, "0:00"},       {-0.4, "0:00"},       {-0.5, "0:00"},   {2.4, "0:02"},
      {59.5, "1:00"},      {3599.4, "59:59"},  {3599.5, "1:00:00"},  {3725, "1:02:05"}, {307, "5:07"},
      {65.4, "1:05"},      {360000, "100:00:00"}, {nan, "0:00"},     {inf, "0:00"},    {-inf, "0:00"},
      {1e300, "0:00"},     {36000, "10:00:00"},
  };
  for (const auto& [seconds, text] : cases) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(durationText(seconds), QString::fromLatin1(text));
  }
}

}  // namespace
}  // namespace qv
