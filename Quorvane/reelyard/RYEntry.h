#pragma once
// What the project screen can show of one project: at most one entry for its
// finished (or else draft) video, first, then one entry per scene numbered by
// its place in the list. Built afresh from the loaded detail on every redraw;
// only http(s) addresses get through. A selection names an entry by identity;
// scene ids compare exactly, letter case included.
//
// Thread: any; plain values.

#include "reelyard/RYProjectDetail.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

// A scene by its id, or the project's video (`sceneID` none).
struct RYSelection {
  std::optional<QString> sceneID;

  static RYSelection scene(QString id) { return {std::move(id)}; }
  static RYSelection video() { return {}; }
  bool isVideo() const { return !sceneID; }
  friend bool operator==(const RYSelection&, const RYSelection&) = default;
};

struct RYEntry {
  enum class Kind { scene, final, draft };

  RYSelection id;
  Kind kind = Kind::scene;
  int64_t number = 0;  // a scene's place in the list, from 1; 0 for the video
  QString title;
  std::optional<QUrl> image;
  std::optional<QUrl> video;
  double start = 0;  // seconds into `video`; 0 without one
  std::optional<double> duration;
  std::optional<RYScene> scene;

  // Clip kinds in the order they were named; a scene's first usable one plays.
  static const std::vector<QString>& videoAssetKinds();
  static bool isStillKind(const QString& kind);

  static std::vector<RYEntry> entries(const RYProjectDetail& detail);

  // "Final video", "Draft video" or "Scene <n>".
  QString kindLabel() const;
  bool hasVideo() const { return video.has_value(); }
};

// The entry shown for a stored selection: the stored one while it is listed,
// else the first entry; none for no entries. The stored value itself is kept.
std::optional<RYSelection> currentSelection(const std::vector<RYEntry>& entries,
                                            const std::optional<RYSelection>& stored);
// The place of `selection` among `entries`; none when absent.
std::optional<size_t> entryIndex(const std::vector<RYEntry>& entries, const std::optional<RYSelection>& selection);

}  // namespace qv
