#pragma once
// The clickable card behind each output of the dock: a 40-point knob picture at the
// leading edge, the title with a short state word, a one-line detail and the keyboard
// hint at the trailing edge; a right-to-left window mirrors them. While the output is
// on the card is tinted and bordered in the output's accent; a disabled card is dimmed
// to half and ignores clicks. The whole 60-point card is the click target.
//
// Thread: main; `action` runs on the main thread, from the click.

#include "app/controls/AccessibleControl.h"
#include "app/controls/DynamicColor.h"

#include <QAbstractButton>

#include <functional>

namespace qv {

class OutputCard : public QAbstractButton, public AccessibleControl {
 public:
  // What the card shows; the dock hands a new one whenever its engine state changes.
  struct Content {
    QString title;     // as shown, in the interface language
    QString state;     // as shown: translated, or the elapsed time
    QString detail;    // key
    QString shortcut;  // e.g. "Ctrl+Shift+R"
    bool active = false;
    DynamicColor accent;
    DynamicColor accentSoft;
    bool disabled = false;
  };

  // The card takes `knob` as its child and frames it to 40 × 40.
  OutputCard(Content content, std::function<void()> action, QWidget* knob, QWidget* parent = nullptr);

  void setContent(Content content);
  const Content& content() const { return content_; }
  QWidget* knob() const { return knob_; }

  // The detail as drawn: one line, set smaller or else cut to the card's room.
  QString shownDetail() const;
  QFont shownDetailFont() const;

  bool accessibleSelected() const override { return content_.active; }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where the keyboard hint's run starts, its left edge.
  double shortcutLeft() const;
  QString detailLine() const;  // the detail in the interface language, on one line
  double detailRoom() const;
  void placeKnob();
  void applyEnabled();

  Content content_;
  std::function<void()> action_;
  QWidget* knob_;
};

}  // namespace qv
