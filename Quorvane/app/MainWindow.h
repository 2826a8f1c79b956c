#pragma once
// The studio's main window. Owns only its widgets; the engine and models it shows
// are owned elsewhere. For now its one view is the live preview.

#include <QMainWindow>

namespace qv {

class LivePreviewWidget;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  static constexpr int defaultWidth = 1384;
  static constexpr int defaultHeight = 844;
  static constexpr int minimumWidth = 1180;
  static constexpr int minimumHeight = 760;
  // The stage's margins around the preview, left and right / top and bottom.
  static constexpr int stageMarginX = 20;
  static constexpr int stageMarginY = 14;

  LivePreviewWidget* livePreview() const { return preview_; }

 signals:
  // Once, when the window is shown for the first time (the engine starts then).
  void firstShown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  LivePreviewWidget* preview_;
  bool shownOnce_ = false;
};

}  // namespace qv
