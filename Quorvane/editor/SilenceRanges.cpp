/*
 * Scans the levels once, remembering where the current quiet run began, and turns each run that
 * lasts long enough into a shortened time range.
 */
#include "editor/SilenceRanges.h"

#include <optional>

namespace qv {

namespace {

constexpr float quietBelow = 0.3f;
constexpr double shortestSilence = 0.7;
constexpr double silenceMargin = 0.15;

}  // namespace

std::vector<TimeRange> silenceRanges(const std::vector<float>& levels, double perSecond) {
  std::vector<TimeRange> ranges;
  const std::size_t n = levels.size();
  std::optional<std::size_t> begin;
  // Position n counts as loud, so a quiet end closes there.
  for (std::size_t i = 0; i <= n; ++i) {
    const bool quiet = i < n && levels[i] < quietBelow;
    if (quiet) {
      if (!begin) begin = i;
      continue;
    }
    if (!begin) continue;
    const double from = double(*begin) / perSecond, to = double(i) / perSecond;
    // At 10 levels per second, quiet positions 5 to 14 span 0.5 to 1.5 s and give 0.65 to 1.35.
    if (to - from >= shortestSilence) ranges.push_back({from + silenceMargin, to - silenceMargin});
    begin.reset();
  }
  return ranges;
}

}  // namespace qv
