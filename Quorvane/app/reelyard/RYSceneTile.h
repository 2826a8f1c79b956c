#pragma once
// One card of the project screen's scene strip: a small poster of an entry
// with its number (or a film badge for the project's video), its length when
// it has one, a play mark while hovered or playing, and its title; a click
// selects it. Selected, it wears a 2.5-point accent outline and tells
// assistive technology so.
//
// Thread: main.

#include "app/controls/AccessibleControl.h"
#include "reelyard/RYEntry.h"

#include <QAbstractButton>

class QLabel;

namespace qv {

class RYChip;
class RYPoster;

class RYSceneTile : public QAbstractButton, public AccessibleControl {
 public:
  static constexpr int tileWidth = 188;
  static constexpr int posterHeight = 106;  // 16:9 of the width
  static constexpr double selectedOutline = 2.5;

  explicit RYSceneTile(QWidget* parent = nullptr);

  void setEntry(const RYEntry& entry);
  void setState(bool selected, bool playing);
  const RYEntry& entry() const { return entry_; }
  bool selected() const { return selected_; }
  bool hovering() const { return hovering_; }
  // What shows over the poster's centre: "speaker.wave.2.fill", "play.circle.fill" or nothing.
  QString playMark() const;
  QLabel* titleLabel() const { return title_; }
  // The poster's rectangle in the tile.
  QRect posterRect() const { return {0, 0, tileWidth, posterHeight}; }

  bool accessibleSelected() const override { return selected_; }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  class Overlay;
  void refresh();

  RYEntry entry_;
  bool selected_ = false;
  bool playing_ = false;
  bool hovering_ = false;
  RYPoster* poster_;
  Overlay* overlay_;
  RYChip* chip_;
  QLabel* title_;
};

}  // namespace qv
