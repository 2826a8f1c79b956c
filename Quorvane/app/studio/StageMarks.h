#pragma once
// The live status marks of the stage column's header, in the order they show:
// the take's badge, the virtual camera's badge, the stream's mark.
//
// Thread: values, any thread.

#include "outputs/StreamState.h"

#include <vector>

namespace qv {

enum class StageMark { rec, paused, onAir, streaming };

// Only a live stream is marked: connecting and failed show nothing.
std::vector<StageMark> stageMarks(bool isRecording, bool isPaused, bool virtualCameraOn, const StreamState& stream);

}  // namespace qv
