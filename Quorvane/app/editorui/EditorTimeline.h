#pragma once
// The band across the bottom of the edit tab: a tool row (split, add zoom, the
// scene menu and the timeline's zoom), the lane labels beside a horizontally
// scrolling lane area (the ruler, five lanes, the hatching and the playhead).
// Once a click has given it the keyboard focus, S splits the scene at the
// playhead, Z adds a zoom there (its auto-repeat ignored, so holding it adds
// one) and Backspace or Delete removes the selected block; those keys are
// taken even when they change nothing. Nothing here scrolls by itself: the
// scroll position is the user's.
//
// Thread: main.

#include <QWidget>

class QScrollArea;
class QSlider;

namespace qv {

class EditorModel;
class Hairline;
class TimelineLanes;
class ToolChip;

class EditorTimeline : public QWidget {
  Q_OBJECT
 public:
  static constexpr int bandHeight = 284;
  static constexpr int labelW = 92;
  static constexpr int sidePadding = 20;
  static constexpr int topPadding = 10;
  static constexpr int bottomPadding = 14;
  static constexpr int rowSpacing = 8;
  static constexpr int columnSpacing = 12;
  static constexpr int toolRowHeight = 32;
  static constexpr int zoomSliderWidth = 140;

  explicit EditorTimeline(EditorModel& model, QWidget* parent = nullptr);

  TimelineLanes* lanes() const { return lanes_; }
  QScrollArea* scrollArea() const { return scroll_; }
  QSlider* zoomSlider() const { return zoomSlider_; }
  ToolChip* splitChip() const { return split_; }
  ToolChip* zoomChip() const { return addZoom_; }
  ToolChip* sceneChip() const { return sceneMenu_; }
  double zoomLevel() const;
  // 1 to 12; the slider follows.
  void setZoomLevel(double zoom);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeToolRow();
  QWidget* makeLabelColumn();
  void showSceneMenu();

  EditorModel& model_;
  TimelineLanes* lanes_;
  QScrollArea* scroll_;
  QSlider* zoomSlider_ = nullptr;
  ToolChip* split_ = nullptr;
  ToolChip* addZoom_ = nullptr;
  ToolChip* sceneMenu_ = nullptr;
  Hairline* topLine_;
};

}  // namespace qv
