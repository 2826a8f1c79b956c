/*
 * Lists the marks in a fixed order; a paused take shows paused in place of rec, and a pause
 * without a recording shows nothing.
 */
#include "app/studio/StageMarks.h"

namespace qv {

std::vector<StageMark> stageMarks(bool isRecording, bool isPaused, bool virtualCameraOn, const StreamState& stream) {
  std::vector<StageMark> marks;
  if (isRecording) marks.push_back(isPaused ? StageMark::paused : StageMark::rec);
  if (virtualCameraOn) marks.push_back(StageMark::onAir);
  if (stream.isLive()) marks.push_back(StageMark::streaming);
  return marks;
}

}  // namespace qv
