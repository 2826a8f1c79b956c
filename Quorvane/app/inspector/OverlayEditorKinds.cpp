// The kind sections of the overlay editor: the words of a text, the outline of a
// shape, the file of a picture or a video.
#include "app/inspector/OverlayEditor.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/Binding.h"
#include "app/controls/ElidedLabel.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/inspector/InspectorForm.h"
#include "app/stage/SmallButton.h"
#include "model/StageDocument.h"
#include "inspector/ValueTexts.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Gives the untranslated label; the tooltip runs it through localized() before placing it in a
// sentence, so serif reads "Serif typeface" in English. "Rounded" is also the label of a shape
// below, and only this one carries the "font" mark.
QString fontLabel(const OverlayFont& f) {
  switch (f) {
    case OverlayFont::standard: return QStringLiteral(QV_TEXT("Sans"));
    case OverlayFont::rounded: return QStringLiteral(QV_TEXT_AS("font", "Rounded"));
    case OverlayFont::serif: return QStringLiteral(QV_TEXT("Serif"));
    case OverlayFont::mono: return QStringLiteral(QV_TEXT("Mono"));
  }
  // The switch has no default case, so a compiler can warn when a new typeface is left out; a
  // value outside the four gets an empty label.
  return {};
}

QString shapeLabel(const OverlayShape& s) {
  switch (s) {
    case OverlayShape::rectangle: return QStringLiteral(QV_TEXT("Square"));
    case OverlayShape::rounded: return QStringLiteral(QV_TEXT("Rounded"));
    case OverlayShape::ellipse: return QStringLiteral(QV_TEXT("Ellipse"));
  }
  return {};
}

// Lays a borderless row into box, which then owns the layout; box must not have one already, as Qt
// refuses a second.
QHBoxLayout* bareLine(QWidget* box) {
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  return line;
}

}  // namespace

