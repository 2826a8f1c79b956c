#pragma once
// Turns one buffer as a V4L2 camera delivers it (Motion-JPEG or a raw layout)
// into a BGRA frame, with FFmpeg: the MJPEG decoder for compressed frames,
// swscale for every conversion. Keeps its decoder and scaler between frames.
// Thread: one thread at a time (the camera's reader thread).

#include "imaging/PixelBuffer.h"
#include "imaging/PixelBufferPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qv {

class CameraFrameDecoder {
 public:
  CameraFrameDecoder();
  ~CameraFrameDecoder();
  CameraFrameDecoder(const CameraFrameDecoder&) = delete;
  CameraFrameDecoder& operator=(const CameraFrameDecoder&) = delete;

  // The frame in `bytes` (`size` bytes used) of a `width` x `height` format, as an
  // opaque BGRA picture of that size; null when the bytes are short or corrupt.
  PixelBuffer decode(uint32_t pixelFormat, int width, int height, const uint8_t* bytes, size_t size);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv
