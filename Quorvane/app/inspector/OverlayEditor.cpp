/*
 * Builds the editor for one overlay, with rows chosen by its kind, and keeps them in step with the
 * document. The overlay is found by its id at each read and write, so the copy taken at
 * construction serves as its identity and as a fallback once the document no longer has it. Rows
 * and buttons are stored in maps under their untranslated titles, which is how refresh() finds the
 * rows it shows or hides. Text fields need more care than the other controls, since a refresh can
 * arrive while the user is typing.
 */
#include "app/inspector/OverlayEditor.h"

#include "app/controls/Binding.h"
#include "app/controls/ColorWell.h"
#include "app/controls/ElidedLabel.h"
#include "app/controls/GlyphButton.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Palette.h"
#include "app/controls/PictureRefusalAlert.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/InspectorForm.h"
#include "app/inspector/OverlayFileChooser.h"
#include "app/stage/SmallButton.h"
#include "model/StageDocument.h"
#include "inspector/OverlayAdding.h"
#include "inspector/OverlayTexts.h"
#include "inspector/ValueTexts.h"
#include "media/MediaProbe.h"
#include "platform/Localization.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qv {

namespace {
constexpr DynamicColor closeTone = Palette::textTertiary;
}  // namespace

OverlayEditor::OverlayEditor(StageDocument& document, OverlayActions actions, StageOverlay overlay, std::shared_ptr<OverlayFileChooser> chooser,
                             std::shared_ptr<AnimatedImageCheck> animated, QWidget* parent)
    : QWidget(parent),
      document_(document),
      actions_(std::move(actions)),
      copy_(std::move(overlay)),
      chooser_(std::move(chooser)),
      animated_(std::move(animated)) {
  setObjectName(QStringLiteral("overlay editor"));
  auto* close = new GlyphButton(QStringLiteral("xmark"), closeTone, 10, QSize(18, 18));
  close->setToolTip(localized(QStringLiteral("Done editing")));
  close->setAccessibleName(localized(QStringLiteral("Done editing")));
  // Clears the selection in the document and nothing more; the editor does not remove itself here.
  connect(close, &QAbstractButton::clicked, this, [this] { document_.setSelectedOverlayID(std::nullopt); });
  // The stored open state follows the English title; the shown one is translated.
  section_ = new InspectorSection(overlayEditorTitle(copy_.kind), true, makeContent(), close, this);
  const OverlayKind kind = copy_.kind;
  // Captures the kind by value, so the title function does not depend on the editor object.
  section_->setShownTitle([kind] { return shownOverlayEditorTitle(kind); });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(section_);
  // Runs after makeContent(), so the fields get their stored text and the rows their first
  // visibility.
  refresh();
}

// Null when this kind of overlay has no such row; refresh() relies on that to name rows without
// checking the kind first.
QWidget* OverlayEditor::row(const QString& title) const {
  const auto found = rows_.find(title);
  return found == rows_.end() ? nullptr : found->second;
}

QPushButton* OverlayEditor::button(const QString& title) const {
  const auto found = buttons_.find(title);
  return found == buttons_.end() ? nullptr : found->second;
}

// Controls may still read the overlay after it was removed from the document. The copy gives them
// values to show instead of an empty optional.
StageOverlay OverlayEditor::current() const { return document_.overlay(copy_.id).value_or(copy_); }

void OverlayEditor::edit(const std::function<void(StageOverlay&)>& change) {
  document_.updateOverlay(copy_.id, change);
}

// Writes go through setOverlayColor rather than edit(), with the member pointer telling the
// document which of the overlay's colours to set.
Binding<uint32_t> OverlayEditor::colour(uint32_t StageOverlay::* member) {
  return {[this, member] { return current().*member; },
          [this, member](const uint32_t& hex) { document_.setOverlayColor(copy_.id, member, hex); }};
}

// Keeping a second widget under the same title replaces the first in the map, so titles must be
// unique within one editor.
void OverlayEditor::keep(const QString& title, QWidget* row) { rows_[title] = row; }

QPushButton* OverlayEditor::addButton(const QString& title, const QString& help, QWidget* parent) {
  QPushButton* b = makeSmallButton(title, help, parent);
  // As narrow as its words: the style's wider least button width would push the
  // row past the panel's width.
  b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 18);
  // Maximum makes the size hint the upper limit, so spare width in the row goes to the stretch and
  // not to the buttons.
  b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  buttons_[title] = b;
  return b;
}

