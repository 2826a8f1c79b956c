/*
 * Turns pointer events over the preview into hover outlines, selection and drags, and draws the
 * result. gesture_ sorts moves into hovering, holding and dragging, and tells at release whether a
 * click or a drag has ended. beginDrag fills drag_, dragChanged updates it through a fresh
 * geometry and sends it to the live preview, and dragEnded empties it and writes to the document.
 * Since stageGeometry includes drag_, painting follows the edit before the settings hold it.
 */
#include "app/stage/StageDragOverlay.h"

#include "app/controls/Palette.h"
#include "app/stage/StageResetButton.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "inspector/InspectorTab.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace qv {

namespace {

constexpr double ghostOpacity = 0.45;
constexpr double guideOpacity = 0.35;
constexpr double overlayOutlineRadius = 2;
constexpr double handleRadius = 3;
constexpr double miterLimit = 10;

Point toPoint(const QPointF& p) { return {p.x(), p.y()}; }

QRectF toQRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// A line `width` points wide, dashed in points (Qt counts dashes in line widths).
QPen strokePen(const QColor& colour, double width, std::initializer_list<double> dashPoints = {}) {
  // Flat caps keep the dashes at their given length; Qt's default square cap would lengthen each
  // one by the line width.
  QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setMiterLimit(miterLimit);
  if (dashPoints.size() > 0) {
    QList<qreal> pattern;
    // With a 1.5 point line, a 4 point dash is stored as about 2.67 and a 3 point gap as 2.
    for (double d : dashPoints) pattern.append(d / width);
    pen.setDashPattern(pattern);
  }
  return pen;
}

void strokeRounded(QPainter& painter, const Rect& box, double radius, const QPen& pen) {
  if (!std::isfinite(box.x) || !std::isfinite(box.y) || box.isEmpty() || !std::isfinite(box.width) ||
      !std::isfinite(box.height))
    return;
  // The radius stops at half the shorter side, so 30 on a 40 x 20 box becomes 10, and a radius
  // that isn't finite gives square corners. std::clamp needs an upper limit of at least 0, which
  // is why empty boxes return first.
  const double r = std::isfinite(radius) ? std::clamp(radius, 0.0, std::min(box.width, box.height) / 2) : 0.0;
  QPainterPath path;
  path.addRoundedRect(toQRect(box), r, r);
  painter.strokePath(path, pen);
}

// Scales the colour's own alpha instead of replacing it, so a translucent colour gets fainter
// still.
QColor withOpacity(QColor colour, double opacity) {
  colour.setAlphaF(colour.alphaF() * opacity);
  return colour;
}

}  // namespace

StageDragOverlay::StageDragOverlay(Parts parts, QWidget* parent)
    : QWidget(parent), parts_(std::move(parts)), resetButton_(new StageResetButton(this)) {
  // Without tracking, Qt sends move events only while a button is down, and hovering would go
  // unnoticed.
  setMouseTracking(true);
  connect(resetButton_, &QAbstractButton::clicked, this, [this] { parts_.resetPositions(true, true); });
  connect(&parts_.document, &StageDocument::changed, this, &StageDragOverlay::refresh);
  // The layout and the camera's picture place the layers; the selection is drawn.
  for (auto group : {&StudioStatus::layoutChanged, &StudioStatus::captureChanged})
    connect(&parts_.status, group, this, &StageDragOverlay::refresh);
  connect(&parts_.document, &StageDocument::selectionChanged, this, &StageDragOverlay::refresh);
  // No signal has arrived yet, so the button's first place and visibility are set here.
  placeResetButton();
}

Size StageDragOverlay::viewSize() const { return {double(width()), double(height())}; }

// The geometry copies drag_ but refers to the document's settings, so it is built anew for each
// use and not stored.
StageDragGeometry StageDragOverlay::stageGeometry() const {
  return StageDragGeometry(
      parts_.document.settings(), parts_.status.layout(), parts_.document.selectedOverlayID(),
      parts_.live.visibleCameraRect, viewSize(), drag_);
}

std::optional<StageDragTarget> StageDragOverlay::activeTarget() const {
  return drag_ ? std::optional(drag_->target) : hover_;
}

QString StageDragOverlay::hoverHelp(const std::optional<Target>& target) {
  if (!target) return {};
  switch (target->kind) {
    case Target::Kind::overlay: return localized(QStringLiteral("Click to edit this overlay; drag to move it."));
    case Target::Kind::resize: return localized(QStringLiteral("Drag to resize."));
    case Target::Kind::camera:
      return localized(QStringLiteral("Drag to move the camera. Double-click to put it back."));
    case Target::Kind::screen:
      return localized(QStringLiteral("Drag to move the screen. Double-click to put it back."));
  }
  return {};
}

Qt::CursorShape StageDragOverlay::pointerShape(const std::optional<Target>& target) {
  if (!target) return Qt::ArrowCursor;
  return target->kind == Target::Kind::resize ? Qt::CrossCursor : Qt::OpenHandCursor;
}

// ---- pointer events ----------------------------------------------------------------------

