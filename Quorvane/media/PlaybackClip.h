#pragma once
// One video overlay as the players see it: which overlay it is, which file it
// plays, whether it loops and how loud its sound is. The compositor's side makes
// these from its overlay records. A plain value.

#include <QString>
#include <QUuid>

namespace qv {

struct PlaybackClip {
  QUuid id;
  QString path;  // empty: nothing to play
  bool loop = false;
  bool muted = false;
  double volume = 1;
  friend bool operator==(const PlaybackClip&, const PlaybackClip&) = default;
};

}  // namespace qv
