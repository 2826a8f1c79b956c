#pragma once
// The camera picker's live picture of the current camera: taken at once when
// it starts, then every 2 seconds while it runs, at a quarter of the frame's
// size in points, and stored in the previews under the current camera's id.
// Only a frame that the current camera delivered is taken: right after a
// switch the engine's newest frame may still be the old camera's, which must
// not become the new camera's picture.
//
// Thread: main; the frame is read under the engine's frame lock and
// converted after it is released.

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

namespace qv {

class CameraPreviews;
class LiveFrames;

class CameraLivePicture : public QObject {
 public:
  static constexpr int periodMs = 2000;

  // `currentCameraID` is asked afresh at every take.
  CameraLivePicture(LiveFrames& frames, CameraPreviews& previews,
                    std::function<std::optional<QString>()> currentCameraID, QObject* parent = nullptr);

  // Takes a picture now and every 2 s from now (again from now when running).
  void restart();
  void stop();
  bool isRunning() const;
  // One take: true when a picture was stored.
  bool take();

  // The newest picture taken (null before the first). Main thread.
  const QImage& live() const { return live_; }
  // Shows a stored picture until the next take replaces it (after a choice).
  void setLive(const QImage& image) { live_ = image; }

  // Runs after each stored picture. Main thread.
  std::function<void()> onPicture;

 private:
  LiveFrames& frames_;
  CameraPreviews& previews_;
  std::function<std::optional<QString>()> currentCameraID_;
  QTimer* timer_;
  QImage live_;
};

}  // namespace qv
