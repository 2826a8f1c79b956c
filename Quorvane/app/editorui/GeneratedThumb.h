#pragma once
// The small picture of one AI result in the editor's AI tab: the thumbnail
// ground with, once loaded, the picture (or a clip's first frame, upright)
// filling it, else the symbol "film" for a clip and "waveform" for anything
// else. The picture is decoded once, off the main thread, shrunk while
// decoding; a failed load keeps the symbol.
//
// Thread: main; decoding on the global pool, its result handed back to the
// main thread (dropped when the thumbnail is gone).

#include <QImage>
#include <QString>
#include <QWidget>

namespace qv {

class GeneratedThumb : public QWidget {
  Q_OBJECT
 public:
  static constexpr int thumbWidth = 52;
  static constexpr int thumbHeight = 32;

  explicit GeneratedThumb(QString path, QWidget* parent = nullptr);
  const QString& path() const { return path_; }
  // The loaded picture; null while loading or after a failure.
  const QImage& image() const { return image_; }
  // Whether the load ended (with a picture or not).
  bool isLoaded() const { return loaded_; }
  // The symbol shown while there is no picture.
  QString symbol() const;

  QSize sizeHint() const override { return {thumbWidth, thumbHeight}; }

 signals:
  // The load ended (with a picture or not).
  void loaded();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString path_;
  QImage image_;
  bool loaded_ = false;
};

}  // namespace qv
