#pragma once
// The exact picture of one source movie at a time on its own clock: the last
// frame presented at or before it. One reader per movie decodes forward; it
// seeks only for a jump backwards or a long one forwards (a first picture far
// from the movie's start is such a jump).
//
// Thread: one queue at a time (the editor compositor's). Decoding blocks.

#include "editor/TakeMedia.h"
#include "media/VideoFileReader.h"

#include <optional>

namespace qv {

class SourceFrames {
 public:
  explicit SourceFrames(SourceTrack track);

  // The picture shown at source second `time`; nothing before the first frame
  // or when the movie can't be read.
  std::optional<PixelBuffer> frameAt(double time);

  // How often the reader had to seek (a measure of backward or long jumps).
  int seeks() const { return seeks_; }

 private:
  bool advanceTo(double readerTime);

  SourceTrack track_;
  VideoFileReader reader_;
  bool opened_ = false;
  bool failed_ = false;
  std::optional<DecodedFrame> current_;
  int seeks_ = 0;
};

}  // namespace qv
