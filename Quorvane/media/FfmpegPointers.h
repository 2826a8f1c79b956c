#pragma once
// Owning handles of FFmpeg's coding objects, freed the way FFmpeg asks, and
// the text of FFmpeg's error codes.

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QString>

#include <memory>

namespace qv {

struct FfmpegFrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct FfmpegPacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FfmpegCodecFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};

using FramePtr = std::unique_ptr<AVFrame, FfmpegFrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, FfmpegPacketFree>;
using CodecPtr = std::unique_ptr<AVCodecContext, FfmpegCodecFree>;

// FFmpeg's sentence for an error code such as AVERROR(EINVAL).
inline QString ffmpegErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return QString::fromUtf8(text);
}

}  // namespace qv
