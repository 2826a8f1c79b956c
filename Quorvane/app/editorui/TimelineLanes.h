#pragma once
// The timeline's lane area: one painted widget, as wide as the timeline's
// content, that draws the ruler, the scene, zoom, cut, voice and caption lanes,
// the hatching over cut parts, a new cut being dragged and the playhead. Blocks
// are items it paints and hit-tests (clicks, drags, hover help, cursors, the
// scene menu), each driven by its `TimelineBlock`. Only what an exposed
// rectangle touches is drawn: each lane finds its blocks there by binary
// search over the starts. The voice bars are worked out once per content
// width; scrolling and the playhead never recompute them, and a playhead move
// repaints the old and new playhead strips only.
//
// Every change goes to the model: selections, seeks (posted, the newest target
// winning), the edit transaction at the end of a drag, the block operations.
//
// Thread: main.

#include "app/editorui/TimelineBlock.h"
#include "editor/EditorSelection.h"
#include "app/editorui/Waveform.h"

#include "model/StageLayout.h"

#include <QUuid>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QMenu;

namespace qv {

class EditorModel;
struct EditDocument;

enum class TimelineLane { scenes, zoom, cuts, voice, captions };

class TimelineLanes : public QWidget {
  Q_OBJECT
 public:
  static constexpr double laneH = 28;
  static constexpr double gap = 5;
  static constexpr double rulerH = 20;
  static constexpr double rowsHeight = rulerH + 5 * laneH + 5 * gap;
  static constexpr double newCutDistance = 4;
  static constexpr double minZoom = 1;
  static constexpr double maxZoom = 12;

  struct Item {
    QUuid id;
    int index = 0;  // in the document's list
    TimelineBlock block;
    QString label;
    QString help;
    bool selected = false;
  };

  explicit TimelineLanes(EditorModel& model, QWidget* parent = nullptr);

  // pps = W ÷ max(D, 1) × zoom; the content is max(W, D × pps) wide.
  static double pointsPerSecond(double viewWidth, double duration, double zoom);
  static double laneTop(TimelineLane lane);
  // Times a drag across the cut lane stands for, kept within the take.
  static std::pair<double, double> newCutTimes(double fromX, double toX, double pps, double duration);

  // The five base layouts by name, each calling `choose` (main thread).
  static void addSceneChoices(QMenu& menu, QObject* context, const std::function<void(StageScene)>& choose);

  // The lane area's visible width W (the scroll area's viewport).
  void setViewWidth(double width);
  void setZoomLevel(double zoom);
  double zoomLevel() const { return zoom_; }
  double viewWidth() const { return viewWidth_; }
  double pps() const { return pps_; }
  double contentWidth() const;
  double duration() const { return duration_; }

  const std::vector<Item>& items(TimelineLane lane) const { return lanes_[size_t(lane)].items; }
  const std::optional<std::pair<double, double>>& newCut() const { return newCut_; }
  // Where the playhead's line and head are drawn.
  QRectF playheadLine() const;
  QRectF playheadHead() const;
  // The hatch over each normalised cut.
  std::vector<QRectF> hatchRects() const;
  // Every block of the lanes, scenes first, each lane in list order: its lane and item.
  int blockCount() const;
  std::pair<TimelineLane, const Item*> blockAt(int index) const;
  QRectF blockRect(int index) const;
  // Times the voice bars were worked out.
  int barPasses() const { return barPasses_; }

  QSize sizeHint() const override;

 signals:
  // The content width changed (zoom, width or document).
  void contentResized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Lane {
    std::vector<Item> items;
    std::vector<int> order;         // items by shown start
    std::vector<double> lefts;      // their left edges, along `order`
    std::vector<double> reachRight; // running maximum of right edges along `order`
  };
  struct Hit {
    TimelineLane lane;
    int item;
    TimelineBlock::Grip grip;
  };
  enum class Press { none, scrub, block, newCut };

  void documentChanged();
  void stateChanged();
  void relayout(bool documentChanged);
  void rebuildItems();
  void indexLane(Lane& lane);
  void refreshSelection();
  void refreshBars();
  std::optional<TimelineLane> laneAt(double y) const;
  std::optional<Hit> hitAt(QPointF at) const;
  // Item indices of a lane whose block (with handles) may touch [fromX, toX], in paint order.
  std::vector<int> itemsIn(const Lane& lane, double fromX, double toX) const;
  void paintLane(QPainter& painter, TimelineLane lane, double fromX, double toX) const;
  void paintBlock(QPainter& painter, TimelineLane lane, const Item& item) const;
  void paintCutLane(QPainter& painter, double fromX, double toX) const;
  void paintPlayhead(QPainter& painter) const;
  void updatePlayhead(double previous);
  void updateLaneRow(TimelineLane lane);
  void requestSeek(double seconds);
  void released(const Hit& hit, const TimelineBlock::Release& release);
  void sceneSelected(const Item& item);
  void sceneBoundaryMoved(const Item& item, double newStart);
  void laneCommitted(TimelineLane lane, QUuid id, double start, double end);
  void showSceneMenu(const Item& item, QPoint globalAt);

  EditorModel& model_;
  double viewWidth_ = 0;
  double zoom_ = 1;
  double duration_ = 0;
  double pps_ = 1;
  std::array<Lane, 5> lanes_;
  std::vector<std::pair<double, double>> hatches_;  // seconds
  std::vector<Waveform::Bar> bars_;
  double barsWidth_ = -1;
  std::vector<float> barsLevels_;
  int barPasses_ = 0;
  double playhead_ = 0;
  std::optional<EditorSelection> selection_;

  Press press_ = Press::none;
  std::optional<Hit> pressedHit_;
  QUuid pressedId_;
  QPointF pressAt_;
  std::optional<std::pair<double, double>> newCut_;
  std::optional<double> pendingSeek_;
  bool hoverResize_ = false;
};

}  // namespace qv
