#pragma once
// One project in the browser's grid: its poster (the thumbnail only) with the
// status badge, a length chip when the length is known and above zero, a
// shimmering activity bar while the service works on it and a chevron while
// the pointer is over it; under it the title and a line of facts. A click,
// Return or Space opens it, so assistive technology is told it is a button;
// its context menu offers Open and "Open in Drovik".
//
// Thread: main.

#include "app/controls/AccessibleControl.h"
#include "reelyard/RYProject.h"
#include "reelyard/RYValues.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;

namespace qv {

class RYChip;
class RYPoster;
class RYShimmer;
class RYStatusBadge;

class RYProjectCard : public QWidget, public AccessibleControl {
 public:
  RYProjectCard(RYProject project, std::function<void()> onOpen, QWidget* parent = nullptr);
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

  const RYProject& project() const { return project_; }
  // The card's facts; redrawn at once.
  void setSummary(std::optional<RYSummary> summary);

  bool hovering() const { return hovering_; }
  RYPoster* poster() const { return poster_; }
  RYStatusBadge* badge() const { return badge_; }
  RYChip* chip() const { return chip_; }  // hidden without a positive length
  bool showsActivity() const;
  QLabel* titleLabel() const { return title_; }
  QLabel* subtitleLabel() const { return subtitle_; }
  // The menu's entries, in order.
  static QStringList menuTitles();
  void openInDrovik();

  // The height of a card `width` wide.
  static int heightFor(int width);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  class Overlay;
  void layoutPoster();
  void setHovering(bool hovering);

  RYProject project_;
  std::optional<RYSummary> summary_;
  std::function<void()> onOpen_;
  bool hovering_ = false;
  RYPoster* poster_;
  Overlay* overlay_;
  RYStatusBadge* badge_;
  RYChip* chip_;
  QLabel* title_;
  QLabel* subtitle_;
};

}  // namespace qv
