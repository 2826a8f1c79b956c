/*
 * Adds up a source's drop counters and gathers the totals under fixed source names.
 */
#include "capture/SourceDrops.h"

#include "platform/Localization.h"

namespace qv {

const QString CaptureSourceName::screen = QStringLiteral(QV_TEXT("screen"));
const QString CaptureSourceName::camera = QStringLiteral(QV_TEXT("camera"));
const QString CaptureSourceName::microphone = QStringLiteral(QV_TEXT("microphone"));
const QString CaptureSourceName::computerSound = QStringLiteral(QV_TEXT("computer sound"));

int64_t droppedFrames(const CameraDropCounts& counts) {
  // Three separate counters: 2 lost, 3 late and 1 refused make 6.
  return counts.framesLostByDevice + counts.framesLate + counts.framesRefused;
}

int64_t droppedAudio(const AudioDropCounts& counts) { return counts.droppedBuffers + counts.discontinuities; }

void appendDrops(std::vector<SourceDrops>& list, const QString& name, int64_t dropped) {
  // A total of zero adds no entry, nor would a negative one.
  if (dropped > 0) list.push_back({name, dropped});
}

}  // namespace qv
