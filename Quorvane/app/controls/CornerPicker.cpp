/*
 * Places four dot buttons over a painted field and links them to one bound corner. No dot
 * remembers whether it is chosen: it asks the binding when it paints or when its accessible state
 * is read. A click writes the corner first and repaints afterwards, so the old and the new choice
 * both show the new value.
 */
#include "app/controls/CornerPicker.h"

#include "app/controls/AccessibleControl.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

// dots_ is filled in this order, and dot() relies on the shared index to find a corner's button.
constexpr std::array<CameraCorner, 4> corners{CameraCorner::bottomLeft, CameraCorner::bottomRight,
                                              CameraCorner::topLeft, CameraCorner::topRight};
constexpr int dotSide = 10;
constexpr int dotSpace = 4;
constexpr int target = dotSide + 2 * dotSpace;
// Two 18-point squares don't fit one above the other in the field's 32 inner
// points; the dots' click areas share the height instead of overlapping.
constexpr int targetHeight = (CornerPicker::fieldHeight - 2) / 2;
constexpr DynamicColor idleDot{0xD3D8E1, 1, 0x2A303B, 1};

// One corner's button: its click area is larger than the circle it draws, and painting and
// accessibility take the chosen state from the same callback.
class CornerDot : public QAbstractButton, public AccessibleControl {
 public:
  CornerDot(std::function<bool()> chosen, QWidget* parent) : QAbstractButton(parent), chosen_(std::move(chosen)) {
    installAccessibility();
    setFixedSize(target, targetHeight);
    setCursor(Qt::PointingHandCursor);
  }
  bool accessibleSelected() const override { return chosen_(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush((chosen_() ? Palette::accent : idleDot).resolve(*this));
    // In the 18 by 16 area the 10-point circle starts 4 across and 3 down.
    painter.drawEllipse(QRectF(dotSpace, (height() - dotSide) / 2.0, dotSide, dotSide));
  }

 private:
  std::function<bool()> chosen_;
};

}  // namespace

QString CornerPicker::label(CameraCorner corner) {
  switch (corner) {
    case CameraCorner::bottomLeft: return QStringLiteral("Bottom left");
    case CameraCorner::bottomRight: return QStringLiteral("Bottom right");
    case CameraCorner::topLeft: return QStringLiteral("Top left");
    case CameraCorner::topRight: return QStringLiteral("Top right");
  }
  return {};
}

CornerPicker::CornerPicker(Binding<CameraCorner> selection, QWidget* parent)
    : QWidget(parent), selection_(std::move(selection)) {
  setFixedSize(fieldWidth, fieldHeight);
  for (size_t i = 0; i < corners.size(); ++i) {
    const CameraCorner corner = corners[i];
    // The callback may hold the picker's pointer because the picker, as parent, owns the dot.
    auto* dot = new CornerDot([this, corner] { return selection_.get() == corner; }, this);
    const bool right = corner == CameraCorner::bottomRight || corner == CameraCorner::topRight;
    const bool bottom = corner == CameraCorner::bottomLeft || corner == CameraCorner::bottomRight;
    // One point stays free for the field's line. Right dots start at 54 - 1 - 18 = 35 and bottom
    // ones at 34 - 1 - 16 = 17, just where the top ones (1 + 16) end.
    dot->move(right ? fieldWidth - 1 - target : 1, bottom ? fieldHeight - 1 - targetHeight : 1);
    dot->setAccessibleName(localized(label(corner)));
    dot->setToolTip(localized(localizedFormat(QStringLiteral("Snap the camera bubble to the %1$@ corner"),
                                              {label(corner).toLower()})));
    connect(dot, &QAbstractButton::clicked, this, [this, corner] {
      selection_.set(corner);
      update();
      // The previously chosen dot must lose its accent too, so all the dots repaint, not just the
      // clicked one.
      for (QAbstractButton* d : dots_) d->update();
    });
    dots_[i] = dot;
  }
}

QAbstractButton* CornerPicker::dot(CameraCorner corner) const {
  for (size_t i = 0; i < corners.size(); ++i)
    if (corners[i] == corner) return dots_[i];
  return nullptr;
}

void CornerPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF field = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setBrush(Palette::sunken.resolve(*this));
  painter.setPen(QPen(Palette::line.resolve(*this), 1));
  painter.drawRoundedRect(field, 5, 5);
}

}  // namespace qv
