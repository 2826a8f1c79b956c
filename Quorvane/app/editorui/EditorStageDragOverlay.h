#pragma once
// The transparent layer over the editor's picture through which the camera or
// the screen of the scene under the playhead is moved: pointing outlines it,
// dragging moves it (only the outline follows until the release, which stores
// the shift in that scene block as one undoable edit) and a double-click puts
// it back where the scene's layout places it. While the take plays only the
// double-click acts; there is no outline or hover help then.
//
// Thread: main.

#include "app/controls/PressDrag.h"
#include "app/editorui/EditorStageGeometry.h"

#include <QPointF>
#include <QWidget>

#include <optional>

namespace qv {

class EditorModel;

class EditorStageDragOverlay : public QWidget {
  Q_OBJECT
 public:
  using Target = EditorStageTarget;

  // A press must travel this far (points) before it becomes a drag.
  static constexpr double dragThreshold = 2;

  explicit EditorStageDragOverlay(EditorModel& model, QWidget* parent = nullptr);

  EditorStageGeometry stageGeometry() const;
  const std::optional<EditorStageDrag>& drag() const { return drag_; }
  const std::optional<Target>& hover() const { return hover_; }
  static QString hoverHelp(const std::optional<Target>& target);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void hoverChanged(const std::optional<Point>& location);
  void dragChanged(Point start, Size translation);
  void dragEnded();
  void doubleClicked(Point location);
  void playingChanged();

  EditorModel& model_;
  std::optional<EditorStageDrag> drag_;
  std::optional<Target> hover_;
  PressDrag gesture_{dragThreshold};
  bool wasPlaying_ = false;
};

}  // namespace qv
