#pragma once
// One line of text in a control font and a palette colour, painted so its colour
// follows the appearance on every paint. The text is shown as given (callers
// translate); too long a line is wrapped at a word into as many lines as allowed
// (one unless asked), and the last is elided at its end.
//
// Thread: main.

#include "app/controls/ControlFont.h"
#include "app/controls/DynamicColor.h"

#include <QStringList>
#include <QWidget>

#include <optional>

namespace qv {

class StageLabel : public QWidget {
 public:
  // No colour: the palette's text colour, as inherited from the window.
  StageLabel(ControlFont font, std::optional<DynamicColor> colour, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  void setColour(std::optional<DynamicColor> colour);
  void setMaximumLines(int lines);
  // The lines as drawn at the label's width now.
  QStringList shownLines() const;
  // The colour the text is drawn in now.
  QColor shownColour() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ControlFont font_;
  std::optional<DynamicColor> colour_;
  QString text_;
  int maximumLines_ = 1;
};

}  // namespace qv
