#pragma once
// Owning handles of FFmpeg's decoding objects, freed the way FFmpeg asks.

extern "C" {
#include <libavcodec/avcodec.h>
}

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

}  // namespace qv