QWidget* OverlayEditor::makeContent() {
  QVBoxLayout* column = nullptr;
  // sectionContent sets `column`, which is null until then, so this call must come before the rows
  // are added.
  QWidget* content = sectionContent(column);
  // Text overlays get no name field, so name_ has to be checked before use.
  if (copy_.kind != OverlayKind::text) addNameField(column);
  switch (copy_.kind) {
    case OverlayKind::text: addTextSection(column); break;
    case OverlayKind::shape: addShapeSection(column); break;
    case OverlayKind::image: addImageSection(column); break;
    case OverlayKind::video: addVideoSection(column); break;
  }
  addSharedRows(column);
  return content;
}

void OverlayEditor::addNameField(QVBoxLayout* column) {
  name_ = new QLineEdit;
  name_->setPlaceholderText(localized(QStringLiteral("Name")));
  name_->setAccessibleName(localized(QStringLiteral("Name")));
  name_->setToolTip(localized(QStringLiteral("A name to find this overlay in the list")));
  name_->setFont(ControlFont{11}.font());
  // Only typing writes: showing the stored name again never commits.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    edit([typed](StageOverlay& o) { o.name = typed; });
  });
  keep(QStringLiteral("Name"), name_);
  column->addWidget(name_);
}

void OverlayEditor::addSharedRows(QVBoxLayout* column) {
  // With the id copied and the document referenced directly, the handlers that capture just these
  // two run without reaching through the editor.
  const QUuid id = copy_.id;
  StageDocument& doc = document_;
  if (copy_.kind != OverlayKind::text) {
    // Writes with resizeOverlay instead of setting the width field directly, unlike the height
    // below. The row is kept first and then fetched from the map, so the key must be spelled the
    // same both times.
    keep(QStringLiteral(QV_TEXT("Size")),
         new SliderRow(QStringLiteral(QV_TEXT("Size")),
                       {[this] { return current().width; }, [&doc, id](const double& w) { doc.resizeOverlay(id, w); }},
                       {0.02, 1}, percentText,
                       QStringLiteral(QV_TEXT("Width as a share of the frame. You can also drag the corner handle on the preview."))));
    column->addWidget(rows_[QStringLiteral(QV_TEXT("Size"))]);
  }
  if (copy_.kind == OverlayKind::shape) {
    keep(QStringLiteral(QV_TEXT("Height")), new SliderRow(QStringLiteral(QV_TEXT("Height")), field(&StageOverlay::height), {0.02, 1},
                                                 percentText, QStringLiteral(QV_TEXT("Height as a share of the frame"))));
    column->addWidget(rows_[QStringLiteral(QV_TEXT("Height"))]);
  }
  // The range starts at 0.05, so this slider cannot make an overlay vanish completely.
  keep(QStringLiteral(QV_TEXT("Opacity")), new SliderRow(QStringLiteral(QV_TEXT("Opacity")), field(&StageOverlay::opacity), {0.05, 1},
                                                percentText, QStringLiteral(QV_TEXT("How see-through the overlay is"))));
  keep(QStringLiteral(QV_TEXT("Rotation")), new SliderRow(QStringLiteral(QV_TEXT("Rotation")), field(&StageOverlay::rotation), {-180, 180},
                                                 degreesText, QStringLiteral(QV_TEXT("Turn the overlay around its center"))));
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Opacity"))]);
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Rotation"))]);

  auto* arrangement = new QWidget;
  auto* line = new QHBoxLayout(arrangement);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  QPushButton* center = addButton(QStringLiteral(QV_TEXT("Center")), QStringLiteral(QV_TEXT("Put it in the middle of the frame")), arrangement);
  connect(center, &QPushButton::clicked, this, [this, id] {
    // The centre action comes from the owner and may be empty; the click is then ignored.
    if (actions_.center) actions_.center(id);
  });
  QPushButton* front = addButton(QStringLiteral(QV_TEXT("Front")), QStringLiteral(QV_TEXT("Draw it above the other overlays")), arrangement);
  // The sign gives the direction, 1 for Front and -1 for Back.
  connect(front, &QPushButton::clicked, this, [&doc, id] { doc.moveOverlay(id, 1); });
  QPushButton* back = addButton(QStringLiteral(QV_TEXT("Back")), QStringLiteral(QV_TEXT("Draw it below the other overlays")), arrangement);
  connect(back, &QPushButton::clicked, this, [&doc, id] { doc.moveOverlay(id, -1); });
  auto* trash = new GlyphButton(QStringLiteral("trash"), Palette::red, 12, QSize(24, 22), arrangement);
  trash->setToolTip(localized(QStringLiteral("Delete this overlay")));
  trash->setAccessibleName(localized(QStringLiteral("Delete overlay")));
  connect(trash, &QAbstractButton::clicked, this, [&doc, id] { doc.removeOverlay(id); });
  keep(QStringLiteral("Delete overlay"), trash);
  for (QWidget* w : {static_cast<QWidget*>(center), static_cast<QWidget*>(front), static_cast<QWidget*>(back)})
    line->addWidget(w);
  // The stretch sets the delete button apart at the far end of the line.
  line->addStretch(1);
  line->addWidget(trash);
  column->addWidget(arrangement);

  keep(QStringLiteral(QV_TEXT("Show on every scene")),
       new SwitchRow(QStringLiteral(QV_TEXT("Show on every scene")),
                     {[&doc, id] { return doc.isOnEveryScene(id); },
                      [&doc, id](const bool& on) { doc.setOverlay(id, on); }},
                     QStringLiteral(QV_TEXT("On: stays on top of every scene, like a watermark. Off: belongs to this scene only."))));
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Show on every scene"))]);
}

