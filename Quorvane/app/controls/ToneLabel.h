#pragma once
// A wrapping text label in one of the palette's colours and a control font. The
// colour is resolved again whenever the appearance changes.
//
// Thread: main.

#include "app/controls/ControlFont.h"
#include "app/controls/DynamicColor.h"

#include <QLabel>

namespace qv {

class ToneLabel : public QLabel {
 public:
  ToneLabel(DynamicColor tone, ControlFont font, QWidget* parent = nullptr);
  DynamicColor tone() const { return tone_; }
  void setTone(DynamicColor tone) {
    tone_ = tone;
    applyTone();
  }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void applyTone();
  void keepTrailingRoom();

  DynamicColor tone_;
  int trailingRoom_ = 0;  // added to the left margin for a wrapped right-to-left text
};

}  // namespace qv
