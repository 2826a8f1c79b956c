#pragma once
// One still frame of a take movie for a share of its length, over a blue
// gradient until the frame is there. It asks the shared thumbnail store when it
// is first painted (so frames of cards scrolled out of sight are never made),
// again each time it comes back on screen and whenever the frame index
// changes, so a frame that could not be made is tried again. A frame that
// arrives for an index no longer current is not shown, and the last frame
// shown stays meanwhile.
//
// Thread: main; the store's completions come back on the main thread.

#include <QImage>
#include <QWidget>

namespace qv {

class ThumbnailImage : public QWidget {
 public:
  ThumbnailImage(QString moviePath, double duration, QWidget* parent = nullptr);

  void setFraction(double fraction);
  double fraction() const { return fraction_; }
  int frameIndex() const;
  // The frame shown; null while the placeholder shows.
  const QImage& image() const { return image_; }
  const QString& moviePath() const { return path_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void load();

  QString path_;
  double duration_ = 0;
  double fraction_ = 0.08;
  bool loaded_ = false;
  QImage image_;
};

}  // namespace qv
