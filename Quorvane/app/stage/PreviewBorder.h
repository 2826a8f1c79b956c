#pragma once
// The rounded outline around the program picture, laid over its edge. Its colour
// says whether a take records or the virtual camera is on; a change can ease from
// the old colour to the new one. Lets every click through.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QWidget>

class QVariantAnimation;

namespace qv {

class PreviewBorder : public QWidget {
 public:
  static constexpr double lineWidth = 2;
  static constexpr double cornerRadius = 10;
  static constexpr int easeMs = 300;

  explicit PreviewBorder(QWidget* parent = nullptr);

  // Outlines `picture` (parent coordinates): the widget covers it and the half of
  // the line outside it.
  void outline(const QRect& picture);
  // The colour to show; `eased` goes there over easeMs with an ease-out curve.
  void setColour(DynamicColor colour, bool eased);
  const DynamicColor& colour() const { return to_; }
  // The colour drawn now, mid-ease included.
  QColor shownColour() const;
  bool isEasing() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DynamicColor from_;
  DynamicColor to_;
  double progress_ = 1;
  QVariantAnimation* ease_;
};

}  // namespace qv