void StageDragOverlay::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Nothing is selected or grabbed yet: the release or a later move decides between click and
  // drag.
  gesture_.press(event->position());
}

void StageDragOverlay::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  switch (gesture_.move(at, event->buttons() & Qt::LeftButton)) {
    case PressDrag::Motion::hover: return hoverChanged(toPoint(at));
    case PressDrag::Motion::held: return;
    // Passes on where the press began, not where the pointer is now, so the drag grabs what was
    // under the press even if the pointer has left it while crossing the threshold.
    case PressDrag::Motion::drag: return dragChanged(gesture_.start(), gesture_.translation(at));
  }
}

void StageDragOverlay::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !gesture_.pressed()) return QWidget::mouseReleaseEvent(event);
  const bool wasDrag = gesture_.release();
  // Reading the flag also clears it, after a drag as well, so the next plain click counts again.
  const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
  if (wasDrag) {
    dragEnded();
  } else if (!endsDoubleClick) {
    clicked(toPoint(event->position()));
  }
}

void StageDragOverlay::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // The second press of a double-click may still become a drag.
  gesture_.press(event->position());
  // Qt sends press, release, double-click, release. The first release has already run clicked, and
  // this flag keeps the last one from running it a second time.
  releaseEndsDoubleClick_ = true;
  doubleClicked(toPoint(event->position()));
}

void StageDragOverlay::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // During a drag this changes no hover state, since hoverChanged returns early.
  hoverChanged(std::nullopt);
}

void StageDragOverlay::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The release will never come: store what the program already shows rather
  // than leave the render side on a preview the settings don't hold.
  gesture_.release();
  // Returns at once when no drag is running, so an ordinary hide writes nothing to the document.
  dragEnded();
}

void StageDragOverlay::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeResetButton();
}

// ---- handlers ------------------------------------------------------------------------------

void StageDragOverlay::hoverChanged(const std::optional<Point>& location) {
  // hover_ keeps its old value through a drag; activeTarget reads the drag's target meanwhile, and
  // the next move after the drag brings hover_ up to date.
  if (drag_) return;
  const std::optional<Target> now = location ? stageGeometry().target(*location) : std::nullopt;
  if (now != hover_) {
    hover_ = now;
    setToolTip(hoverHelp(hover_));
    update();
  }
  // Set on every call, outside the comparison, because beginDrag and dragEnded change the cursor
  // without touching hover_.
  setCursor(pointerShape(now));
}

void StageDragOverlay::clicked(Point location) {
  const std::optional<Target> t = stageGeometry().target(location);
  if (t && t->isOverlayKind()) {
    parts_.document.setSelectedOverlayID(t->id);
    // The tab is switched through the user defaults, not by a call to the inspector. A click that
    // clears the selection leaves the tab alone.
    storeInspectorTab(UserDefaults::standard(), InspectorTab::overlays);
  } else {
    parts_.document.setSelectedOverlayID(std::nullopt);
  }
}

void StageDragOverlay::doubleClicked(Point location) {
  const std::optional<Target> t = stageGeometry().target(location);
  if (!t) return;
  // Resets only the element that was hit; a double-click on an overlay or its handle changes no
  // position.
  if (t->kind == Target::Kind::camera) parts_.resetPositions(true, false);
  if (t->kind == Target::Kind::screen) parts_.resetPositions(false, true);
}

bool StageDragOverlay::beginDrag(Point start) {
  const std::optional<Target> t = stageGeometry().target(start);
  if (!t) return false;
  const LayoutParams params = parts_.document.settings().layoutParams();
  // Current and start shifts both begin at the stored values. An overlay drag therefore leaves the
  // camera and screen where they are, although liveLayoutParams takes its shifts from the drag.
  DragState d{*t, params.cameraShift, params.screenShift, params.cameraShift, params.screenShift, {}, {}};
  if (t->isOverlayKind()) {
    // Two copies are kept: startOverlay stays as the base for every later change, while overlay
    // holds the edited result.
    d.startOverlay = d.overlay = parts_.document.overlay(t->id);
    parts_.document.setSelectedOverlayID(t->id);
  }
  drag_ = std::move(d);
  setCursor(Qt::ClosedHandCursor);
  return true;
}

void StageDragOverlay::dragChanged(Point start, Size translation) {
  // A gesture that began on nothing tries its start location again on each change.
  if (!drag_ && !beginDrag(start)) return;
  // The translation counts from the press, not from the previous move, which suits dragged's use
  // of the start values.
  drag_ = stageGeometry().dragged(*drag_, translation);
  if (drag_->target.isOverlayKind()) {
    if (drag_->overlay) parts_.live.previewOverlay(*drag_->overlay);
  } else {
    // Both shifts are sent although one element moves; the other still has its start value.
    parts_.live.previewShifts(drag_->camera, drag_->screen);
  }
  refresh();
}

