#pragma once
// How much one capture source dropped so far, under the name the performance
// read-out and the health report show. Plain values; any thread.

#include "capture/AudioDropCounters.h"
#include "capture/CameraDropCounts.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qv {

struct SourceDrops {
  QString name;
  int64_t dropped = 0;
  friend bool operator==(const SourceDrops&, const SourceDrops&) = default;
};

// The names the capture sources go by (marked for translation; shown through localizedName).
struct CaptureSourceName {
  static const QString screen;
  static const QString camera;
  static const QString microphone;
  static const QString computerSound;  // what the desktop plays, taken with the screen
};

// Camera frames that never reached the program: lost by the device, late or
// refused. Skipped masks and faces leave the frame itself on stage, so they don't count.
int64_t droppedFrames(const CameraDropCounts& counts);
// Times audio went missing: buffers thrown away plus gaps and overlaps in the
// stream; frame totals of different sample rates would not add up.
int64_t droppedAudio(const AudioDropCounts& counts);

// Appends {name, dropped} when anything was dropped, so the list holds only sources that dropped.
void appendDrops(std::vector<SourceDrops>& list, const QString& name, int64_t dropped);

}  // namespace qv
