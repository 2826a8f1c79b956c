/*
 * Finds a VAAPI render node that can supply NV12 surfaces of a given size, and moves pictures from
 * ordinary memory onto them. An opened object holds one reference to the device and one to the
 * surface pool; attach has to run before the encoder is opened, and upload then supplies its
 * pictures. The check for a working encoder goes through the same open and attach steps at a small
 * size and remembers the answer.
 */
#include "media/VaapiSurfaces.h"

extern "C" {
#include <libavutil/hwcontext.h>
}

#include <QDir>

#include <map>
#include <mutex>
#include <string>

namespace qv {

namespace {

// The render nodes, first one first; none on a machine without video hardware.
QStringList renderNodes() {
  const QDir dri(QStringLiteral("/dev/dri"));
  QStringList nodes;
  // Device nodes are not regular files, so the listing has to ask for system entries.
  for (const QString& name : dri.entryList({QStringLiteral("renderD*")}, QDir::System, QDir::Name))
    nodes << dri.filePath(name);
  return nodes;
}

}  // namespace

VaapiSurfaces::~VaapiSurfaces() {
  // These are this object's own references; an encoder that went through attach holds another to
  // the pool.
  av_buffer_unref(&frames_);
  av_buffer_unref(&device_);
}

std::unique_ptr<VaapiSurfaces> VaapiSurfaces::open(int width, int height, QString* error) {
  // This reason survives only when there is no node to try; otherwise the last node's failure
  // replaces it.
  QString why = QStringLiteral("This computer has no video encoding hardware");
  for (const QString& node : renderNodes()) {
    AVBufferRef* device = nullptr;
    int rc = av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, node.toUtf8().constData(), nullptr, 0);
    if (rc < 0) {
      why = QStringLiteral("Couldn't open %1: ").arg(node) + ffmpegErrorText(rc);
      continue;
    }
    AVBufferRef* frames = av_hwframe_ctx_alloc(device);
    if (frames) {
      auto* f = reinterpret_cast<AVHWFramesContext*>(frames->data);
      f->format = AV_PIX_FMT_VAAPI;
      f->sw_format = AV_PIX_FMT_NV12;
      f->width = width;
      f->height = height;
      f->initial_pool_size = 16;  // the encoder's references and lookahead, and the picture on its way in
      rc = av_hwframe_ctx_init(frames);
      // Both references pass to the new object here; on the failure paths they are released before
      // the next node is tried.
      if (rc >= 0) return std::unique_ptr<VaapiSurfaces>(new VaapiSurfaces(device, frames));
      av_buffer_unref(&frames);
    } else {
      rc = AVERROR(ENOMEM);
    }
    why = QStringLiteral("Couldn't make %1 × %2 surfaces on %3: ").arg(width).arg(height).arg(node) + ffmpegErrorText(rc);
    av_buffer_unref(&device);
  }
  if (error) *error = why;
  return nullptr;
}

bool VaapiSurfaces::attach(AVCodecContext* encoder) const {
  encoder->pix_fmt = AV_PIX_FMT_VAAPI;
  encoder->hw_frames_ctx = av_buffer_ref(frames_);
  return encoder->hw_frames_ctx != nullptr;
}

FramePtr VaapiSurfaces::upload(const AVFrame& picture) const {
  FramePtr surface(av_frame_alloc());
  if (!surface || av_hwframe_get_buffer(frames_, surface.get(), 0) < 0) return nullptr;
  if (av_hwframe_transfer_data(surface.get(), &picture, 0) < 0) return nullptr;
  // The transfer copies picture data and not the timestamp, which the encoder needs.
  surface->pts = picture.pts;
  return surface;
}

bool vaapiEncoderWorks(const char* encoderName) {
  static std::mutex lock;
  static std::map<std::string, bool> known;
  // Held through the trial as well, so two threads asking at once cannot both open the hardware.
  std::lock_guard guard(lock);
  const auto found = known.find(encoderName);
  if (found != known.end()) return found->second;
  bool works = false;
  const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
  if (codec && !renderNodes().isEmpty()) {
    // A small movie's worth: a driver without this codec refuses to open.
    constexpr int width = 640, height = 360;
    if (const std::unique_ptr<VaapiSurfaces> surfaces = VaapiSurfaces::open(width, height, nullptr)) {
      CodecPtr c(avcodec_alloc_context3(codec));
      c->width = width;
      c->height = height;
      c->time_base = AVRational{1, 30};
      c->framerate = AVRational{30, 1};
      c->bit_rate = 1'000'000;
      c->max_b_frames = 0;
      works = surfaces->attach(c.get()) && avcodec_open2(c.get(), codec, nullptr) >= 0;
    }
  }
  // Failures are remembered too, so a later call with the same name does not try again.
  known[encoderName] = works;
  return works;
}

}  // namespace qv
