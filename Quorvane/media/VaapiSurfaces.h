#pragma once
// The machine's video hardware as an encoder sees it through VAAPI: one render
// node opened as a device, and a pool of NV12 surfaces of one size that an
// encoder's pictures are copied into. A machine without a render node (or whose
// driver refuses) has none, and callers encode in software instead.
//
// Thread: one thread at a time, the encoding thread of the movie that owns it.

#include "media/FfmpegPointers.h"

#include <QString>

#include <memory>

struct AVBufferRef;

namespace qv {

class VaapiSurfaces {
 public:
  ~VaapiSurfaces();
  VaapiSurfaces(const VaapiSurfaces&) = delete;
  VaapiSurfaces& operator=(const VaapiSurfaces&) = delete;

  // The first render node that opens, with surfaces of width × height; nothing
  // (with the reason) when there is no such hardware.
  static std::unique_ptr<VaapiSurfaces> open(int width, int height, QString* error);

  // Makes `encoder` (not yet opened) take these surfaces.
  bool attach(AVCodecContext* encoder) const;
  // A surface holding the NV12 picture `picture`, stamped with its time; null
  // when the copy failed.
  FramePtr upload(const AVFrame& picture) const;

 private:
  VaapiSurfaces(AVBufferRef* device, AVBufferRef* frames) : device_(device), frames_(frames) {}
  AVBufferRef* device_;
  AVBufferRef* frames_;
};

// True when `encoderName` (an FFmpeg VAAPI encoder such as "hevc_vaapi") opens
// on this machine's hardware. Tried once per name for the process's life; any
// thread.
bool vaapiEncoderWorks(const char* encoderName);

}  // namespace qv
