/*
 * Lays out the timeline band and passes its input on: chips and keys call the model's block
 * operations, and the slider sets the zoom of the lanes. The lanes sit in a scroll area and learn
 * the visible width through an event filter on its viewport, as they are not resized with it. The
 * label column stands outside the scroll area, so the names stay put while the lanes move, and it
 * borrows the lanes' row sizes to line up with them.
 */
#include "app/editorui/EditorTimeline.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/Hairline.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/TrackSlider.h"
#include "app/editorui/TimelineLanes.h"
#include "app/editorui/ToolChip.h"
#include "editor/EditorModel.h"
#include "editor/EditorBlocks.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace qv {

namespace {

// QSlider holds whole numbers only, so a slider value of 250 stands for zoom 2.5.
constexpr int sliderSteps = 100;  // slider units per zoom step

// The tint and the pixel density are baked into the pixmap, so it is drawn inside the appearance
// callback instead of once.
QLabel* zoomIcon(const QString& symbol, QWidget* parent) {
  auto* icon = new QLabel(parent);
  followAppearance(*icon, [icon, symbol](Appearance appearance) {
    icon->setPixmap(symbolPixmap(symbol, 14, Palette::textTertiary.resolve(appearance), icon->devicePixelRatioF()));
  });
  return icon;
}

}  // namespace

EditorTimeline::EditorTimeline(EditorModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      lanes_(new TimelineLanes(model, this)),
      scroll_(new QScrollArea(this)),
      topLine_(new Hairline(this)) {
  // Time runs left to right in every interface language.
  setLayoutDirection(Qt::LeftToRight);
  setObjectName(QStringLiteral("editorTimeline"));
  setFixedHeight(bandHeight);
  // Any click inside gives the timeline the keys; its children never take them.
  setFocusPolicy(Qt::ClickFocus);
  scroll_->setObjectName(QStringLiteral("timelineScroll"));
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The lanes keep a width of their own, which may exceed the viewport's; a resizable widget would
  // be fitted to the viewport instead.
  scroll_->setWidgetResizable(false);
  // Shown even when there is nothing to scroll, so the bar's share of the fixed height below is
  // always used.
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll_->viewport()->setAutoFillBackground(false);
  // No style sheet for that: Qt hands the widgets under one no palette change, and
  // the lanes would keep the appearance they were made in.
  scroll_->setAutoFillBackground(false);
  scroll_->setWidget(lanes_);
  // Has to follow setWidget(), which switches the widget's background filling on.
  lanes_->setAutoFillBackground(false);
  scroll_->setFixedHeight(int(TimelineLanes::rowsHeight) + scroll_->horizontalScrollBar()->sizeHint().height());
  scroll_->viewport()->installEventFilter(this);

  auto* laneRow = new QHBoxLayout;
  laneRow->setSpacing(columnSpacing);
  laneRow->addWidget(makeLabelColumn(), 0, Qt::AlignTop);
  laneRow->addWidget(scroll_, 1, Qt::AlignTop);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(sidePadding, topPadding, sidePadding, bottomPadding);
  column->setSpacing(rowSpacing);
  column->addWidget(makeToolRow());
  column->addLayout(laneRow);
  column->addStretch(1);
  // The tool row, made later, would otherwise lie above the line in the stacking order.
  topLine_->raise();
}

QWidget* EditorTimeline::makeToolRow() {
  auto* row = new QWidget(this);
  row->setFixedHeight(toolRowHeight);
  split_ = new ToolChip(QStringLiteral(QV_TEXT("Split")), QStringLiteral("scissors"),
                        QStringLiteral(QV_TEXT("Split the scene at the playhead (S)")), [this] { model_.blocks().splitScene(); }, row);
  addZoom_ = new ToolChip(QStringLiteral(QV_TEXT("Add zoom")), QStringLiteral("plus.magnifyingglass"),
                          QStringLiteral(QV_TEXT("Add a zoom block at the playhead (Z)")), [this] { model_.blocks().addZoom(); }, row);
  sceneMenu_ = new ToolChip(QStringLiteral(QV_TEXT("Change scene")), QStringLiteral("rectangle.on.rectangle"),
                            QStringLiteral(QV_TEXT("Change the layout of the scene under the playhead")),
                            [this] { showSceneMenu(); }, row);
  zoomSlider_ = new TrackSlider(row);
  zoomSlider_->setObjectName(QStringLiteral("timelineZoom"));
  // Set before valueChanged is connected, so the jump from the slider's initial value to the
  // minimum does not reach the lanes.
  zoomSlider_->setRange(int(TimelineLanes::minZoom) * sliderSteps, int(TimelineLanes::maxZoom) * sliderSteps);
  zoomSlider_->setFixedWidth(zoomSliderWidth);
  zoomSlider_->setFocusPolicy(Qt::NoFocus);
  zoomSlider_->setAccessibleName(localized(QStringLiteral("Timeline zoom")));
  zoomSlider_->setToolTip(localized(QStringLiteral("Zoom the timeline in or out to edit more precisely")));
  connect(zoomSlider_, &QSlider::valueChanged, this,
          [this](int value) { lanes_->setZoomLevel(double(value) / sliderSteps); });
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(6);
  box->addWidget(split_);
  box->addWidget(addZoom_);
  box->addWidget(sceneMenu_);
  box->addStretch(1);
  box->addWidget(zoomIcon(QStringLiteral("minus.magnifyingglass"), row));
  box->addWidget(zoomSlider_);
  box->addWidget(zoomIcon(QStringLiteral("plus.magnifyingglass"), row));
  return row;
}

// Leaves the ruler's height blank at the top, then gives each name one lane's height with the
// lanes' own gap between. A change to the rows in TimelineLanes, in number or order, needs the
// same change in this list.
QWidget* EditorTimeline::makeLabelColumn() {
  auto* labels = new QWidget(this);
  labels->setFixedWidth(labelW);
  auto* stack = new QVBoxLayout(labels);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(TimelineLanes::gap));
  stack->addSpacing(int(TimelineLanes::rulerH));
  for (const char* name : {QV_TEXT("Scenes"), QV_TEXT("Zoom"), QV_TEXT("Cuts"), QV_TEXT("Voice"), QV_TEXT("Captions")}) {
    auto* label = new QLabel(localized(QString::fromLatin1(name)), labels);
    label->setFont(ControlFont{11.5}.font());
    keepTones(*label, {{QPalette::WindowText, Palette::textSecondary}});
    label->setFixedHeight(int(TimelineLanes::laneH));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stack->addWidget(label);
  }
  stack->addStretch(1);
  return labels;
}

