#pragma once
// What the take strip says for a state of the engine's take: the title (next or
// running take), the running clock, and one status: saving, the saved take with
// its actions (or, instead of the saved line, what the user should know of the
// take), or the hint. Texts are translated.
//
// Thread: values; built on the main thread, where the engine is read.

#include "takes/TakeFolders.h"

#include <QString>

#include <optional>

namespace qv {

class ProjectControl;
class StudioStatus;
class TakeControl;

// The take fields of the status, the takes and the project that the strip reads.
struct TakeStripState {
  bool isRecording = false;
  int takeNumber = 1;
  double recordElapsed = 0;
  bool isFinishingTake = false;
  std::optional<TakeSummary> lastTake;
  std::optional<QString> lastTakeNote;  // translated

  static TakeStripState of(const StudioStatus& status, const TakeControl& takes, const ProjectControl& projects);
};

struct TakeStripContent {
  enum class Status { saving, saved, hint };

  QString title;
  std::optional<QString> clock;  // only while recording
  Status status = Status::hint;
  QString statusText;
  QString statusToolTip;  // the whole status, where it may not fit

  static TakeStripContent of(const TakeStripState& state);
  friend bool operator==(const TakeStripContent&, const TakeStripContent&) = default;
};

}  // namespace qv
