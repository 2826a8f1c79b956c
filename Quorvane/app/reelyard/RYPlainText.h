#pragma once
// Texts that come from the service or from disk (names, briefs, error
// sentences) are shown exactly as written. A QLabel left in AutoText renders
// anything that looks like markup as rich text, and loads the images it names,
// file: ones too; a tooltip does the same. These keep such texts plain.
//
// Thread: main.

#include <QLabel>
#include <QString>

namespace qv {

// The label, set to show its text as plain text.
template <typename Label> Label* verbatim(Label* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A tooltip that shows `text` as written.
inline QString verbatimToolTip(const QString& text) {
  if (text.isEmpty()) return text;
  return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace qv
