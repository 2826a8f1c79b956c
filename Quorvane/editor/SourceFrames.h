#pragma once
// The exact picture of one source movie at a time on its own clock: the last
// frame presented at or before it. One reader per movie decodes forward; it
// seeks only for a jump backwards or a long one forwards (a first picture far
// from the movie's start is such a jump).
//
// Thread: one queue at a time (the editor compositor's). Decoding blocks.

#include "editor/TakeMedia.h"
#include "media/VideoFileReader.h"

#include <cstdint>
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

  const SourceTrack& track() const { return track_; }
  // Whether the file at the track's path is still the one the reader opened
  // (true before it opened one): a reader handed on reads only its own movie.
  bool readsFileOnDisk() const;

 private:
  bool advanceTo(double readerTime);
  struct FileVersion {
    int64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    friend bool operator==(const FileVersion&, const FileVersion&) = default;
  };
  static std::optional<FileVersion> versionOf(const QString& path);

  SourceTrack track_;
  VideoFileReader reader_;
  bool opened_ = false;
  bool failed_ = false;
  std::optional<DecodedFrame> current_;
  std::optional<FileVersion> openedVersion_;
  int seeks_ = 0;
};

}  // namespace qv
