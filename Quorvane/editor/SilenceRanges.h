#pragma once
// Where a loudness curve is quiet long enough to cut. Pure; any thread.

#include "editor/EditTimeline.h"

#include <vector>

namespace qv {

// Runs of levels strictly below 0.3 lasting at least 0.7 s (ends compared in
// seconds as doubles; the position after the last level counts as loud), each
// less 0.15 s at both sides, in time order.
std::vector<TimeRange> silenceRanges(const std::vector<float>& levels, double perSecond);

}  // namespace qv
