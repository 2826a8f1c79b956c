/*
 * Turns one camera buffer into a BGRA picture. decode checks the arguments and splits on the pixel
 * format: JPEG data goes through decodeMjpeg, raw layouts get plane pointers into the caller's
 * bytes, and both end in convert, which writes into a pooled buffer. State carries the decoder,
 * scaler, scratch bytes and pool from frame to frame, so calls must not overlap. Unsupported
 * layouts and failed conversions come back as a null picture.
 */
#include "capture/CameraFrameDecoder.h"

#include <linux/videodev2.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <optional>
#include <vector>

namespace qv {

namespace {

// JPEG's full-range YUV layouts, which swscale wants named as the plain layout
// plus a full source range.
bool isFullRange(AVPixelFormat format) {
  return format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P ||
         format == AV_PIX_FMT_YUVJ440P;
}

AVPixelFormat plainFormat(AVPixelFormat format) {
  switch (format) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
    default: return format;
  }
}

}  // namespace

struct CameraFrameDecoder::State {
  AVCodecContext* mjpeg = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  std::vector<uint8_t> padded;  // decoder input needs zeroed padding past the data
  std::unique_ptr<PixelBufferPool> pool;

  ~State() {
    // This body runs before the members are destroyed, so the packet, which may still point into
    // padded, is freed while those bytes exist. These FFmpeg calls accept null, as when no
    // compressed frame ever opened the decoder.
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&mjpeg);
  }

  bool openMjpeg() {
    if (mjpeg) return true;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    if (!codec) return false;
    mjpeg = avcodec_alloc_context3(codec);
    if (!mjpeg || avcodec_open2(mjpeg, codec, nullptr) < 0) {
      // Freeing also resets mjpeg to null, so the next compressed frame tries again instead of
      // using a half-open decoder.
      avcodec_free_context(&mjpeg);
      return false;
    }
    return true;
  }

  std::optional<PixelBuffer> output(int width, int height) {
    if (!pool || pool->width() != width || pool->height() != height) pool = std::make_unique<PixelBufferPool>(width, height);
    return pool->makeBuffer();
  }

  // Converts planes of `format` to BGRA at the same size.
  PixelBuffer convert(AVPixelFormat format, int width, int height, const uint8_t* const planes[4],
                      const int strides[4]) {
    auto out = output(width, height);
    if (!out) return {};
    const bool fullRange = isFullRange(format);
    // The cached context is reused while size and format stay the same; otherwise it is freed and
    // replaced, so the returned pointer must be stored even when it is null.
    scaler = sws_getCachedContext(scaler, width, height, plainFormat(format), width, height, AV_PIX_FMT_BGRA,
                                  SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return {};
    // Set for each frame, because YUVJ420P and YUV420P are both passed to the scaler as YUV420P
    // and can share one cached context.
    setSourceRange(fullRange);
    uint8_t* dst[4] = {out->data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {out->bytesPerRow(), 0, 0, 0};
    if (sws_scale(scaler, planes, strides, 0, height, dst, dstStride) != height) return {};
    return *out;
  }

  // Reads the current settings first so that only the source range changes. Full-range luma runs
  // from 0 to 255; treated as limited range, 16 would already become black and 235 white.
  void setSourceRange(bool full) {
    int* inverse = nullptr;
    int* table = nullptr;
    int sourceRange = 0, destinationRange = 0, brightness = 0, contrast = 0, saturation = 0;
    if (sws_getColorspaceDetails(scaler, &inverse, &sourceRange, &table, &destinationRange, &brightness, &contrast,
                                 &saturation) < 0) {
      return;
    }
    sws_setColorspaceDetails(scaler, inverse, full ? 1 : 0, table, destinationRange, brightness, contrast, saturation);
  }

  PixelBuffer decodeMjpeg(int width, int height, const uint8_t* bytes, size_t size) {
    if (!openMjpeg() || !frame) return {};
    padded.assign(bytes, bytes + size);
    padded.resize(size + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    packet->data = padded.data();
    packet->size = static_cast<int>(size);
    if (avcodec_send_packet(mjpeg, packet) < 0) return {};
    if (avcodec_receive_frame(mjpeg, frame) < 0) return {};
    PixelBuffer result;
    // A picture of another size than the caller's format is rejected, not scaled.
    if (frame->width == width && frame->height == height) {
      result = convert(static_cast<AVPixelFormat>(frame->format), width, height, frame->data, frame->linesize);
    }
    av_frame_unref(frame);
    return result;
  }
};

namespace {

std::optional<AVPixelFormat> rawFormat(uint32_t pixelFormat) {
  switch (pixelFormat) {
    case V4L2_PIX_FMT_YUYV: return AV_PIX_FMT_YUYV422;
    case V4L2_PIX_FMT_UYVY: return AV_PIX_FMT_UYVY422;
    case V4L2_PIX_FMT_NV12: return AV_PIX_FMT_NV12;
    case V4L2_PIX_FMT_YUV420: return AV_PIX_FMT_YUV420P;
    case V4L2_PIX_FMT_RGB24: return AV_PIX_FMT_RGB24;
    case V4L2_PIX_FMT_BGR24: return AV_PIX_FMT_BGR24;
    default: return std::nullopt;
  }
}

}  // namespace

CameraFrameDecoder::CameraFrameDecoder() : state_(std::make_unique<State>()) {
  state_->frame = av_frame_alloc();
  state_->packet = av_packet_alloc();
}

// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
CameraFrameDecoder::~CameraFrameDecoder() = default;

PixelBuffer CameraFrameDecoder::decode(uint32_t pixelFormat, int width, int height, const uint8_t* bytes,
                                       size_t size) {
  if (!bytes || size == 0 || width < 1 || height < 1 || width > PixelBuffer::maximumSide ||
      height > PixelBuffer::maximumSide) {
    return {};
  }
  if (pixelFormat == V4L2_PIX_FMT_MJPEG || pixelFormat == V4L2_PIX_FMT_JPEG) {
    // Keeps the size plus padding within int, the type of the packet's size field.
    if (size > static_cast<size_t>(INT32_MAX - AV_INPUT_BUFFER_PADDING_SIZE)) return {};
    return state_->decodeMjpeg(width, height, bytes, size);
  }
  const auto format = rawFormat(pixelFormat);
  if (!format) return {};
  // Alignment 1 means rows packed without gaps: 640x480 YUYV needs 640 * 2 * 480 = 614400 bytes,
  // and a shorter buffer is refused before its planes are read.
  const int needed = av_image_get_buffer_size(*format, width, height, 1);
  if (needed <= 0 || size < static_cast<size_t>(needed)) return {};
  uint8_t* planes[4] = {};
  int strides[4] = {};
  if (av_image_fill_arrays(planes, strides, bytes, *format, width, height, 1) < 0) return {};
  return state_->convert(*format, width, height, planes, strides);
}

}  // namespace qv
