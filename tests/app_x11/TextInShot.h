#pragma once
// Reading a text in a shot of the window: the ink of a line, and how well it
// matches a text drawn here in the window's own font.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <vector>
#include <cstdlib>

namespace qv::textinshot {

inline int difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The box of the ink inside `area`: pixels far from the colour at its top-left corner.
inline QRect inkBox(const QImage& shot, const QRect& area) {
  const QRect r = area.intersected(shot.rect());
  const QRgb paper = shot.pixel(r.topLeft());
  QRect box;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (difference(shot.pixel(x, y), paper) >= 60) box |= QRect(x, y, 1, 1);
  return box;
}

// The ink boxes of the text lines inside `area`, top first: rows with ink, cut
// where a row has none.
inline std::vector<QRect> textLines(const QImage& shot, const QRect& area) {
  std::vector<QRect> lines;
  QRect line;
  const QRgb paper = shot.pixel(area.topLeft());
  for (int y = area.top(); y <= area.bottom() + 1; ++y) {
    QRect row;
    if (y <= area.bottom())
      for (int x = area.left(); x <= area.right(); ++x)
        if (difference(shot.pixel(x, y), paper) >= 60) row |= QRect(x, y, 1, 1);
    if (!row.isEmpty()) {
      line |= row;
    } else if (!line.isEmpty()) {
      lines.push_back(line);
      line = {};
    }
  }
  return lines;
}

// How well the ink in `box` of the shot matches `text` drawn in `font`: the
// share of inked pixels the two have in common, at the best offset of a few
// pixels. Ink is a third of the way from the paper to the text's own colour
// (its strongest pixel), in the shot and in the drawing alike.
inline double textMatch(const QImage& shot, const QRect& box, const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QImage drawn(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
  }
  const auto drawnInk = [&](int x, int y) { return qAlpha(drawn.pixel(x, y)) > 85; };
  QRect mine;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawnInk(x, y)) mine |= QRect(x, y, 1, 1);
  if (box.isEmpty() || mine.isEmpty() || std::abs(box.width() - mine.width()) > 4) return 0;
  const QRgb paper = shot.pixel(box.topLeft() - QPoint(2, 2));
  int strongest = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      strongest = std::max(strongest, difference(shot.pixel(x, y), paper));
  double best = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      int both = 0, either = 0;
      for (int y = 0; y < mine.height(); ++y)
        for (int x = 0; x < mine.width(); ++x) {
          const bool ours = drawnInk(mine.left() + x, mine.top() + y);
          const QPoint at(box.left() + x + dx, box.top() + y + dy);
          const bool theirs = shot.rect().contains(at) && difference(shot.pixel(at), paper) * 3 > strongest;
          both += ours && theirs;
          either += ours || theirs;
        }
      best = std::max(best, either ? double(both) / either : 0.0);
    }
  return best;
}

// How well the right end of the line's ink reads `text` in `font`.
inline double endReads(const QImage& shot, const QRect& line, const QString& text, const QFont& font) {
  const int width = QFontMetrics(font).horizontalAdvance(text);
  const QRect end = inkBox(shot, QRect(line.right() - width - 1, line.top() - 2, width + 3, line.height() + 4));
  return textMatch(shot, end, text, font);
}

// The best reading of `text` at the end of a text line inside `area`.
inline double bestEndReading(const QImage& shot, const QRect& area, const QString& text, const QFont& font) {
  double best = 0;
  for (const QRect& line : textLines(shot, area)) best = std::max(best, endReads(shot, line, text, font));
  return best;
}

// The best reading of `text` starting at any run of ink inside `band`: a row
// of the shot through one line of text, whose top row is paper (a column
// inked is one that differs from its own top, so frames and fills around the
// text don't count).
inline double bestStartReading(const QImage& shot, const QRect& band, const QString& text, const QFont& font) {
  const QRect r = band.intersected(shot.rect());
  if (r.isEmpty()) return 0;
  const auto inked = [&](int x) {
    for (int y = r.top() + 1; y <= r.bottom(); ++y)
      if (difference(shot.pixel(x, y), shot.pixel(x, r.top())) >= 60) return true;
    return false;
  };
  const int width = QFontMetrics(font).horizontalAdvance(text);
  double best = 0;
  for (int x = r.left() + 1; x <= r.right(); ++x)
    if (inked(x) && !inked(x - 1))
      best = std::max(best, textMatch(shot, inkBox(shot, QRect(x - 1, r.top(), width + 3, r.height())), text, font));
  return best;
}

}  // namespace qv::textinshot
