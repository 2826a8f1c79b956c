#pragma once
// The Camera, Screen, Pointer and Presenter forms over a real engine that is not
// started: commits counted on its document, frames fed to its capture callbacks as
// the sources would, and the program composed by its render tick.

#include "StudioTestEngine.h"
#include "imaging/PixelBuffer.h"
#include "outputs/PreviewOutput.h"

#include <QSignalSpy>
#include <QWidget>

#include <atomic>
#include <memory>

namespace qv::test {

class InspectorFormsTest : public StudioEngineTest {
 protected:
  StageDocument& document() { return engine().document(); }
  void edit(const std::function<void(StudioSettings&)>& change) { document().edit(QStringLiteral("test"), change); }
  std::unique_ptr<QSignalSpy> countCommits() {
    return std::make_unique<QSignalSpy>(&document(), &StageDocument::changed);
  }

  // The engine on a clock the test moves, so transitions end when it says.
  StudioEngine& clockedEngine() {
    if (!engine_) {
      StudioEngine::Dependencies d = quietDependencies();
      d.access = &access_;
      d.extensionManager = camera_.manager();
      d.clock = [this] { return nanos_.load(); };
      engine_ = std::make_unique<StudioEngine>(std::move(d));
    }
    return *engine_;
  }
  void advance(double seconds) { nanos_ += int64_t(seconds * 1e9); }

  // One composed frame from the given screen and camera pictures (null: none).
  PixelBuffer compose(const PixelBuffer& screen, const PixelBuffer& camera) {
    advance(1.0 / 30);
    if (!screen.isNull()) engine().capture().screenFrameArrived(screen, nanos_.load());
    if (!camera.isNull()) engine().capture().cameraFrameArrived({}, camera);
    engine().renderTick();
    return engine().previewOutput().latestFrame().frame;
  }

  std::atomic<int64_t> nanos_{100'000'000'000};
};

// An opaque picture of one colour, 0xRRGGBB, with an optional square mark of
// another colour in its top-left corner (a quarter of its height).
PixelBuffer picture(int width, int height, uint32_t colour, std::optional<uint32_t> mark = std::nullopt);

struct Pixel {
  int r = 0, g = 0, b = 0;
  int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};
Pixel programPixel(const PixelBuffer& frame, int x, int y);

// The children of `parent` of a widget type without its own meta-object,
// optionally by accessible name.
template <typename T>
std::vector<T*> widgetsOf(QWidget* parent, const QString& name = {}) {
  std::vector<T*> found;
  for (QWidget* child : parent->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(child); t && (name.isEmpty() || child->accessibleName() == name)) found.push_back(t);
  return found;
}
template <typename T>
T* widgetOf(QWidget* parent, const QString& name = {}) {
  const std::vector<T*> found = widgetsOf<T>(parent, name);
  return found.empty() ? nullptr : found.front();
}

}  // namespace qv::test
