/*
 * Turns the engine's take state into the strip's texts in two steps. The first copies the needed
 * fields into a plain state; the second builds the title, clock and status from that state alone,
 * without reading the engine.
 */
#include "app/stage/TakeStripContent.h"

#include "engine/ProjectControl.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

namespace qv {

namespace {

// A key with one "%lld": translated, the number put in, the result translated again.
QString withNumber(const char* key, long long number) {
  return localized(localized(QString::fromUtf8(key)).replace(QStringLiteral("%lld"), QString::number(number)));
}

}  // namespace

TakeStripState TakeStripState::of(const StudioStatus& status, const TakeControl& takes,
                                  const ProjectControl& projects) {
  // The values are matched to the fields by position, so this list must follow the order in which
  // the struct declares them.
  return {status.isRecording(), projects.takeNumber(), status.recordElapsed(), takes.isFinishingTake(),
          takes.lastTake(), takes.lastTakeNote()};
}

TakeStripContent TakeStripContent::of(const TakeStripState& state) {
  TakeStripContent content;
  content.title = withNumber(state.isRecording ? QV_TEXT("Take %lld") : QV_TEXT("Next: Take %lld"), state.takeNumber);
  if (state.isRecording) content.clock = clockText(state.recordElapsed);
  // The order of the tests sets the priority. Saving wins even if another take is already running;
  // a saved take shows only when none is, so starting the next one brings back the hint.
  if (state.isFinishingTake) {
    content.status = Status::saving;
    content.statusText = localized(QString::fromUtf8("Saving take…"));
  } else if (state.lastTake && !state.isRecording) {
    content.status = Status::saved;
    content.statusText = localized(localizedFormat(QString::fromUtf8("Saved %@ · %@"),
                                                   {state.lastTake->name, clockText(state.lastTake->duration)}));
    // The note names the take too; the strip has room for one of them.
    if (state.lastTakeNote) content.statusText = content.statusToolTip = *state.lastTakeNote;
  } else {
    content.status = Status::hint;
    content.statusText = localized(QStringLiteral("Scene switches, moves, zooms and clicks are saved with each take"));
  }
  return content;
}

}  // namespace qv
