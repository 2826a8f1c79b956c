#pragma once
// A small spinning progress indicator: a ring of fading spokes that turns while
// the widget is visible and stops when it is hidden.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QWidget>

class QTimer;

namespace qv {

class BusySpinner : public QWidget {
 public:
  explicit BusySpinner(QWidget* parent = nullptr);

  bool isSpinning() const;
  // The spokes' colour; secondary text unless set.
  void setInk(DynamicColor ink);
  QSize sizeHint() const override { return {16, 16}; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* timer_;
  int step_ = 0;
  DynamicColor ink_;
};

}  // namespace qv