void StageDragOverlay::dragEnded() {
  if (!drag_) return;
  // drag_ is emptied before the document is written, so a refresh triggered by that write already
  // sees the drag as over and draws from the settings.
  const DragState d = *std::exchange(drag_, std::nullopt);
  if (!d.target.isOverlayKind()) {
    parts_.document.setShifts(d.camera, d.screen);
  } else if (d.overlay) {
    // The edited copy replaces the whole stored overlay, not just its position or size.
    parts_.document.updateOverlay(d.overlay->id, [edited = *d.overlay](StageOverlay& stored) { stored = edited; });
  }
  setCursor(Qt::OpenHandCursor);
  refresh();
}

// ---- drawing -------------------------------------------------------------------------------

void StageDragOverlay::refresh() {
  placeResetButton();
  update();
}

void StageDragOverlay::placeResetButton() {
  const StudioSettings& s = parts_.document.settings();
  // Comparing with exactly 0 works because small shifts from a drag are snapped to exactly 0 by
  // the geometry.
  const bool shifted = s.cameraShiftX != 0 || s.cameraShiftY != 0 || s.screenShiftX != 0 || s.screenShiftY != 0;
  const QSize size = resetButton_->sizeHint();
  // Measured from the bottom-right corner: in a 640 point wide view a 90 point wide button starts
  // at x 540, leaving the inset of 10. It has to be placed again whenever the view is resized.
  resetButton_->setGeometry(width() - resetInset - size.width(), height() - resetInset - size.height(), size.width(),
                            size.height());
  resetButton_->setVisible(shifted && !drag_);
}

void StageDragOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // One geometry serves the whole paint, so outline, selection box and handle agree on the same
  // state.
  const StageDragGeometry g = stageGeometry();
  const std::optional<StageOverlay> selected = g.selectedOverlay();
  stageLayers(painter, g, selected);
  if (selected) selectionBox(painter, g.viewRect(overlayPixelRect(*selected, g.stageSize())), selected->rotation);
  // The guides show while an overlay is resized too, since that drag also carries an edited copy.
  if (drag_ && drag_->overlay) centreGuides(painter);
}

void StageDragOverlay::stageLayers(QPainter& painter, const StageDragGeometry& g,
                                   const std::optional<StageOverlay>& selected) {
  const std::optional<Target> active = activeTarget();
  if (!active) return;
  if (!active->isOverlayKind()) return elementOutline(painter, g, active->kind == Target::Kind::camera);
  // The selected overlay shows its selection box instead.
  if (selected && selected->id == active->id) return;
  // If the active overlay is no longer among the visible ones, the loop finds no match and nothing
  // is outlined.
  for (const StageOverlay& o : g.visibleOverlays()) {
    if (o.id != active->id) continue;
    strokeRounded(painter, g.viewRect(overlayPixelRect(o, g.stageSize())), overlayOutlineRadius,
                  strokePen(Palette::accent.resolve(*this), 2));
    return;
  }
}

void StageDragOverlay::elementOutline(QPainter& painter, const StageDragGeometry& g, bool isCamera) {
  // The ghost is drawn first so that the accent outline lies over it where they meet. homeFrame
  // leaves the shifts out, so the ghost stays put while the outline below follows the drag.
  if (drag_) {
    // The ghost where the layout puts the element.
    const LayoutFrame home = g.homeFrame();
    strokeRounded(painter, g.viewRect(g.elementRect(isCamera, home)), g.outlineRadius(isCamera, home),
                  strokePen(withOpacity(Qt::white, ghostOpacity), 1, {5, 4}));
  }
  const LayoutFrame current = g.currentFrame();
  strokeRounded(painter, g.viewRect(g.elementRect(isCamera, current)), g.outlineRadius(isCamera, current),
                strokePen(Palette::accent.resolve(*this), 2));
}

void StageDragOverlay::selectionBox(QPainter& painter, const Rect& box, double rotation) {
  if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.width) || !std::isfinite(box.height))
    return;
  const QColor accent = Palette::accent.resolve(*this);
  painter.save();
  // The origin moves to the box's centre so that the rotation turns around it; the rectangle is
  // then drawn from minus half its size. A rotation that isn't finite is skipped and the box drawn
  // upright.
  painter.translate(box.midX(), box.midY());
  if (std::isfinite(rotation)) painter.rotate(rotation);
  painter.setPen(strokePen(accent, 1.5, {4, 3}));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(-box.width / 2, -box.height / 2, box.width, box.height));
  painter.restore();

  // The handle stays upright whatever the overlay's rotation.
  QPainterPath handle;
  // Uses the same handleRect on the unrotated box as the hit test does, so the handle is drawn
  // where it can be grabbed, even if the dashed box is turned away from that corner.
  handle.addRoundedRect(toQRect(StageDragGeometry::handleRect(box)), handleRadius, handleRadius);
  painter.fillPath(handle, Qt::white);
  painter.strokePath(handle, strokePen(accent, 1.5));
}

void StageDragOverlay::centreGuides(QPainter& painter) {
  const QColor guide = withOpacity(Palette::accent.resolve(*this), guideOpacity);
  // Filled strips one point thick that start at the middle: in a 640 point wide view the upright
  // one covers x 320 to 321.
  painter.fillRect(QRectF(width() / 2.0, 0, 1, height()), guide);
  painter.fillRect(QRectF(0, height() / 2.0, width(), 1), guide);
}

}  // namespace qv
