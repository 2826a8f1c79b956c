#pragma once
// The timeline tracks of an opened take's event log, made once per log and
// length while any composition holds them: an edit's new drawing reuses them
// instead of reading an hour's log again (a fifth of a second and tens of
// megabytes per evaluator).
//
// Threads: any; a caller that finds the tracks being made waits for them.

#include "editor/TakeMedia.h"
#include "takes/TimelineEvaluator.h"

#include <memory>

namespace qv {

std::shared_ptr<const TimelineEvaluator::EventTracks> takeEventTracks(const TakeBundle& take, double duration);

// An evaluator of `doc` over the take's shared tracks.
std::shared_ptr<const TimelineEvaluator> takeEvaluator(const TakeBundle& take, const EditDocument& doc);

}  // namespace qv
