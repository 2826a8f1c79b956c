#pragma once
// The teleprompter's script as it is drawn: laid out once per text, size and
// width, and drawn a scroll offset up from the reading line, only the lines
// that fall inside the area. The reading line and everything outside the
// script are the window's.
//
// Thread: main (fonts).

#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace qv {

class TeleprompterPage {
 public:
  static constexpr double readingLine = 0.35;  // of the area's height from its top
  static constexpr double sidePadding = 24;

  // The text shown: the script, or a hint where to write one when it is empty.
  static QString shownText(const QString& script);

  // Lays the text out in a column `width` − 2 × padding wide, unless the same
  // text, size and width were laid out last.
  void layOut(const QString& text, double fontSize, double width);
  // Draws the script in white into an area of `width` × `height` at the
  // painter's origin, its first line at the reading line less `offset`,
  // mirrored left to right when asked. The number of lines drawn.
  int paint(QPainter& painter, double width, double height, double offset, bool mirror) const;

  // How often the text was laid out, and its height (points).
  int layouts() const { return layouts_; }
  int lineCount() const;
  double textHeight() const { return height_; }

 private:
  std::unique_ptr<QTextLayout> layout_;
  QString text_;
  double fontSize_ = -1;
  double width_ = -1;
  double height_ = 0;
  int layouts_ = 0;
};

}  // namespace qv
