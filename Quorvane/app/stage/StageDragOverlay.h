#pragma once
// The layer over the program preview that moves, resizes and selects what is on
// the stage. It lies exactly over the fitted picture (its size is the preview's
// displayed size) and takes every pointer event there:
//   - pointing outlines the overlay, camera or screen under the pointer and sets
//     the pointer shape and hover help;
//   - clicking an overlay selects it and turns the inspector to its overlays
//     tab; clicking anything else clears the selection;
//   - dragging moves an overlay (snapping to the stage centre), resizes the
//     selected one by its handle, or shifts the camera or the screen; a
//     double-click puts the camera or the screen back; "Reset positions" puts
//     both back.
// During a drag only the live program shows the change (the engine's preview
// operations); the settings are written once, when the drag ends.
//
// Keeps no model state: the selection is the engine's, the inspector tab the
// user defaults'; only the drag and the hovered target live here.
//
// Thread: main.

#include "app/controls/PressDrag.h"
#include "app/stage/StageDragGeometry.h"
#include "app/stage/StageDragState.h"
#include "app/stage/StageDragTarget.h"
#include "platform/Geometry.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace qv {

class StageDocument;
class StageResetButton;
class StudioStatus;

class StageDragOverlay : public QWidget {
  Q_OBJECT
 public:
  using Target = StageDragTarget;
  using DragState = StageDragState;

  // A press must travel this far (points) before it becomes a drag.
  static constexpr double dragThreshold = 2;
  static constexpr int resetInset = 10;

  // What only the live side has: the program shows a drag before the settings
  // hold it, and knows where the camera's picture shows in its slot. Main thread.
  struct LiveStage {
    std::function<void(Point camera, Point screen)> previewShifts;
    std::function<void(const StageOverlay& overlay)> previewOverlay;
    std::function<Rect(const LayoutFrame& frame)> visibleCameraRect;
  };
  // What the layer shows and edits; each lives as long as the studio.
  struct Parts {
    StageDocument& document;
    const StudioStatus& status;
    // Puts the camera's and/or the screen's stage offsets back to none.
    std::function<void(bool camera, bool screen)> resetPositions;
    LiveStage live;
  };

  explicit StageDragOverlay(Parts parts, QWidget* parent = nullptr);

  // The displayed size of the stage: this widget's size, set by the preview.
  Size viewSize() const;
  // The geometry of the engine's state now, with this view's size and drag.
  StageDragGeometry stageGeometry() const;
  const std::optional<DragState>& drag() const { return drag_; }
  const std::optional<Target>& hover() const { return hover_; }
  // The drag's target while dragging, else what the pointer rests on.
  std::optional<Target> activeTarget() const;
  StageResetButton* resetButton() const { return resetButton_; }

  // The hover help for a hovered target; empty for none.
  static QString hoverHelp(const std::optional<Target>& target);
  // The pointer shape over a target while nothing is dragged.
  static Qt::CursorShape pointerShape(const std::optional<Target>& target);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The handlers, in view points.
  void hoverChanged(const std::optional<Point>& location);
  void clicked(Point location);
  void doubleClicked(Point location);
  void dragChanged(Point start, Size translation);
  void dragEnded();
  bool beginDrag(Point start);

  void stageLayers(QPainter& painter, const StageDragGeometry& geometry, const std::optional<StageOverlay>& selected);
  void elementOutline(QPainter& painter, const StageDragGeometry& geometry, bool isCamera);
  void selectionBox(QPainter& painter, const Rect& box, double rotation);
  void centreGuides(QPainter& painter);
  // Shows the reset button while nothing is dragged and a shift is not 0.
  void placeResetButton();
  void refresh();

  Parts parts_;
  std::optional<DragState> drag_;
  std::optional<Target> hover_;
  StageResetButton* resetButton_ = nullptr;

  // The pointer gesture: where the press began, whether it has become a drag,
  // and whether its release belongs to a double-click.
  PressDrag gesture_{dragThreshold};
  bool releaseEndsDoubleClick_ = false;
};

}  // namespace qv
