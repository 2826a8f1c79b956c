#pragma once
// The posting sheet's picture of the video: a 128 × 72 rounded well that shows
// the frame at one second, fitted inside with its shape kept, or stays an
// empty well when there is no frame.
//
// Thread: main. load() decodes on a pool thread and shows the frame on the
// main thread, not at all once the well is gone.

#include <QImage>
#include <QWidget>

namespace qv {

class PostThumbnailWell : public QWidget {
 public:
  static constexpr int wellWidth = 128, wellHeight = 72, maximumSide = 400;
  static constexpr double frameTime = 1.0;

  explicit PostThumbnailWell(QWidget* parent = nullptr);

  // Starts decoding the frame of `path`; it shows when ready.
  void load(const QString& path);
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }
  bool isLoading() const { return loading_; }

  // The frame at `time`, upright, within maximumSide square; null on any
  // failure. Blocking; not on the main thread.
  static QImage frame(const QString& path, double time = frameTime);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  bool loading_ = false;
};

}  // namespace qv
