/*
 * Builds the tab that adds overlays, lists them and edits the selected one, and keeps it in step
 * with the stage document. The add buttons change the document and leave the lists and the editor
 * alone. A refresh then reads the settings and the selection back, fills both lists, and keeps,
 * replaces or removes the editor. The other widgets are created once in the constructor, while the
 * editor follows the selected overlay's id. The file chooser and the animation check are shared
 * with each editor, so they carry over from one to the next.
 */
#include "app/inspector/OverlayInspector.h"

#include "app/controls/ControlFont.h"
#include "app/controls/ElidedLabel.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Palette.h"
#include "app/controls/PictureRefusalAlert.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/AddButton.h"
#include "app/inspector/OverlayEditor.h"
#include "app/inspector/OverlayFileChooser.h"
#include "app/inspector/OverlayList.h"
#include "inspector/OverlayAdding.h"
#include "media/AnimatedImageCheck.h"
#include "media/MediaProbe.h"
#include "platform/Localization.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr DynamicColor sceneNameTone = Palette::textTertiary;

struct AddKind {
  const char* title;
  const char* icon;
  const char* help;
};

// The order is part of the wiring: makeAddContent connects the buttons by index 0 to 3, so moving
// an entry here would give its title another button's action.
constexpr AddKind kinds[] = {
    {"Text", "textformat", QV_TEXT("Add a text box to this scene. Drag it on the preview to place it.")},
    {QV_TEXT("Shape"), "square.on.circle", QV_TEXT("Add a rectangle, rounded box or ellipse \u2014 handy for highlights and frames.")},
    {QV_TEXT("Image / GIF"), "photo", QV_TEXT("Add a PNG, JPEG, SVG or animated GIF to this scene.")},
    {QV_TEXT("Video"), "film", QV_TEXT("Play a video file (MOV, MP4\u2026) inside this scene. It plays while the scene is on stage.")},
};

}  // namespace

// A missing chooser or check is replaced here, so chooser_ can be used without a null test. The
// closing refresh() comes last because showState() writes to the scene name, both lists and the
// editor's place without checking that they exist.
OverlayInspector::OverlayInspector(StageDocument& document, LiveSide& live, OverlayActions actions,
                                   std::shared_ptr<OverlayFileChooser> chooser, std::shared_ptr<AnimatedImageCheck> animated,
                                   QWidget* parent)
    : InspectorForm(document, live, parent),
      actions_(std::move(actions)),
      chooser_(chooser ? std::move(chooser) : std::make_shared<DialogOverlayFileChooser>()),
      animated_(animated ? std::move(animated) : std::make_shared<AnimatedImageCheck>()) {
  addSection(QStringLiteral("Add"), true, makeAddContent());
  StageDocument& doc = document_;
  // A long scene name is cut short rather than widening the panel.
  sceneName_ = new ElidedLabel(sceneNameTone, ControlFont{11}, Qt::ElideRight);
  sceneName_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  sceneList_ = new OverlayList(
      doc, false, QStringLiteral(QV_TEXT("Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.")));
  addSection(QStringLiteral(QV_TEXT("This scene")), true, sceneList_, sceneName_);
  everySceneList_ = new OverlayList(
      doc, true, QStringLiteral(QV_TEXT("Watermarks and logos placed here stay on top whatever scene or layout is on stage.")));
  addSection(QStringLiteral(QV_TEXT("Every scene")), true, everySceneList_);
  editorPlace_ = new QWidget;
  auto* place = new QVBoxLayout(editorPlace_);
  place->setContentsMargins(0, 0, 0, 0);
  addBelow(editorPlace_);
  connect(&doc, &StageDocument::selectionChanged, this, &OverlayInspector::refresh);
  refresh();
}

// Compares whole titles and gives null when none matches, so callers have to check.
AddButton* OverlayInspector::addButton(const QString& title) const {
  for (AddButton* b : addButtons_)
    if (b->title() == title) return b;
  return nullptr;
}

