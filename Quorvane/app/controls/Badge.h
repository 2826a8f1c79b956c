#pragma once
// A coloured status badge: an optional dot, then the translation of its text in small
// bold letters (not upper-cased here; callers pass texts such as "ON AIR"), on a
// rounded fill, 24 points high.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QWidget>

namespace qv {

class Badge : public QWidget {
 public:
  Badge(QString text, DynamicColor fill, DynamicColor ink, bool dot = true, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  DynamicColor fill_;
  DynamicColor ink_;
  bool dot_;
};

}  // namespace qv
