#pragma once
// A small spinning progress indicator: a ring of fading spokes that turns while
// the widget is visible and stops when it is hidden.
//
// Thread: main.

#include <QWidget>

class QTimer;

namespace qv {

class BusySpinner : public QWidget {
 public:
  explicit BusySpinner(QWidget* parent = nullptr);

  bool isSpinning() const;
  QSize sizeHint() const override { return {16, 16}; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* timer_;
  int step_ = 0;
};

}  // namespace qv