QWidget* OverlayInspector::makeAddContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  for (int i = 0; i < 4; ++i) {
    const AddKind& k = kinds[i];
    auto* b = new AddButton(QString::fromUtf8(k.title), QString::fromUtf8(k.icon), QString::fromUtf8(k.help));
    addButtons_.push_back(b);
    // Fills two columns row by row: index 2 lands in row 1, column 0 and index 3 beside it.
    grid->addWidget(b, i / 2, i % 2);
  }
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  StageDocument& doc = document_;
  connect(addButtons_[0], &QAbstractButton::clicked, this, [&doc] { doc.addOverlay(newTextOverlay(), false); });
  connect(addButtons_[1], &QAbstractButton::clicked, this, [&doc] { doc.addOverlay(newShapeOverlay(), false); });
  connect(addButtons_[2], &QAbstractButton::clicked, this, [this] { addMedia(OverlayKind::image); });
  connect(addButtons_[3], &QAbstractButton::clicked, this, [this] { addMedia(OverlayKind::video); });
  column->addLayout(grid);
  auto* watermark =
      new AddButton(QStringLiteral(QV_TEXT("Watermark on every scene\u2026")), QStringLiteral("seal"),
                    QStringLiteral(QV_TEXT("Pick a logo or image (PNG, SVG\u2026) that stays on top of every scene for the whole "
                                   "recording or stream.")));
  // Appended after the four kinds, so their indexes stay as connected above.
  addButtons_.push_back(watermark);
  connect(watermark, &QAbstractButton::clicked, this, [this] { addWatermarkOverlay(document_, *chooser_, this); });
  column->addWidget(watermark);
  return content;
}

// Nothing reaches the document until a file is chosen and, for a picture, accepted. A size that
// can't be read does not stop the add: the empty aspect is passed on to newMediaOverlay.
void OverlayInspector::addMedia(OverlayKind kind) {
  const std::optional<QString> chosen = chooser_->choose(kind, this);
  if (!chosen) return;
  const QString path = QFileInfo(*chosen).absoluteFilePath();
  if (kind == OverlayKind::image && refuseUnshowablePicture(path, this)) return;
  // A video's size may take up to videoAspectBound to read; the window waits, the stage goes on.
  const std::optional<double> aspect =
      mediaAspect(path, kind == OverlayKind::video ? MediaKind::video : MediaKind::picture);
  document_.addOverlay(newMediaOverlay(path, kind, aspect), false);
}

void OverlayInspector::showState() {
  const StudioSettings& s = document_.settings();
  const auto index = s.activeSceneIndex();
  // Without an active scene the name is blank.
  sceneName_->setText(index ? localizedName(s.scenes[*index].name) : QString());
  const StageDocument& doc = document_;
  const std::optional<QUuid>& selected = doc.selectedOverlayID();
  sceneList_->showOverlays(s.overlays, selected);
  everySceneList_->showOverlays(s.globalOverlays, selected);
  // If the document has no overlay for the selected id, the lookup yields nothing and the editor
  // closes as if nothing were selected.
  showEditor(selected ? doc.overlay(*selected) : std::nullopt);
}

// Compares ids, not contents: an edit to overlay A keeps A's editor and its text cursor, while
// selecting B discards it and builds a new one from B's current state.
void OverlayInspector::showEditor(const std::optional<StageOverlay>& selected) {
  if (editor_ && selected && editor_->id() == selected->id) {
    editor_->refresh();
    return;
  }
  if (editor_) {
    // The editor may be where the click that closed it came from: it goes once that is over.
    editor_->hide();
    editor_->deleteLater();
    // Cleared at once, so editor() does not hand out a widget awaiting deletion and a refresh
    // before then cannot reuse it.
    editor_ = nullptr;
  }
  if (!selected) return;
  editor_ = new OverlayEditor(document_, actions_, *selected, chooser_, animated_);
  editorPlace_->layout()->addWidget(editor_);
}

}  // namespace qv
