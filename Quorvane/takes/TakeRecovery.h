#pragma once
// Finishing takes whose recording process died: a take folder with the event
// side file ("events.jsonl") and no "take.json". Its movies are fragmented, so
// they play up to their last whole fragment, and the side file holds every
// event and, on its first line, what the take is. Recovery writes
// "events.json" and "take.json" from them, with the take's duration taken from
// the shortest whole track of its movies, and only then removes the side
// file. A take still being recorded (its side file locked) is left alone.
//
// Blocking file I/O that reads every movie through; a background thread.

#include "platform/AppError.h"
#include "takes/TakeFolders.h"
#include "takes/TakeManifest.h"

#include <QString>

#include <variant>
#include <vector>

namespace qv {

// Finishes one unfinished take folder: its manifest, or why it couldn't be.
std::variant<TakeManifest, AppError> recoverTake(const QString& takeFolder);

// Every take under the projects root that was recovered now; takes that can't
// be (no header, a full disk) stay as they are for the next try.
std::vector<TakeSummary> recoverUnfinishedTakes();

}  // namespace qv
