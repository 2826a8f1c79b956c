#pragma once
// One platform of the go-live sheet's chooser: the brand badge, the name (semibold
// when chosen, a step smaller where it would not fit whole beside the mark) and a
// check mark when the platform can go live at once.
//
// Thread: main.

#include "app/controls/AccessibleControl.h"
#include "model/StreamPlatform.h"

#include <QAbstractButton>
#include <QIcon>

namespace qv {

// The platform's brand colour, 0xRRGGBB.
uint32_t brandHex(StreamPlatform platform);
// The platform's glyph, white, drawn on its brand colour (our own simple shapes).
QIcon brandGlyph(StreamPlatform platform);

class PlatformTile : public QAbstractButton, public AccessibleControl {
 public:
  explicit PlatformTile(StreamPlatform platform, QWidget* parent = nullptr);

  StreamPlatform platform() const { return platform_; }
  // Redraws with the chosen and ready marks; the hover help follows `ready`.
  void setMarks(bool selected, bool ready);
  bool isSelected() const { return selected_; }
  bool showsCheckMark() const { return ready_; }

  bool accessibleSelected() const override { return selected_; }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

  QSize sizeHint() const override { return {160, 42}; }
  QSize minimumSizeHint() const override { return {10, 42}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StreamPlatform platform_;
  bool selected_ = false;
  bool ready_ = false;
};

}  // namespace qv
