/*
 * Keeps one set of controls for a scene block and fits it to the document on each refresh. The
 * constructor builds the hint and the two buttons once; refresh() then derives a Shape from the
 * document, swaps the rows only when that Shape differs from the one last built, and brings values
 * and visibility up to date. Edits travel the other way, through closures that ask index_ for the
 * block's place at the moment of the change.
 */
#include "app/editorui/SceneLayoutSection.h"

#include "app/controls/CornerPicker.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/EditorFormKit.h"
#include "app/inspector/InspectorForm.h"
#include "app/inspector/LayoutForm.h"
#include "app/stage/SmallButton.h"
#include "editor/EditorModel.h"
#include "editor/EditorLayout.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// With no document open, 1920 × 1080 stands in, so side by side counts as not vertical.
Size stageSize(const EditorModel& model) {
  return model.doc() ? model.doc()->settings.outputSize() : Size{1920, 1080};
}

}  // namespace

// The closing refresh() touches the rows holder, the hint and both buttons, so it has to come
// after all of them exist.
SceneLayoutSection::SceneLayoutSection(EditorModel& model, std::function<int()> index, SliderRow::Format pct,
                                       QWidget* parent)
    : QWidget(parent), model_(model), index_(std::move(index)), pct_(std::move(pct)) {
  auto* content = new QWidget;
  QVBoxLayout* column = formColumn(content);
  rowsHolder_ = new QWidget;
  formColumn(rowsHolder_);
  column->addWidget(rowsHolder_);
  hint_ = makeHint(QStringLiteral(
      QV_TEXT("Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.")));
  column->addWidget(hint_);
  auto* buttons = new QWidget;
  auto* line = new QHBoxLayout(buttons);
  line->setContentsMargins(0, 0, 0, 0);
  reset_ = makeSmallButton(QStringLiteral(QV_TEXT("Reset positions")),
                           QStringLiteral(QV_TEXT("Put the camera and screen back where the layout places them in this scene")),
                           buttons);
  reset_->setObjectName(QStringLiteral("layout.resetPositions"));
  everywhere_ = makeSmallButton(
      QStringLiteral(QV_TEXT("Use in all scenes")),
      QStringLiteral(QV_TEXT("Give every scene of this take the same camera, screen, padding and positions as this one")), buttons);
  everywhere_->setObjectName(QStringLiteral("layout.useEverywhere"));
  connect(reset_, &QPushButton::clicked, this, [this] { model_.layout().resetPositions(index_()); });
  connect(everywhere_, &QPushButton::clicked, this, [this] { model_.layout().useLayoutInAllScenes(index_()); });
  line->addWidget(reset_, 0, Qt::AlignVCenter);
  line->addWidget(everywhere_, 0, Qt::AlignVCenter);
  line->addStretch(1);
  column->addWidget(buttons);

  section_ = new InspectorSection(QStringLiteral(QV_TEXT("Scene layout")), true, content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(section_);
  refresh();
}

// A block that is gone, or no document, leaves the default Shape. The orientation is worked out
// for side by side only; in the other kinds it stays false, so a new output size does not rebuild
// their rows.
SceneLayoutSection::Shape SceneLayoutSection::currentShape() const {
  Shape shape;
  const int i = index_();
  if (model_.doc() && i >= 0 && i < int(model_.doc()->scenes.size())) shape.scene = model_.doc()->scenes[size_t(i)].scene;
  if (shape.scene == StageScene::sideBySide) {
    const Size size = stageSize(model_);
    // A square counts as vertical: 1080 × 1080 and 1080 × 1920 give true, 1920 × 1080 gives false.
    shape.vertical = size.height >= size.width;
  }
  return shape;
}

// shape_ is empty before the first call, which therefore differs from any Shape and builds the
// rows.
void SceneLayoutSection::refresh() {
  const Shape shape = currentShape();
  if (shape != shape_) buildRows(shape);
  if (rowsRefresh_) rowsRefresh_();
  const LayoutParams p = model_.layout().layoutParams(index_());
  hint_->setVisible(shape.scene != StageScene::away);
  // One shifted axis of either picture is enough to offer the reset.
  reset_->setVisible(p.cameraShift.x != 0 || p.cameraShift.y != 0 || p.screenShift.x != 0 || p.screenShift.y != 0);
  everywhere_->setVisible(model_.doc() && model_.doc()->scenes.size() >= 2);
  repaintControls(this);
}

void SceneLayoutSection::buildRows(Shape shape) {
  shape_ = shape;
  retire(rows_);
  // The old closure holds a bare pointer to the form being retired, so it is dropped before new
  // rows are made. The away card sets no new one, as its note never changes.
  rowsRefresh_ = nullptr;
  if (shape.scene == StageScene::away) {
    rows_ = awayRows();
  } else {
    auto* form = new LayoutForm(shape.scene, shape.vertical, LayoutForm::Place::scene, blockLayout(), pct_);
    // Which of these controls exist depends on the form, hence a null check before each name.
    if (form->shape()) form->shape()->setObjectName(QStringLiteral("layout.shape"));
    if (form->corner()) form->corner()->setObjectName(QStringLiteral("layout.corner"));
    if (form->corners()) form->corners()->setObjectName(QStringLiteral("layout.corners"));
    if (form->cameraSide()) form->cameraSide()->setObjectName(QStringLiteral("layout.cameraSide"));
    rowsRefresh_ = [form] { form->refresh(); };
    rows_ = form;
  }
  rowsHolder_->layout()->addWidget(rows_);
  // Shown at once; a widget added to a visible parent's layout would otherwise appear only on a
  // later turn of the event loop.
  rows_->show();
}

// A change made while no document is open is dropped.
LayoutFormSource SceneLayoutSection::blockLayout() {
  return {[this] { return model_.layout().layoutParams(index_()); }, [this] { return stageSize(model_); },
          [this](const std::function<void(LayoutParams&)>& change) {
            if (model_.doc()) model_.layout().updateLayout(index_(), change);
          }};
}

QWidget* SceneLayoutSection::awayRows() {
  auto* group = new QWidget;
  auto* note = new ToneLabel(Palette::textSecondary, ControlFont{12});
  note->setText(localized(QStringLiteral("The away card has no camera or screen to place.")));
  note->setObjectName(QStringLiteral("layout.awayNote"));
  formColumn(group)->addWidget(note);
  return group;
}

}  // namespace qv
