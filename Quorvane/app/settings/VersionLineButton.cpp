/*
 * Draws one or two lines of text from a copy of the build's version line. refresh() replaces that
 * copy, and sizing, painting and the copy menu read it afterwards. The size hint and the painting
 * must keep using the same fonts, gap and inset, or the text no longer fits the button.
 */
#include "app/settings/VersionLineButton.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>

namespace qv {
namespace {

const ControlFont versionFont{10.5, QFont::Normal, true};
const ControlFont commitFont{10, QFont::Normal, true};
constexpr int lineGap = 2;
constexpr int inset = 8;

}  // namespace

VersionLineButton::VersionLineButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  refresh();
}

void VersionLineButton::refresh() {
  line_ = versionLine();
  setText(line_.version);
  // The button's text holds the version alone, so the accessible name adds the commit.
  setAccessibleName(line_.commit ? line_.version + QLatin1Char('\n') + *line_.commit : line_.version);
  setToolTip(line_.help);
  // A commit that comes or goes changes the size hint, so the layout must ask again; a repaint
  // alone would keep the old height.
  updateGeometry();
  update();
}

QSize VersionLineButton::sizeHint() const {
  const QFontMetrics first(versionFont.font());
  int height = first.height();
  int width = first.horizontalAdvance(line_.version);
  if (line_.commit) {
    const QFontMetrics second(commitFont.font());
    height += lineGap + second.height();
    width = std::max(width, second.horizontalAdvance(*line_.commit));
  }
  return {width + 2 * inset, height};
}

void VersionLineButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Palette::textSecondary.resolve(*this));
  painter.setFont(versionFont.font());
  const int firstHeight = painter.fontMetrics().height();
  painter.drawText(QRect(inset, 0, width() - 2 * inset, firstHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   line_.version);
  if (!line_.commit) return;
  // The same ink as the version, only smaller: dimmed to 80 % it read 3.98:1
  // on the light sidebar.
  painter.setFont(commitFont.font());
  // With line heights of 14 and 13, the commit starts at 16 and ends at 29, the height sizeHint()
  // returns.
  painter.drawText(QRect(inset, firstHeight + lineGap, width() - 2 * inset, painter.fontMetrics().height()),
                   Qt::AlignLeft | Qt::AlignVCenter, *line_.commit);
}

void VersionLineButton::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const QString lines = line_.commit ? line_.version + QLatin1Char('\n') + *line_.commit : line_.version;
  // The lines are captured by value, so a refresh while the menu is open doesn't alter what gets
  // copied.
  menu.addAction(localized(QStringLiteral("Copy")), [lines] { QApplication::clipboard()->setText(lines); });
  menu.exec(event->globalPos());
}

}  // namespace qv
