#include "app/editorui/SceneLayoutSection.h"

#include "app/controls/CornerPicker.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/EditorFormKit.h"
#include "app/stage/SmallButton.h"
#include "editor/EditorModel.h"
#include "inspector/LayoutFormValues.h"
#include "model/LayoutGeometry.h"
#include "platform/Enum.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

QVBoxLayout* columnOf(QWidget* group) {
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  return column;
}

Size stageSize(const EditorModel& model) {
  return model.doc() ? model.doc()->settings.outputSize() : Size{1920, 1080};
}

}  // namespace

SceneLayoutSection::SceneLayoutSection(EditorModel& model, std::function<int()> index, SliderRow::Format pct,
                                       QWidget* parent)
    : QWidget(parent), model_(model), index_(std::move(index)), pct_(std::move(pct)) {
  auto* content = new QWidget;
  QVBoxLayout* column = columnOf(content);
  rowsHolder_ = new QWidget;
  columnOf(rowsHolder_);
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
  connect(reset_, &QPushButton::clicked, this, [this] { model_.resetPositions(index_()); });
  connect(everywhere_, &QPushButton::clicked, this, [this] { model_.useLayoutInAllScenes(index_()); });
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

SceneLayoutSection::Shape SceneLayoutSection::currentShape() const {
  Shape shape;
  const int i = index_();
  if (model_.doc() && i >= 0 && i < int(model_.doc()->scenes.size())) shape.scene = model_.doc()->scenes[size_t(i)].scene;
  if (shape.scene == StageScene::sideBySide) {
    const Size size = stageSize(model_);
    shape.vertical = size.height >= size.width;
  }
  return shape;
}

void SceneLayoutSection::refresh() {
  const Shape shape = currentShape();
  if (shape != shape_) buildRows(shape);
  if (rowsRefresh_) rowsRefresh_();
  const LayoutParams p = model_.layoutParams(index_());
  hint_->setVisible(shape.scene != StageScene::away);
  reset_->setVisible(p.cameraShift.x != 0 || p.cameraShift.y != 0 || p.screenShift.x != 0 || p.screenShift.y != 0);
  everywhere_->setVisible(model_.doc() && model_.doc()->scenes.size() >= 2);
  repaintControls(this);
}

void SceneLayoutSection::buildRows(Shape shape) {
  shape_ = shape;
  retire(rows_);
  rowsRefresh_ = nullptr;
  switch (shape.scene) {
    case StageScene::screenAndCamera: rows_ = screenAndCameraRows(); break;
    case StageScene::sideBySide: rows_ = sideBySideRows(shape.vertical); break;
    case StageScene::cameraOnly: rows_ = cameraOnlyRows(); break;
    case StageScene::screenOnly: rows_ = screenOnlyRows(); break;
    case StageScene::away: rows_ = awayRows(); break;
  }
  rowsHolder_->layout()->addWidget(rows_);
  rows_->show();
}

void SceneLayoutSection::change(const std::function<void(LayoutParams&)>& change) {
  model_.updateLayout(index_(), change);
}

SliderRow* SceneLayoutSection::numberRow(const QString& title, double LayoutParams::* field, ClosedRange range,
                                         const QString& help) {
  return new SliderRow(title,
                       {[this, field] { return model_.layoutParams(index_()).*field; },
                        [this, field](const double& v) {
                          if (model_.doc()) change([&](LayoutParams& p) { p.*field = v; });
                        }},
                       range, pct_, help);
}

SliderRow* SceneLayoutSection::optionalRow(const QString& title, std::optional<double> LayoutParams::* field,
                                           std::function<double(const LayoutParams&)> shown, ClosedRange range,
                                           const QString& help) {
  return new SliderRow(title,
                       {[this, shown] { return shown(model_.layoutParams(index_())); },
                        [this, field](const double& v) {
                          if (model_.doc()) change([&](LayoutParams& p) { p.*field = v; });
                        }},
                       range, pct_, help);
}

QWidget* SceneLayoutSection::screenAndCameraRows() {
  auto* group = new QWidget;
  QVBoxLayout* column = columnOf(group);
  auto* shape = new Segmented<CameraShape>(
      {CameraShape::circle, CameraShape::rounded, CameraShape::square},
      {[this] { return model_.layoutParams(index_()).cameraShape; },
       [this](const CameraShape& s) {
         if (model_.doc()) change([s](LayoutParams& p) { p.cameraShape = s; });
       }},
      cameraShapeTitle, false, 26, [](const CameraShape& s) { return cameraShapeHelp(s, CameraShapeScope::scene); });
  shape->setObjectName(QStringLiteral("layout.shape"));
  column->addWidget(shape);
  column->addWidget(numberRow(QStringLiteral(QV_TEXT("Size")), &LayoutParams::cameraSize, {0.15, 0.45},
                              QStringLiteral(QV_TEXT("Camera bubble size, as a share of the frame's short side"))));
  auto* corner = new CornerPicker({[this] { return model_.layoutParams(index_()).cameraCorner; },
                                   [this](const CameraCorner& c) {
                                     if (model_.doc()) model_.setCameraCorner(c, index_());
                                   }});
  corner->setObjectName(QStringLiteral("layout.corner"));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Corner")),
                                  QStringLiteral(QV_TEXT("Snap the camera bubble to a corner (clears any dragged position)")),
                                  corner));
  column->addWidget(numberRow(QStringLiteral(QV_TEXT("Side padding")), &LayoutParams::padding, {0, 0.18},
                              QStringLiteral(QV_TEXT("Space left and right of the shared screen"))));
  column->addWidget(optionalRow(
      QStringLiteral(QV_TEXT("Top and bottom padding")), &LayoutParams::paddingY,
      [](const LayoutParams& p) { return p.paddingY.value_or(p.padding); }, {0, 0.18},
      QStringLiteral(QV_TEXT("Space above and below the shared screen"))));
  return group;
}

