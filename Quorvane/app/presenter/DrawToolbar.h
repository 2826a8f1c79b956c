#pragma once
// The small bar floating 14 points below the top of the screen while drawing
// or pointing with the laser: what the mode is, how to leave it, Clear (when
// drawing) and Done. Above the drawing window, never taking the focus.
//
// Thread: main.

#include <QWidget>

#include <functional>

class QPushButton;

namespace qv {

class DrawToolbar : public QWidget {
 public:
  static constexpr int belowTop = 14;
  enum class Tool { pen, laser };

  DrawToolbar(Tool tool, bool fades, bool composited, std::function<void()> onClear, std::function<void()> onDone);

  // Centred on `screen`, 14 below its top.
  void placeOn(const QRect& screen);
  // Null for the laser, whose lines fade by themselves.
  QPushButton* clearButton() const { return clear_; }
  QPushButton* doneButton() const { return done_; }
  static QString hint(Tool tool, bool fades);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool composited_;
  QPushButton* clear_ = nullptr;
  QPushButton* done_ = nullptr;
};

}  // namespace qv
