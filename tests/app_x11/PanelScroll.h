#pragma once
// How far a scrolling panel moved between two shots of a window: the rows of
// `form` in the later shot found that many rows lower in the earlier one. The
// rows by the pointer, and the control it was over, may show a hover and are
// passed over.

#include <QImage>
#include <QRect>

#include <cstdlib>

namespace qv::test {

// The share of `form`'s rows in `after` found `by` rows lower in `before`.
inline double sameShare(const QImage& before, const QImage& after, const QRect& form, int pointerY, int by) {
  int same = 0, all = 0;
  for (int y = form.top(); y + by <= form.bottom(); y += 3) {
    if (std::abs(y - pointerY) < 40 || std::abs(y + by - pointerY) < 40) continue;
    for (int x = form.left(); x <= form.right(); x += 3, ++all) same += after.pixel(x, y) == before.pixel(x, y + by);
  }
  return all ? double(same) / all : 0.0;
}

// The rows the panel scrolled down by; 0 while it stands where it stood.
inline int scrolledBy(const QImage& before, const QImage& after, const QRect& form, int pointerY) {
  if (sameShare(before, after, form, pointerY, 0) > 0.97) return 0;
  for (int by = 20; by < form.height() / 2; ++by)
    if (sameShare(before, after, form, pointerY, by) > 0.97) return by;
  return 0;
}

}  // namespace qv::test
