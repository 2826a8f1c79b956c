#pragma once
// The rows of the editor's take list in a shot of the window: the middle of
// each row's thumbnail placeholder (its gradient runs from 0x22344A to
// 0x2A2D52), top to bottom, found down the thumbnails' column `column`.
#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

namespace qv::test {

inline std::vector<QPoint> takeRowsIn(const QImage& shot, const QRect& column) {
  const int x = column.left() + 20;
  std::vector<QPoint> rows;
  int run = 0;
  for (int y = column.top(); y <= column.bottom() + 1; ++y) {
    const QRgb p = y <= column.bottom() ? shot.pixel(x, y) : 0;
    const bool thumb = y <= column.bottom() && qRed(p) >= 0x1c && qRed(p) <= 0x30 && qGreen(p) >= 0x28 &&
                       qGreen(p) <= 0x3a && qBlue(p) >= 0x44 && qBlue(p) <= 0x58;
    if (thumb) {
      ++run;
    } else {
      if (run >= 24) rows.push_back(QPoint(column.left() + 32, y - run / 2));
      run = 0;
    }
  }
  return rows;
}

}  // namespace qv::test