QWidget* SceneLayoutSection::sideBySideRows(bool vertical) {
  auto* group = new QWidget;
  QVBoxLayout* column = columnOf(group);
  const auto pick = [vertical](const char* tall, const char* wide) { return QString::fromUtf8(vertical ? tall : wide); };
  const auto defaults = [this] { return defaultSideBySideSplit(stageSize(model_)); };
  column->addWidget(optionalRow(
      QStringLiteral(QV_TEXT("Camera share")), &LayoutParams::sideCameraShare,
      [defaults](const LayoutParams& p) { return p.sideCameraShare.value_or(defaults().share); }, {0.15, 0.85},
      pick(QV_TEXT("How much of the height the camera takes; the screen gets the rest"),
           QV_TEXT("How much of the width the camera takes; the screen gets the rest"))));
  column->addWidget(optionalRow(
      pick(QV_TEXT("Screen width"), QV_TEXT("Screen height")), &LayoutParams::sideFill,
      [defaults](const LayoutParams& p) { return p.sideFill.value_or(defaults().fill); }, {0.3, 1},
      pick(QV_TEXT("How much of the frame's width the screen fills"), QV_TEXT("How much of the frame's height the screen fills"))));
  column->addWidget(optionalRow(
      pick(QV_TEXT("Camera width"), QV_TEXT("Camera height")), &LayoutParams::sideCameraFill,
      [defaults](const LayoutParams& p) { return p.sideCameraFill.value_or(p.sideFill.value_or(defaults().fill)); },
      {0.3, 1},
      pick(QV_TEXT("How much of the frame's width the camera fills"), QV_TEXT("How much of the frame's height the camera fills"))));
  column->addWidget(numberRow(QStringLiteral(QV_TEXT("Gap")), &LayoutParams::sideGap, {0, 0.12},
                              QStringLiteral(QV_TEXT("Space between the screen and the camera"))));
  const auto sideLabel = [pick](const bool& first) { return first ? pick(QV_TEXT("Top"), QV_TEXT("Left")) : pick(QV_TEXT("Bottom"), QV_TEXT("Right")); };
  auto* side = new Segmented<bool>(
      {true, false},
      {[this] { return model_.layoutParams(index_()).sideCameraFirst; },
       [this](const bool& first) {
         if (model_.doc()) change([first](LayoutParams& p) { p.sideCameraFirst = first; });
       }},
      sideLabel, false, 22,
      [sideLabel](const bool& first) { return QStringLiteral(QV_TEXT("Camera on the ")) + sideLabel(first).toLower(); });
  side->setFixedWidth(140);
  side->setObjectName(QStringLiteral("layout.cameraSide"));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Camera side")), QStringLiteral(QV_TEXT("Which side the camera sits on")), side));
  return group;
}

QWidget* SceneLayoutSection::cameraOnlyRows() {
  auto* group = new QWidget;
  QVBoxLayout* column = columnOf(group);
  column->addWidget(numberRow(QStringLiteral(QV_TEXT("Inset")), &LayoutParams::cameraOnlyInset, {0, 0.25},
                              QStringLiteral(QV_TEXT("Shrink the camera inside the frame so the backdrop shows around it"))));
  SliderRow* corners = numberRow(QStringLiteral(QV_TEXT("Corners")), &LayoutParams::cameraOnlyRadius, {0, 0.3},
                                 QStringLiteral(QV_TEXT("Roundness of the camera's corners")));
  corners->setObjectName(QStringLiteral("layout.corners"));
  column->addWidget(corners);
  rowsRefresh_ = [this, corners] { corners->setVisible(model_.layoutParams(index_()).cameraOnlyInset > 0); };
  return group;
}

QWidget* SceneLayoutSection::screenOnlyRows() {
  auto* group = new QWidget;
  columnOf(group)->addWidget(numberRow(QStringLiteral(QV_TEXT("Padding")), &LayoutParams::screenOnlyPadding, {0, 0.2},
                                       QStringLiteral(QV_TEXT("Space around the screen"))));
  return group;
}

QWidget* SceneLayoutSection::awayRows() {
  auto* group = new QWidget;
  auto* note = new ToneLabel(Palette::textSecondary, ControlFont{12});
  note->setText(localized(QStringLiteral("The away card has no camera or screen to place.")));
  note->setObjectName(QStringLiteral("layout.awayNote"));
  columnOf(group)->addWidget(note);
  return group;
}

}  // namespace qv
