/*
 * Looks up a path's last answer and compares the file's current state with it before deciding
 * whether to probe again.
 */
#include "media/AnimatedImageCheck.h"

#include "media/MediaProbe.h"

#include <QFileInfo>

#include <utility>

namespace qv {

// An empty function selects the default, so `probe_` can be called either way.
AnimatedImageCheck::AnimatedImageCheck(Probe probe)
    : probe_(probe ? std::move(probe) : Probe([](const QString& path) { return isAnimatedImage(path); })) {}

bool AnimatedImageCheck::isAnimated(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  // Only plain files are read: a pipe or device would block the caller.
  const bool readable = info.isFile();
  // A path that is no plain file is remembered with size -1 and an invalid time, so a file
  // appearing there later doesn't match and gets probed.
  const qint64 size = readable ? info.size() : -1;
  const QDateTime modified = readable ? info.lastModified() : QDateTime();
  const auto found = seen_.find(path);
  if (found != seen_.end() && found->second.size == size && found->second.modified == modified)
    return found->second.animated;
  const bool animated = readable && probe_(path);
  // Replaces an outdated entry, keeping one per path.
  seen_[path] = {size, modified, animated};
  return animated;
}

}  // namespace qv