// The bindings from field() hold a member pointer, not a value: they look up current() on each
// read and send each write through edit(), so they follow the document after it changes.
void OverlayEditor::addTextSection(QVBoxLayout* column) {
  text_ = new QPlainTextEdit;
  text_->setFixedHeight(54);
  text_->setFont(ControlFont{12}.font());
  text_->setFrameShape(QFrame::NoFrame);
  text_->document()->setDocumentMargin(4);
  text_->setAccessibleName(localized(QStringLiteral("Overlay text")));
  text_->setToolTip(localized(QStringLiteral("The words shown on stage. Press Return for a new line.")));
  keepTones(*text_, {{QPalette::Base, Palette::sunken}});
  // Every keystroke is one commit; the field keeps its focus and cursor.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    const QString words = text_->toPlainText();
    // textChanged also fires when code sets the text, so only a real difference from the document
    // is committed. Without the comparison, writing the document's own words into the field would
    // start another edit.
    if (words != current().text) edit([words](StageOverlay& o) { o.text = words; });
  });
  keep(QStringLiteral("Text"), text_);
  column->addWidget(text_);

  auto* typeface = new Segmented<OverlayFont>(
      {OverlayFont::standard, OverlayFont::rounded, OverlayFont::serif, OverlayFont::mono}, field(&StageOverlay::font),
      fontLabel, false, 24,
      [](const OverlayFont& f) { return localizedFormat(QStringLiteral("%1$@ typeface"), {localized(fontLabel(f))}); });
  keep(QStringLiteral(QV_TEXT("Typeface")), typeface);
  column->addWidget(typeface);
  // The row is kept first and fetched back from rows_ by the same title. The titles must match
  // letter for letter, since operator[] on a map adds a null pointer for an unknown key, and that
  // would go to the layout.
  keep(QStringLiteral(QV_TEXT("Text size")),
       new SliderRow(QStringLiteral(QV_TEXT("Text size")), field(&StageOverlay::fontSize), {0.015, 0.25}, thousandthsText,
                     QStringLiteral(QV_TEXT("Size of the letters. You can also drag the corner handle on the preview."))));
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Text size"))]);

  auto* boldLine = new QWidget;
  QHBoxLayout* line = bareLine(boldLine);
  auto* bold = new SwitchRow(QStringLiteral(QV_TEXT("Bold")), field(&StageOverlay::bold), QStringLiteral(QV_TEXT("Heavier letters")));
  keep(QStringLiteral(QV_TEXT("Bold")), bold);
  // The switch takes the spare width, which pushes the color well to the right end of the line.
  line->addWidget(bold, 1);
  line->addSpacing(12);
  line->addWidget(titledWell(QStringLiteral(QV_TEXT("Color")), QStringLiteral(QV_TEXT("Text color")), &StageOverlay::textHex));
  column->addWidget(boldLine);
  keep(QStringLiteral(QV_TEXT("Background box")),
       new SwitchRow(QStringLiteral(QV_TEXT("Background box")), field(&StageOverlay::textBackground),
                     QStringLiteral(QV_TEXT("Draw a rounded box behind the text so it reads on any background"))));
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Background box"))]);

  // Shown only while the box is on; their values stay stored while it is off.
  auto* box = new QWidget;
  auto* boxColumn = new QVBoxLayout(box);
  boxColumn->setContentsMargins(0, 0, 0, 0);
  boxColumn->setSpacing(10);
  auto* wellLine = new QWidget;
  QHBoxLayout* wl = bareLine(wellLine);
  // The box uses the same fillHex, fillOpacity and cornerRadius fields as a shape's fill and
  // corners, so a change to their meaning or range touches both sections.
  wl->addWidget(titledWell(QStringLiteral("Box color"), QStringLiteral("Color of the box behind the text"),
                           &StageOverlay::fillHex));
  wl->addStretch(1);
  boxColumn->addWidget(wellLine);
  keep(QStringLiteral(QV_TEXT("Box opacity")), new SliderRow(QStringLiteral(QV_TEXT("Box opacity")), field(&StageOverlay::fillOpacity),
                                                    {0, 1}, percentText, QStringLiteral("How solid the box is")));
  keep(QStringLiteral(QV_TEXT("Corners")), new SliderRow(QStringLiteral(QV_TEXT("Corners")), field(&StageOverlay::cornerRadius), {0, 0.5},
                                                percentText, QStringLiteral(QV_TEXT("Roundness of the box corners"))));
  boxColumn->addWidget(rows_[QStringLiteral(QV_TEXT("Box opacity"))]);
  boxColumn->addWidget(rows_[QStringLiteral(QV_TEXT("Corners"))]);
  // One key for the whole group: hiding this widget hides the color, opacity and corner rows
  // together, while the latter two are also kept under their own titles.
  keep(QStringLiteral("box rows"), box);
  column->addWidget(box);
}

void OverlayEditor::addShapeSection(QVBoxLayout* column) {
  auto* outline = new Segmented<OverlayShape>(
      {OverlayShape::rectangle, OverlayShape::rounded, OverlayShape::ellipse}, field(&StageOverlay::shape), shapeLabel,
      false, 24, [](const OverlayShape& s) {
        // The label is translated first and lowered afterwards, so the translation is looked up by
        // the capitalised word: "Square" becomes "square" and the English tooltip reads "Make it a
        // square shape".
        return localizedFormat(QStringLiteral("Make it a %1$@ shape"), {localized(shapeLabel(s)).toLower()});
      });
  keep(QStringLiteral(QV_TEXT("Shape")), outline);
  column->addWidget(outline);
  auto* wells = new QWidget;
  QHBoxLayout* line = bareLine(wells);
  line->addWidget(titledWell(QStringLiteral(QV_TEXT("Fill")), QStringLiteral(QV_TEXT("Fill color")), &StageOverlay::fillHex));
  line->addStretch(1);
  line->addWidget(titledWell(QStringLiteral(QV_TEXT("Outline")), QStringLiteral("Outline color"), &StageOverlay::strokeHex));
  column->addWidget(wells);
  keep(QStringLiteral(QV_TEXT("Fill opacity")),
       new SliderRow(QStringLiteral(QV_TEXT("Fill opacity")), field(&StageOverlay::fillOpacity), {0, 1}, percentText,
                     QStringLiteral(QV_TEXT("0% leaves only the outline \u2014 good for framing something on screen"))));
  // Kept under "Outline width" though the slider itself is titled "Outline", a title the color
  // well above has too; the loop below and other lookups in rows_ need the longer key.
  keep(QStringLiteral(QV_TEXT("Outline width")),
       new SliderRow(QStringLiteral(QV_TEXT("Outline")), field(&StageOverlay::strokeWidth), {0, 0.03}, thousandthsText,
                     QStringLiteral("Thickness of the outline; 0 = none")));
  keep(QStringLiteral(QV_TEXT("Corners")), new SliderRow(QStringLiteral(QV_TEXT("Corners")), field(&StageOverlay::cornerRadius), {0, 0.5},
                                                percentText, QStringLiteral(QV_TEXT("Roundness of the corners"))));
  for (const char* title : {QV_TEXT("Fill opacity"), QV_TEXT("Outline width"), QV_TEXT("Corners")}) column->addWidget(rows_[QString::fromUtf8(title)]);
}

