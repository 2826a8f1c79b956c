/*
 * Lets the user drag the camera or the screen of the current block while the take isn't playing,
 * and draws the outlines for it. Mouse moves go through gesture_, which sorts them into hovering,
 * holding and dragging; the handlers then work on hover_ and drag_. During a drag the new shift
 * lives in drag_ alone and is handed to each stage geometry; the layout is written once, when the
 * drag ends. The geometry is built afresh for each use, so it follows the playhead, the document
 * and the widget's size.
 */
#include "app/editorui/EditorStageDragOverlay.h"

#include "app/controls/Palette.h"
#include "editor/EditorModel.h"
#include "editor/EditorLayout.h"
#include "platform/Localization.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace qv {

namespace {

constexpr double outlineRadius = 4;
constexpr double ghostOpacity = 0.45;
constexpr double miterLimit = 10;

Point toPoint(const QPointF& p) { return {p.x(), p.y()}; }

// A line `width` points wide, dashed in points (Qt counts dashes in line widths).
QPen outlinePen(const QColor& colour, double width, bool dashed) {
  QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setMiterLimit(miterLimit);
  // For 5 points on and 4 off, a pen 2 points wide gets 2.5 and 2, which Qt multiplies by the
  // width again. The width must not be zero.
  if (dashed) pen.setDashPattern({5 / width, 4 / width});
  return pen;
}

void strokeOutline(QPainter& painter, const Rect& r, const QPen& pen) {
  // Written as !(x > 0) so that NaN sizes are turned away along with zero and negative ones.
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !(r.width > 0) || !(r.height > 0)) return;
  QPainterPath path;
  path.addRoundedRect(QRectF(r.x, r.y, r.width, r.height), outlineRadius, outlineRadius);
  painter.strokePath(path, pen);
}

EditorLayout::ShiftTarget shiftTarget(EditorStageTarget t) {
  return t == EditorStageTarget::camera ? EditorLayout::ShiftTarget::camera : EditorLayout::ShiftTarget::screen;
}

}  // namespace

EditorStageDragOverlay::EditorStageDragOverlay(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("editorStageOverlay"));
  // Without tracking, Qt sends moves only while a button is down, and hovering would go unnoticed.
  setMouseTracking(true);
  setAttribute(Qt::WA_TranslucentBackground);
  connect(&model_, &EditorModel::docChanged, this, qOverload<>(&QWidget::update));
  connect(&model_, &EditorModel::stateChanged, this, &EditorStageDragOverlay::playingChanged);
}

EditorStageGeometry EditorStageDragOverlay::stageGeometry() const {
  return EditorStageGeometry(
      model_.doc(), model_.playhead(), model_.cameraAspect(), [this](int block) { return model_.layout().layoutParams(block); },
      Size{double(width()), double(height())}, drag_);
}

QString EditorStageDragOverlay::hoverHelp(const std::optional<Target>& target) {
  if (!target) return {};
  return localized(*target == Target::camera
                       ? QStringLiteral("Drag to move the camera in this scene. Double-click to put it back.")
                       : QStringLiteral("Drag to move the screen in this scene. Double-click to put it back."));
}

void EditorStageDragOverlay::playingChanged() {
  // Playing hides the hover and its outline; the next pointer move shows them again.
  if (model_.isPlaying() && !wasPlaying_ && hover_) {
    hover_.reset();
    setToolTip({});
    setCursor(Qt::ArrowCursor);
  }
  wasPlaying_ = model_.isPlaying();
  update();
}

// ---- pointer events ------------------------------------------------------------------

void EditorStageDragOverlay::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  gesture_.press(event->position());
}

void EditorStageDragOverlay::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  switch (gesture_.move(at, event->buttons() & Qt::LeftButton)) {
    case PressDrag::Motion::hover: return hoverChanged(toPoint(at));
    case PressDrag::Motion::held: return;
    case PressDrag::Motion::drag: return dragChanged(gesture_.start(), gesture_.translation(at));
  }
}

