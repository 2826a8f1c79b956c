#pragma once
// The FFmpeg side of a live stream: libx264 and AAC encoders in front of the FLV
// muxer, published over rtmp:// or rtmps://. Every network wait is bounded: the
// connection and publish by the connect time-out, and writing by the write
// time-out counted from the server's last acknowledged progress (so a server
// that stops reading fails the stream on time, however much the socket buffers
// still take); all of them end at once when `shouldAbort` turns true (FFmpeg's
// interrupt callback polls it about every 100 ms).
//
// Thread: one thread at a time (the stream's worker); `shouldAbort` is called
// on that thread and must be cheap and thread-safe.

#include "imaging/PixelBuffer.h"
#include "media/AudioSamples.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct AVPacket;

namespace qv {

class PeerAcknowledgement;

struct RtmpSettings {
  QString server;     // rtmp:// or rtmps:// address of the ingest application
  QString streamKey;  // the play path published to
  QSize videoSize;    // even
  int fps = 30;       // at least 1
  int64_t videoBitRate = 3'500'000;
  int audioBitRate = 128'000;
  int audioSampleRate = 48'000;
  int audioChannels = 2;
  std::chrono::milliseconds connectTimeout{15'000};
  std::chrono::milliseconds writeTimeout{15'000};
  // Certificate authorities for rtmps:// other than the system's (tests only).
  QString caFile;
};

class RtmpPublisher {
 public:
  explicit RtmpPublisher(std::function<bool()> shouldAbort);
  ~RtmpPublisher();
  RtmpPublisher(const RtmpPublisher&) = delete;
  RtmpPublisher& operator=(const RtmpPublisher&) = delete;

  // Sets up the encoders, connects and publishes. The error's description when
  // anything fails (the stream key is never part of it).
  std::optional<QString> open(const RtmpSettings& settings);

  // Times are host nanoseconds; the first frame written sets the stream's zero.
  // A frame of another size is cropped to fill the streamed size.
  std::optional<QString> writeVideo(const PixelBuffer& frame, int64_t hostTimeNanos);
  // Sound before the first frame is dropped (the stream starts with a picture).
  std::optional<QString> writeAudio(const AudioSamples& samples);

  // Ends the publish. `flush` drains the encoders first (skipped after a failure
  // or an abort, when the connection can't take more).
  void close(bool flush);

  bool hasOrigin() const { return origin_.has_value(); }

 private:
  struct Impl;
  static int interruptCallback(void* opaque);
  bool interrupted();
  bool stalled(int64_t now);
  int settle(std::chrono::milliseconds wait);
  std::optional<QString> prepareEncoders();
  std::optional<QString> connectAndPublish();
  std::optional<QString> writeWithDeadline(AVPacket* packet);

  std::function<bool()> shouldAbort_;
  std::atomic<int64_t> deadlineNanos_{0};  // 0: none
  bool timedOut_ = false;  // the last wait ended by a time-out
  std::optional<int64_t> origin_;
  std::unique_ptr<Impl> impl_;
  // The connection's socket while writing, when it could be found; without it
  // each write gets the whole time-out from its own start.
  std::unique_ptr<PeerAcknowledgement> peer_;
  bool watchingPeer_ = false;
  int64_t lastProgressNanos_ = 0;
  int64_t lastPollNanos_ = 0;
  // The stream's bytes handed to the connection before the write under way,
  // and of those, the bytes handed over when the peer was last seen reading.
  int64_t sent_ = 0;
  int64_t sentAtProgress_ = 0;
};

}  // namespace qv
