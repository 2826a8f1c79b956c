#pragma once
// Reads the video frames of one file in order, as upright BGRA pictures: the
// file's rotation (display matrix or "rotate" tag) is applied, and frames can be
// scaled to the size they will be drawn at. One demuxer and one decoder per file;
// decoding is sequential, and `seek` is for backward or long jumps only.
//
// A file is opened through openOutsideMedia (absolute regular files only, no
// network, no playlists); a web address comes opened by openRemoteInput. Thread: one thread at a time; the reader may move
// between threads. Decoding blocks: never call it on the render queue or the
// main thread.

#include "imaging/PixelBuffer.h"
#include "media/RemoteMedia.h"
#include "platform/Geometry.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>

namespace qv {

// One decoded picture and its presentation time in seconds from the start of the file.
struct DecodedFrame {
  PixelBuffer bgra;
  double time = 0;
  friend bool operator==(const DecodedFrame&, const DecodedFrame&) = default;
};

class VideoFileReader {
 public:
  VideoFileReader();
  ~VideoFileReader();
  VideoFileReader(const VideoFileReader&) = delete;
  VideoFileReader& operator=(const VideoFileReader&) = delete;

  // Opens the first video stream of `path`; false when the path is refused, the
  // file can't be read or has no decodable video. A reader already open is closed.
  // `formats` lists the demuxers allowed (comma-separated); null means the video
  // containers of OutsideMedia.h.
  bool open(const QString& path, const char* formats = nullptr);
  // Takes over a remote movie opened by openRemoteInput; false when it has no
  // decodable video.
  bool open(RemoteInput input);
  // Threads the decoder of the next `open` uses (2 unless set): more decode a
  // long run of frames faster, each held frame costing a decoded picture.
  void setDecodeThreads(int threads) { decodeThreads_ = std::clamp(threads, 1, 16); }
  // Converted pictures kept for reuse once every holder let go (3 unless set,
  // before `open`): a reader whose pictures are held by several frames in
  // flight would otherwise allocate and clear a fresh one for each.
  void setIdlePictures(int pictures) { idlePictures_ = std::clamp(pictures, 1, 64); }
  // Whether the next `open` joins the other readers of the same QuickTime
  // movie in one demuxer (see DemuxerCursor.h), rather than read the movie's
  // index again. Off unless set.
  void setSharesDemuxer(bool shares) { sharesDemuxer_ = shares; }
  void close();
  bool isOpen() const;

  // Coded size of the frames, before rotation.
  Size frameSize() const;
  // Frames per second as the file declares them (average rate); 0 when unknown.
  double frameRate() const;
  // Length in seconds; 0 when unknown.
  double duration() const;
  // Clockwise turn in degrees applied for display: 0, 90, 180 or 270.
  int rotation() const;
  // Size as displayed: frameSize with the sides swapped for 90 and 270.
  Size displaySize() const;

  // Size of the pictures `next` hands out (after rotation); an empty size (the
  // default) means displaySize. Sides are clamped to PixelBuffer::maximumSide.
  void setOutputSize(Size size);

  // The next frame in presentation order; nothing at the end or on an error.
  // Its pixels are the reader's own until every copy of the buffer is gone.
  std::optional<DecodedFrame> next();
  // The time of the frame `index` places after the next one (0: the next),
  // decoding up to it without converting; nothing past the end.
  std::optional<double> timeAhead(std::size_t index = 0);
  // Drops the next frame unconverted; false at the end.
  bool skip();
  // Positions the reader so that the next frame is the last one at or before
  // `time` (or the first frame). False when the file can't seek.
  bool seek(double time);
  // Positions the reader so that the next frame is the first one from
  // `time` − `tolerance` on (the last one when the file ends first), decoding
  // as little as it can. False when the file can't seek.
  bool seekNear(double time, double tolerance);

 private:
  struct State;
  bool adopt(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
  int decodeThreads_ = 2;
  int idlePictures_ = 3;
  bool sharesDemuxer_ = false;
};

}  // namespace qv
