#pragma once
// What one live stream is asked for, and the rules that turn it into encoder
// settings: the streamed size, the bit rate, the frame pacing and which server
// addresses may be published to. Plain values; any thread.

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace qv {

struct StreamRequest {
  QString server;      // the full rtmp:// or rtmps:// address of the ingest application
  QString streamKey;   // the stream name to publish under; a secret
  QSize canvasSize;    // the size of the composed frames that will arrive
  int fps = 30;        // already capped at the platform's maximum
  double shortSide = 1080;  // the longest the streamed picture's shorter side may be
  int64_t bitrateKbps = 0;  // 0 or less: the default for the streamed size
};

// The canvas scaled down (never up) so its shorter side fits `shortSide`,
// rounded to even numbers: H.264 with 4:2:0 chroma refuses odd sizes.
QSize streamVideoSize(QSize canvas, double shortSide);

// Bit/s for the encoder: the chosen rate, else 6 Mbit/s from 1920 × 1080 up and
// 3.5 Mbit/s below.
int64_t streamBitRate(int64_t bitrateKbps, QSize videoSize);

// The encoder's frame rate: never below 1, so its time base stays valid.
int encoderFrameRate(int fps);

// The shortest spacing of frames passed on, in nanoseconds (1 / max(fps, 1) s).
int64_t minFrameIntervalNanos(int fps);

// Pacing: a frame is passed on unless it comes sooner than the interval less
// 3 ms after the slot of the last one passed on (or earlier than it). Returns
// the passed frame's slot: one interval after the last slot while frames keep
// up, so one late frame doesn't push every later slot back and cost a frame;
// the frame's own time after a pause. Nothing when the frame is dropped.
std::optional<int64_t> pacedFrameSlot(std::optional<int64_t> lastSlot, int64_t timeNanos, int64_t intervalNanos);

// Only rtmp:// and rtmps:// addresses with a host are published to; anything
// else (a file: path, http://, a bare word) must never be opened.
bool isPublishableStreamURL(const QString& server);

}  // namespace qv