// Shared by pictures and videos. It creates file_ without a text, so the name has to be filled in
// after the row is built, and a second call would leave file_ pointing at the later label only.
void OverlayEditor::addFileRow(QVBoxLayout* column) {
  auto* box = new QWidget;
  QHBoxLayout* line = bareLine(box);
  // Eliding in the middle keeps both ends of a long name, so the extension stays readable.
  file_ = new ElidedLabel(Palette::textSecondary, ControlFont{12}, Qt::ElideMiddle, box);
  QPushButton* replace = addButton(QStringLiteral(QV_TEXT("Replace\u2026")), QStringLiteral(QV_TEXT("Use a different file")), box);
  connect(replace, &QPushButton::clicked, this, [this] { replaceFile(); });
  line->addWidget(file_, 1);
  line->addWidget(replace);
  keep(QStringLiteral("file"), box);
  column->addWidget(box);
}

void OverlayEditor::addImageSection(QVBoxLayout* column) {
  addFileRow(column);
  // Writes the same loop field as a video's "Loop" switch, under another title and key.
  keep(QStringLiteral(QV_TEXT("Loop animation")),
       new SwitchRow(QStringLiteral(QV_TEXT("Loop animation")), field(&StageOverlay::loop),
                     QStringLiteral(QV_TEXT("Play the GIF over and over; off stops on the last frame"))));
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Loop animation"))]);
}

void OverlayEditor::addVideoSection(QVBoxLayout* column) {
  addFileRow(column);
  keep(QStringLiteral(QV_TEXT("Loop")), new SwitchRow(QStringLiteral(QV_TEXT("Loop")), field(&StageOverlay::loop),
                                             QStringLiteral(QV_TEXT("Start over when the video ends"))));
  keep(QStringLiteral(QV_TEXT("Mute")), new SwitchRow(QStringLiteral(QV_TEXT("Mute")), field(&StageOverlay::muted),
                                             QStringLiteral(QV_TEXT("Silence the video's sound"))));
  keep(QStringLiteral(QV_TEXT("Volume")), new SliderRow(QStringLiteral(QV_TEXT("Volume")), field(&StageOverlay::volume), {0, 1},
                                               percentText, QStringLiteral(QV_TEXT("How loud the video plays"))));
  for (const char* title : {QV_TEXT("Loop"), QV_TEXT("Mute"), QV_TEXT("Volume")}) column->addWidget(rows_[QString::fromUtf8(title)]);
  QPushButton* restart = addButton(QStringLiteral(QV_TEXT("Play from start")), QStringLiteral(QV_TEXT("Restart the video from the beginning")),
                                   nullptr);
  keepSymbolIcon(*restart, QStringLiteral("backward.end"), Palette::textPrimary, 14);
  // The click handler takes the id by value; it stays correct because an editor serves one overlay
  // for its whole life.
  const QUuid id = copy_.id;
  connect(restart, &QPushButton::clicked, this, [this, id] {
    // OverlayActions may come without this function, and calling an empty std::function throws, so
    // the click then does nothing.
    if (actions_.restartVideo) actions_.restartVideo(id);
  });
  // Left alignment keeps the button at its own width instead of stretching it over the column.
  column->addWidget(restart, 0, Qt::AlignLeft);
  column->addWidget(makeHint(QStringLiteral(
      QV_TEXT("Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or "
      "streams yet."))));
}

}  // namespace qv
