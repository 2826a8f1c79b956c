#pragma once
// A rounded button of the timeline's tool row: a symbol and a title on the
// surface colour, outlined in the line colour. It never takes the keyboard
// focus, so a click on it leaves the keys with the timeline.
//
// Thread: main.

#include <QAbstractButton>

#include <functional>

namespace qv {

class ToolChip : public QAbstractButton {
  Q_OBJECT
 public:
  static constexpr int chipHeight = 32;
  static constexpr int padding = 10;
  static constexpr int iconSide = 14;

  // `title` and `help` are localisation keys; `action` runs on a click (main thread).
  ToolChip(const QString& title, const QString& icon, const QString& help, std::function<void()> action,
           QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString symbol_;
};

}  // namespace qv
