#pragma once
// The small values the video-project store and its screens hand each other: a
// local movie offered as footage, a card's scene count and length, and where
// sent footage goes.
//
// Thread: any; plain values (made on the main thread by the store).

#include "takes/TakeFolders.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace qv {

struct RYFootage {
  QString url;    // the movie file's path
  QString title;  // "<project folder> · <take>" or the export's file name
  QDateTime date;
  std::optional<TakeSummary> take;  // present for a recorded take

  bool isTake() const { return take.has_value(); }
  const QString& id() const { return url; }
  friend bool operator==(const RYFootage&, const RYFootage&) = default;
};

struct RYSummary {
  int64_t scenes = 0;
  std::optional<double> duration;
  friend bool operator==(const RYSummary&, const RYSummary&) = default;
};

// A scene of the open project (by id), or the project as a whole.
struct RYTarget {
  std::optional<QString> sceneID;  // none: the project

  static RYTarget scene(QString id) { return {std::move(id)}; }
  static RYTarget project() { return {}; }
  friend bool operator==(const RYTarget&, const RYTarget&) = default;
};

}  // namespace qv
