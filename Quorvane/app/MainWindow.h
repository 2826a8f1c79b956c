#pragma once
// The studio's main window. Its content is the root view (title bar, the tab's
// page, the onboarding on first run); it owns only its widgets, the engine is
// owned elsewhere.

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

namespace qv {

class CloseThroughAlerts;
class LivePreviewWidget;
class RootView;
class StudioEngine;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `screenPreflight` as RootView takes it (empty: this desktop's).
  explicit MainWindow(StudioEngine& engine, std::function<bool()> screenPreflight = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  static constexpr int defaultWidth = 1384;
  static constexpr int defaultHeight = 844;
  static constexpr int minimumWidth = 1180;
  static constexpr int minimumHeight = 760;
  // Where the window's place and size are kept between runs (WindowFrame.h).
  static inline const QString frameKey = QStringLiteral("MainWindow");

  RootView* rootView() const { return root_; }
  // What closing the window asks for instead of closing it (the application
  // decides whether and how to quit); empty: the window closes as any other.
  void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
  // The live preview inside the studio page, or null while none is there.
  LivePreviewWidget* livePreview() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void keepFrame();

  RootView* root_;
  std::function<void()> closeHandler_;
  std::unique_ptr<CloseThroughAlerts> closeThroughAlerts_;
};

}  // namespace qv
