/*
 * Adds mouse and keyboard behaviour to a coloured label, with both input paths ending in
 * openOnDesktop.
 */
#include "app/controls/SiteLink.h"

#include "app/controls/DesktopOpen.h"
#include "app/controls/Palette.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace qv {

SiteLink::SiteLink(const QString& text, QUrl url, QWidget* parent, ControlFont font)
    : ToneLabel(Palette::accentText, font, parent), url_(std::move(url)) {
  setText(text);
  setCursor(Qt::PointingHandCursor);
  // Reached by Tab and not by a click, so clicking the link doesn't take the focus from another
  // control.
  setFocusPolicy(Qt::TabFocus);
}

// Taking the press is what brings the release here (a label lets presses pass).
void SiteLink::mousePressEvent(QMouseEvent* event) { event->setAccepted(event->button() == Qt::LeftButton); }

// Opens on the release, so sliding off the label before letting go cancels it.
void SiteLink::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) openOnDesktop(url_, this);
}

void SiteLink::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return)
    openOnDesktop(url_, this);
  else
    ToneLabel::keyPressEvent(event);
}

}  // namespace qv
