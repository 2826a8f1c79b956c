#pragma once
// The area picker: a borderless window over one screen in which the user drags out
// the rectangle of that display to send. At most one is open (`current`). Its result
// is in the display's points from its top-left corner, rounded outward to whole
// points, or none when cancelled. Main thread.
//
// X11 without a compositing manager can't show a translucent window, so the picker
// paints a still of the screen taken when it opens and dims that.

#include "platform/Geometry.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QScreen;
class QWidget;

namespace qv {

class AreaSelectView;

class AreaPicker {
 public:
  using Completion = std::function<void(std::optional<Rect>)>;

  // Opens at once on `screen`, cancelling a picker that is still open.
  static void open(QScreen* screen, std::optional<Rect> selection, double stageAspect, Completion completion);
  // The open picker, if any.
  static AreaPicker* current();
  // Closes the picker and calls its completion with the rectangle made integral.
  void finish(std::optional<Rect> area);

  AreaSelectView* view() const { return view_; }
  QWidget* window() const;

  ~AreaPicker();

 private:
  AreaPicker(QScreen* screen, std::optional<Rect> selection, double stageAspect, Completion completion);
  void takeKeyboardOnceShown();

  std::unique_ptr<QWidget> window_;
  AreaSelectView* view_ = nullptr;
  Completion completion_;
};

}  // namespace qv