// The tooltip goes on the box so that it covers both label and well, but the well is what is kept
// under the title. Hiding row(title) would therefore leave the label in place.
QWidget* OverlayEditor::titledWell(const QString& title, const QString& help, uint32_t StageOverlay::* member) {
  auto* box = new QWidget;
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  auto* label = new ToneLabel(Palette::textSecondary, ControlFont{12}, box);
  label->setText(localized(title));
  auto* well = new ColorWell(colour(member), ColorWell::Conversion::rounded, box);
  well->setAccessibleName(localized(title));
  box->setToolTip(localized(help));
  line->addWidget(label);
  line->addWidget(well);
  keep(title, well);
  return box;
}

void OverlayEditor::replaceFile() {
  const OverlayKind kind = current().kind;
  const std::optional<QString> chosen = chooser_->choose(kind, this);
  // No choice leaves the overlay as it was.
  if (!chosen) return;
  // An absolute path keeps the stored file independent of the working directory.
  const QString path = QFileInfo(*chosen).absoluteFilePath();
  // Pictures are checked before anything is written, so a refused one leaves the old file, shape
  // and name in place.
  if (kind == OverlayKind::image && refuseUnshowablePicture(path, this)) return;
  const std::optional<double> aspect =
      mediaAspect(path, kind == OverlayKind::video ? MediaKind::video : MediaKind::picture);
  const QString name = mediaOverlayName(path);
  // One commit: the file, its shape and the name it is listed under change together.
  edit([path, aspect, name](StageOverlay& o) {
    o.path = path;
    o.aspect = aspect;
    o.name = name;
  });
}

void OverlayEditor::refresh() {
  const StageOverlay o = current();
  // Skipped while the field has focus, because setPlainText moves the cursor to the start and
  // clears the undo history. Equal text is left alone for the same reason.
  if (text_ && !text_->hasFocus() && text_->toPlainText() != o.text) {
    // setPlainText emits textChanged just as typing does; blocking it keeps a refresh from passing
    // as an edit.
    const QSignalBlocker quiet(text_);
    text_->setPlainText(o.text);
  }
  // Needs no blocker, since setText does not emit textEdited, the signal that writes the name.
  if (name_ && !name_->hasFocus() && name_->text() != o.name) name_->setText(o.name);
  if (file_) {
    file_->setText(o.path ? QFileInfo(*o.path).fileName() : localized(QStringLiteral("No file")));
    file_->setToolTip(o.path.value_or(QString()));
  }
  // Rows this kind does not have are passed over, so the calls below need not match the kind.
  const auto showIf = [this](const char* title, bool shown) {
    if (QWidget* r = row(QString::fromUtf8(title))) r->setVisible(shown);
  };
  showIf("box rows", o.textBackground);
  // The same title serves two kinds: for text the row depends on the background box being on,
  // otherwise on the shape being rounded. A text overlay without a box hides it whatever its shape
  // field says.
  showIf(QV_TEXT("Corners"), o.kind == OverlayKind::text ? o.textBackground : o.shape == OverlayShape::rounded);
  showIf(QV_TEXT("Volume"), !o.muted);
  // Asked on every refresh (each slider step); the file is read once per version.
  showIf(QV_TEXT("Loop animation"), o.kind == OverlayKind::image && o.path && animated_->isAnimated(*o.path));
  // Comes last, so the bound controls repaint after the texts and visibility are settled.
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

}  // namespace qv
