#pragma once
// One tile of the backdrop picker: a picture (a gradient, a wallpaper's thumbnail
// filling the tile at its own shape) or a symbol on the field colour, in a rounded
// frame at 1.4 : 1, ringed in the accent while it is the choice in effect.
//
// Thread: main.

#include "app/controls/AccessibleControl.h"

#include <QAbstractButton>
#include <QImage>

#include <functional>

namespace qv {

class BackdropSwatch : public QAbstractButton, public AccessibleControl {
 public:
  // `picture` null: the field colour with `symbol` (when given) in the middle.
  BackdropSwatch(QImage picture, QString symbol, std::function<bool()> selected, QWidget* parent = nullptr);

  bool isSelected() const { return selected_(); }
  const QImage& picture() const { return picture_; }
  // A spinner instead of the symbol (a capture running).
  void setBusy(bool busy);

  bool accessibleSelected() const override { return selected_(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override { return {48, heightForWidth(48)}; }
  QSize minimumSizeHint() const override { return {14, 14}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QString symbol_;
  std::function<bool()> selected_;
  bool busy_ = false;
};

// A preset colour's dot: 20 points with a ring while it is the plain colour in effect.
class ColorDot : public QAbstractButton, public AccessibleControl {
 public:
  ColorDot(uint32_t hex, std::function<bool()> selected, QWidget* parent = nullptr);
  uint32_t hex() const { return hex_; }
  bool isSelected() const { return selected_(); }
  bool accessibleSelected() const override { return selected_(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
  QSize sizeHint() const override { return {28, 28}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  uint32_t hex_;
  std::function<bool()> selected_;
};

}  // namespace qv
