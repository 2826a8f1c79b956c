#pragma once
// One line of text in a palette tone that, when too long for its width, is cut
// with an ellipsis where the caller says (the middle keeps a file's start and
// its extension both in view). Its width comes from the layout, not the text.
//
// Thread: main.

#include "app/controls/ToneLabel.h"

namespace qv {

class ElidedLabel : public ToneLabel {
 public:
  ElidedLabel(DynamicColor tone, ControlFont font, Qt::TextElideMode mode, QWidget* parent = nullptr);

  // The text as drawn in the current width.
  QString shownText() const;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::TextElideMode mode_;
};

}  // namespace qv