double EditorTimeline::zoomLevel() const { return lanes_->zoomLevel(); }

void EditorTimeline::setZoomLevel(double zoom) {
  // The slider goes first because its signal hands the lanes a value rounded to hundredths. For
  // 2.344 it stores 234 and the lanes may get 2.34; the direct call after it then sets the exact
  // 2.344. In the other order the rounded value would win.
  zoomSlider_->setValue(int(std::lround(zoom * sliderSteps)));
  lanes_->setZoomLevel(zoom);
}

void EditorTimeline::showSceneMenu() {
  QMenu menu(this);
  TimelineLanes::addSceneChoices(menu, this, [this](StageScene scene) { model_.blocks().setScene(scene); });
  // exec() returns only once the menu has closed, so the menu can live on the stack.
  menu.exec(sceneMenu_->mapToGlobal(QPoint(0, sceneMenu_->height())));
}

void EditorTimeline::keyPressEvent(QKeyEvent* event) {
  // Shift and the keypad flag are disregarded, so Shift+S and the keypad's Delete work too. Any
  // other modifier sends the key to the base class, which leaves it to the parent; Ctrl+Z
  // therefore never adds a zoom.
  const Qt::KeyboardModifiers other = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (!model_.doc() || other != Qt::NoModifier) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      model_.blocks().deleteSelection();
      break;
    case Qt::Key_S:
      model_.blocks().splitScene();
      break;
    case Qt::Key_Z:
      // Holding Z would stack identical zooms, one undo step each.
      if (!event->isAutoRepeat()) model_.blocks().addZoom();
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  event->accept();
}

void EditorTimeline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Palette::sunken.resolve(*this));
}

void EditorTimeline::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The line is in no layout, so its width is set by hand on each resize.
  topLine_->setGeometry(0, 0, width(), 1);
}

bool EditorTimeline::eventFilter(QObject* watched, QEvent* event) {
  // The viewport is watched, not this widget, because its width already leaves out the labels and
  // the padding. The event is only observed: the base class's answer lets the scroll area handle
  // it as usual.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
    lanes_->setViewWidth(scroll_->viewport()->width());
  return QWidget::eventFilter(watched, event);
}

}  // namespace qv
