#include "capture/VisionModels.h"

#include <QDebug>

#include <mutex>

#include "vision/BlazeFaceDetector.h"
#include "vision/ModelFiles.h"
#include "vision/SelfieSegmenter.h"
#include "vision/TfliteReader.h"

namespace qv {

// How each cutout quality segments. The camera source runs `fast` and `balanced`
// on every frame on its capture queue and `best` on its mask queue whenever the
// previous one has finished; all three use the landscape model for frames at least
// 1.5 times wider than tall and the general model for the others.
//   fast:     the model's own grid (256x144 or 256x256), no refinement
//   balanced: upscaled to 320 px on the long side, guided by the frame's colour, radius 4
//   best:     upscaled to 640 px on the long side, guided filter radius 8, crisper edges
MaskDetail maskDetail(CutoutQuality quality) {
  switch (quality) {
    case CutoutQuality::fast: return MaskDetail{0, 0, 0};
    case CutoutQuality::balanced: return MaskDetail{320, 4, 1e-3};
    case CutoutQuality::best: return MaskDetail{640, 8, 4e-4};
  }
  return MaskDetail{};
}

namespace {

// Two segmenters: one for the live path (fast, balanced) and one for the accurate
// path (best), so each queue has its own runtimes. The models are read, imported
// and tried once, at start-up; the accurate path makes its runtimes over the same
// plans on its first use (packing its own copy of the weights then). A lock per path covers the moment a quality change hands
// frames to the other queue while the last one still runs.
class ModelSegmenter final : public PersonSegmenter {
 public:
  ModelSegmenter(const TfliteModel& landscape, const TfliteModel& general)
      : live_(std::make_unique<SelfieSegmenter>(importChecked(landscape), importChecked(general))) {}

  std::optional<PixelBuffer> segment(const PixelBuffer& frame, CutoutQuality quality) override {
    const bool accurate = quality == CutoutQuality::best;
    std::lock_guard lock(accurate ? accurateLock_ : liveLock_);
    try {
      // twin() reads only the plans, which nothing changes after start-up.
      if (accurate && !accurate_) accurate_ = live_->twin();
      auto& segmenter = accurate ? accurate_ : live_;
      PixelBuffer mask = segmenter->segment(frame, maskDetail(quality));
      if (mask.isNull()) return std::nullopt;
      return mask;
    } catch (const std::exception& e) {
      qWarning("Person segmentation failed: %s", e.what());
      return std::nullopt;
    }
  }

 private:
  std::mutex liveLock_;
  std::mutex accurateLock_;
  std::unique_ptr<SelfieSegmenter> live_;
  std::unique_ptr<SelfieSegmenter> accurate_;
};

// The widest face of the full-range detector (the earlier, better-scored one on a tie).
class ModelFaceDetector final : public FaceDetector {
 public:
  explicit ModelFaceDetector(std::unique_ptr<BlazeFaceDetector> detector) : detector_(std::move(detector)) {}

  std::optional<Rect> detect(const PixelBuffer& frame) override {
    std::lock_guard lock(lock_);
    try {
      std::optional<Rect> widest;
      for (const auto& face : detector_->detect(frame))
        if (!widest || face.box.width > widest->width) widest = face.box;
      return widest;
    } catch (const std::exception& e) {
      qWarning("Face detection failed: %s", e.what());
      throw;
    }
  }

 private:
  std::mutex lock_;
  std::unique_ptr<BlazeFaceDetector> detector_;
};

std::string modelPath(const char* file) { return (modelsFolder() + u'/' + QLatin1String(file)).toStdString(); }

}  // namespace

std::unique_ptr<PersonSegmenter> makePersonSegmenter() {
  try {
    // The live networks are built and tried here, so a damaged file is refused
    // now, not on the first camera frame.
    return std::make_unique<ModelSegmenter>(TfliteReader::readFile(modelPath(modelFile::selfieLandscape)),
                                            TfliteReader::readFile(modelPath(modelFile::selfieGeneral)));
  } catch (const std::exception& e) {
    qWarning("Background effects unavailable: %s", e.what());
    return nullptr;
  }
}

std::unique_ptr<FaceDetector> makeFaceDetector() {
  try {
    return std::make_unique<ModelFaceDetector>(BlazeFaceDetector::load(modelsFolder()));
  } catch (const std::exception& e) {
    qWarning("Face tracking unavailable: %s", e.what());
    return nullptr;
  }
}

}  // namespace qv
