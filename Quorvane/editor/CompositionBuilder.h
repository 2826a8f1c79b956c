#pragma once
// Builds what the editor plays and exports from a take and its edit document:
// the kept ranges of the raw movies laid end to end, one instruction per
// segment sharing one evaluator, and the audio mix with the document's volumes
// and added clips. Nothing is decoded and each movie is opened once.

#include "editor/Composition.h"
#include "editor/EditorError.h"

#include <future>
#include <memory>
#include <variant>

namespace qv {

using CompositionResult = std::variant<BuiltComposition, EditorError>;

// Blocking file I/O: never on the main thread. Errors: FFmpeg's, passed on
// from the loads; 41 without a raw movie; 44 when nothing of the video is left
// after the cuts; 45 when a stretch of a source can't be placed. With
// `pictures` only, the composition has no sound (a still frame's).
CompositionResult buildComposition(const TakeBundle& take, const EditDocument& doc,
                                   TakeParts parts = TakeParts::picturesAndSound);

// The same on a worker thread of its own; the copies it works on are its own.
std::future<CompositionResult> startBuildingComposition(TakeBundle take, EditDocument doc);

// The video composition for `doc` over an existing build, as a change that
// only alters the drawing needs it: a new evaluator, the same segments. Any
// thread; nothing is read from disk.
VideoComposition videoCompositionFor(const BuiltComposition& built, const TakeBundle& take, const EditDocument& doc);

// The mix's volumes of `doc` (microphone, system audio, each placed clip by
// its place in the document) over the tracks `built` has: a volume change
// needs no new tracks.
void setMixVolumes(BuiltComposition& built, const EditDocument& doc);

// A copy of `built` drawn and mixed for `doc`, which differs from the
// document it was built from only in drawing and volumes. Builds the
// evaluator over the whole take: off the main thread.
std::shared_ptr<const BuiltComposition> redrawnComposition(const BuiltComposition& built, const TakeBundle& take,
                                                           const EditDocument& doc);

// The frame rate of the video composition: the document's, held to 1…240
// first, and 24 for every rate below 25.
int32_t compositionFrameRate(int64_t fps);

// Error 45's sentence for a stretch `s`–`e` of a track that runs `ts`–`te`.
QString placementErrorSentence(const QString& mediaType, double s, double e, double ts, double te,
                               const QString& underlying);

// The shortest decimal text that reads back as the same double, always with
// a fractional part: "0.0", "12.5", "3.3333333333333335".
QString shortestDecimal(double value);

}  // namespace qv
