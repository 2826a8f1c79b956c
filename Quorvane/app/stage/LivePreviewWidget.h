#pragma once
// Shows the newest program frame of a PreviewOutput, fitted into the widget on
// black: black before the first frame, a frame of another shape letterboxed or
// pillarboxed, never stretched or cropped. The render queue only asks for a repaint (at most one request waits at a
// time); the main thread takes the frame when it paints and draws it straight
// from the frame's memory. The widget never waits for the render queue, so
// resizing or a busy main thread can't hold up a tick. The widget tells the
// output its size in device pixels, so an idle engine composes no more than is
// shown.
//
// Thread: main thread only. The repaint request posted by the render queue
// reaches the widget through the event loop.

#include <QWidget>

#include <cstdint>
#include <memory>

namespace qv {

class PreviewOutput;

class LivePreviewWidget : public QWidget {
  Q_OBJECT
 public:
  explicit LivePreviewWidget(QWidget* parent = nullptr);
  ~LivePreviewWidget() override;

  // Shows `output`'s frames from now on, in place of the view attached before:
  // this installs the output's frame callback, which stays in place until the
  // next attach and finds this widget gone safely once it is destroyed, and
  // tells the output the widget's size (again on every resize).
  void attach(PreviewOutput& output);

  // The sequence number of the frame drawn last (0: none yet).
  uint64_t shownSequence() const { return shownSequence_; }
  // Size in pixels of the frame drawn last (empty: none yet).
  QSize shownFrameSize() const { return shownFrameSize_; }

  // The largest rectangle of `frame`'s aspect inside `area`, centred.
  static QRect fittedRect(QSize frame, QRect area);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Link;
  void frameArrived();
  void tellViewSize();

  PreviewOutput* output_ = nullptr;
  std::shared_ptr<Link> link_;
  uint64_t shownSequence_ = 0;
  QSize shownFrameSize_;
};

}  // namespace qv
