/*
 * Breaks the script into positioned lines once, then paints the visible ones at a given scroll
 * offset. layOut must run before paint, which draws nothing without a layout; scrolling and
 * mirroring touch only the painter, so they need no new layout. Line positions are relative to the
 * script's top, and paint moves them to the reading line.
 */
#include "presenter/TeleprompterPage.h"

#include "platform/Localization.h"

#include <QFont>
#include <QPainter>
#include <QTextLine>

#include <algorithm>

namespace qv {

QString TeleprompterPage::shownText(const QString& script) {
  if (!script.isEmpty()) return localizedName(script);
  return localized(QStringLiteral("Add your script in the inspector (Presenter → Teleprompter). It scrolls here while "
                                  "you talk, right under the camera."));
}

void TeleprompterPage::layOut(const QString& text, double fontSize, double width) {
  // Exact comparison is enough here: callers repeating the same values on each repaint skip the
  // costly line breaking.
  if (layout_ && text == text_ && fontSize == fontSize_ && width == width_) return;
  text_ = text;
  fontSize_ = fontSize;
  width_ = width;
  ++layouts_;
  QFont font;
  // Rounds to the nearest pixel, 23.5 to 24 for example, and stays at 1 or more because Qt refuses
  // a pixel size of zero or less.
  font.setPixelSize(std::max(1, int(fontSize + 0.5)));
  font.setWeight(QFont::Medium);
  // A layout of one paragraph breaks only at line separators: each line break
  // of the script (its numbered blocks, blank lines) becomes one.
  QString lines = text;
  // The Windows pair is reduced first, so it gives one separator and leaves no stray carriage
  // return in the line.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QChar::LineSeparator);
  layout_ = std::make_unique<QTextLayout>(lines, font);
  QTextOption option(Qt::AlignLeading);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout_->setTextOption(option);
  // A width of 400 leaves a column of 352; a window narrower than its padding still gets 1, so the
  // width never turns negative.
  const double column = std::max(1.0, width - 2 * sidePadding);
  const double spacing = fontSize * 0.35;
  double y = 0;
  layout_->beginLayout();
  for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
    line.setLineWidth(column);
    line.setPosition(QPointF(0, y));
    y += line.height() + spacing;
  }
  layout_->endLayout();
  // The gap added after the last line isn't part of the text's height.
  height_ = std::max(0.0, y - spacing);
}

int TeleprompterPage::lineCount() const { return layout_ ? layout_->lineCount() : 0; }

int TeleprompterPage::paint(QPainter& painter, double width, double height, double offset, bool mirror) const {
  if (!layout_) return 0;
  painter.save();
  painter.setClipRect(QRectF(0, 0, width, height));
  if (mirror) {
    // Together the two steps send x to width - x, so the flipped text stays inside the clip; the
    // scale alone would put it left of the area.
    painter.translate(width, 0);
    painter.scale(-1, 1);
  }
  // At height 400 and offset 100 the first line starts at 140 - 100 = 40 from the top.
  const double top = height * readingLine - offset;
  painter.translate(sidePadding, top);
  painter.setPen(Qt::white);
  // Lines lie in order: find the first one reaching into the area, draw on
  // until one starts below it.
  const int count = layout_->lineCount();
  int first = 0, last = count;
  while (first < last) {
    const int mid = (first + last) / 2;
    const QTextLine line = layout_->lineAt(mid);
    if (top + line.y() + line.height() < 0) first = mid + 1;
    else last = mid;
  }
  int drawn = 0;
  for (int i = first; i < count; ++i) {
    const QTextLine line = layout_->lineAt(i);
    if (top + line.y() > height) break;
    // Zero is right here because each line already carries the position set in layOut.
    line.draw(&painter, QPointF(0, 0));
    ++drawn;
  }
  painter.restore();
  return drawn;
}

}  // namespace qv
