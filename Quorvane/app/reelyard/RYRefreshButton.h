#pragma once
// The reload button of a screen: a fixed 16 × 16 box holding the reload
// symbol, or a spinner while its owner loads (then the button is disabled, so
// neither a click nor Ctrl+R does anything). It doesn't move when loading
// starts or ends.
//
// Thread: main.

#include <QPushButton>

namespace qv {

class BusySpinner;

class RYRefreshButton : public QPushButton {
 public:
  explicit RYRefreshButton(QWidget* parent = nullptr);

  void setLoading(bool loading);
  bool isLoading() const { return loading_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void placeSpinner();
  void resizeEvent(QResizeEvent* event) override;

  BusySpinner* spinner_;
  bool loading_ = false;
};

}  // namespace qv
