#pragma once
// The editor's picture: the newest frame handed to its sink, fitted over the
// whole widget on black as the studio's live preview draws (never stretched or
// cropped). The sink takes frames from any thread and asks for at most one
// repaint at a time; the paint draws straight from the frame's memory, so the
// main thread copies nothing and a resize waits for nobody.
//
// Thread: the widget on the main thread; FrameSink::present from any thread.

#include "imaging/PixelBuffer.h"

#include <QWidget>

#include <memory>

namespace qv {

class PlayerSurface : public QWidget {
  Q_OBJECT
 public:
  // Where frames go; outlives the widget safely (a frame then goes nowhere).
  class FrameSink {
   public:
    virtual ~FrameSink() = default;
    // Any thread: `frame` (BGRA, premultiplied) replaces the one shown. A null
    // frame shows black.
    virtual void present(PixelBuffer frame) = 0;
  };

  explicit PlayerSurface(QWidget* parent = nullptr);
  ~PlayerSurface() override;

  std::shared_ptr<FrameSink> sink() const;
  // The size in pixels of the frame drawn last (empty: none yet).
  QSize shownFrameSize() const { return shownFrameSize_; }
  // How many frames were drawn so far.
  int paintedFrames() const { return paintedFrames_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Link;
  void frameArrived();

  std::shared_ptr<Link> link_;
  QSize shownFrameSize_;
  int paintedFrames_ = 0;
};

}  // namespace qv
