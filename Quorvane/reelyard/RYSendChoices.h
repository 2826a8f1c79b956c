#pragma once
// What the send sheet offers and allows, apart from its widgets: the targets
// ("Whole project" first, then each scene of the loaded detail as
// "<place>. <title>"), the upload limit, and the texts of the length and size.
//
// Thread: any; plain values and pure functions.

#include "reelyard/RYProjectDetail.h"
#include "reelyard/RYValues.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

struct RYSendTarget {
  QString text;  // shown as it is
  RYTarget target;
  friend bool operator==(const RYSendTarget&, const RYSendTarget&) = default;
};

// The service takes files up to 2^31 bytes, that size included.
inline constexpr int64_t maxUploadBytes = int64_t(1) << 31;

std::vector<RYSendTarget> sendTargets(const std::optional<RYProjectDetail>& detail);

// Upload and Attach can start: not sending, measured, within the limit.
bool canSend(int64_t fileSize, bool durationLoaded, bool sending);

// The length as a clock, or an en dash while unknown.
QString sendLengthText(const std::optional<double>& seconds);
// A file size in decimal units, as file managers write it ("512 bytes",
// "340 KB", "12.5 MB", "2.15 GB").
QString fileSizeText(int64_t bytes);
// The red sentence under an oversized file; empty within the limit.
QString tooLargeText(int64_t fileSize);

}  // namespace qv
