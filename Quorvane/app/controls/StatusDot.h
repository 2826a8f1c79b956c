#pragma once
// A filled circle in one of the palette's colours that says how a connection
// stands (blue: fine, red: failing). Its colour is resolved at each paint, so it
// follows the appearance.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QWidget>

namespace qv {

class StatusDot : public QWidget {
 public:
  explicit StatusDot(int diameter, QWidget* parent = nullptr);
  void setTone(DynamicColor tone);
  DynamicColor tone() const { return tone_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DynamicColor tone_;
};

}  // namespace qv
