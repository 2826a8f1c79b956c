#pragma once
// The project screen's words about a project, apart from its widgets: whether
// post-production may start, what the service waits for, the scene count and
// the now-playing line. Status words match whole and case-sensitively.
//
// Thread: any; pure functions.

#include "reelyard/RYEntry.h"

#include <QString>

#include <optional>

namespace qv {

// "draft", "awaiting_input", "paused", "failed" or "completed".
bool postProductionAllowed(const QString& status);

// The amber notice of a project waiting for the user; none unless the status
// is "awaiting_input" and a code is pending.
std::optional<QString> waitingNotice(const QString& status, const std::optional<RYProjectDetail>& detail);
// "1 scene" or "<n> scenes".
QString sceneCountText(int64_t scenes);
// Under the entry's title in the playback bar: "Scene <n>" (with " · <length>"
// when the entry has one), the draft sentence, or nothing for the final video.
QString nowPlayingDetail(const RYEntry& entry, QString (*lengthText)(double));

}  // namespace qv