void EditorStageDragOverlay::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !gesture_.pressed()) return QWidget::mouseReleaseEvent(event);
  // A gesture can count as a drag without having grabbed anything; dragEnded() then finds no drag_
  // and writes nothing.
  if (gesture_.release()) dragEnded();
}

void EditorStageDragOverlay::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // The second press of a double-click may still become a drag.
  gesture_.press(event->position());
  // The reset comes before any further move, so a drag that grows out of this press starts from
  // the shift already put back.
  doubleClicked(toPoint(event->position()));
}

void EditorStageDragOverlay::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hoverChanged(std::nullopt);
}

void EditorStageDragOverlay::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The release will never come: what the outline showed is stored.
  gesture_.release();
  dragEnded();
}

// ---- handlers -----------------------------------------------------------------------------

void EditorStageDragOverlay::hoverChanged(const std::optional<Point>& location) {
  // The hover stays as it was during a drag, even when the pointer leaves the widget.
  if (drag_) return;
  const std::optional<Target> now =
      location && !model_.isPlaying() ? stageGeometry().hit(*location) : std::nullopt;
  if (now != hover_) {
    hover_ = now;
    setToolTip(hoverHelp(hover_));
    update();
  }
  // Set even when the target is the same, because a drag changes the cursor without touching
  // hover_.
  setCursor(now ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void EditorStageDragOverlay::dragChanged(Point start, Size translation) {
  // Moves during playback are ignored, but drag_ is kept, so ending the gesture still stores the
  // last shift.
  if (model_.isPlaying()) return;
  const EditorStageGeometry g = stageGeometry();
  const std::optional<int> block = g.currentBlock();
  if (!block) return;
  if (!drag_) {
    // A gesture that began on nothing tries its start location again on each change.
    const std::optional<Target> target = g.hit(start);
    if (!target) return;
    const LayoutParams params = model_.layout().layoutParams(*block);
    const Point shift = *target == Target::camera ? params.cameraShift : params.screenShift;
    // The stored shift seeds both values, so the target moves on from where it already is instead
    // of jumping back to zero.
    drag_ = EditorStageDrag{*target, *block, shift, shift};
    setCursor(Qt::ClosedHandCursor);
  }
  drag_->shift = g.dragged(*drag_, translation);
  update();
}

void EditorStageDragOverlay::dragEnded() {
  if (!drag_) return;
  // drag_ is emptied before the write, so updates triggered by setShift() already see no drag. The
  // block is the one grabbed at the start, even if the playhead has since moved to another.
  const EditorStageDrag d = *std::exchange(drag_, std::nullopt);
  model_.layout().setShift(d.shift, shiftTarget(d.target), d.block);
  setCursor(Qt::OpenHandCursor);
  update();
}

void EditorStageDragOverlay::doubleClicked(Point location) {
  const EditorStageGeometry g = stageGeometry();
  const std::optional<int> block = g.currentBlock();
  if (!block) return;
  if (const std::optional<Target> target = g.hit(location)) model_.layout().resetShift(*block, shiftTarget(*target));
}

// ---- drawing ------------------------------------------------------------------------------

void EditorStageDragOverlay::paintEvent(QPaintEvent*) {
  // The drag's own target comes first, because hover_ isn't updated during a drag and may be
  // empty.
  const std::optional<Target> shown = drag_ ? std::optional(drag_->target) : hover_;
  if (!shown || model_.isPlaying()) return;
  const EditorStageGeometry g = stageGeometry();
  if (!g.currentBlock()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The dashed ghost goes down first, so the solid accent outline is drawn over it where the two
  // meet.
  if (drag_) {
    QColor ghost(Qt::white);
    ghost.setAlphaF(ghostOpacity);
    strokeOutline(painter, g.outline(*shown, true), outlinePen(ghost, 1, true));
  }
  strokeOutline(painter, g.outline(*shown, false), outlinePen(Palette::accent.resolve(*this), 2, false));
}

}  // namespace qv
