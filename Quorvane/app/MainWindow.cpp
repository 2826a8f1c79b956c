#include "app/MainWindow.h"

#include "app/root/CloseThroughAlerts.h"
#include "app/root/RootView.h"
#include "app/stage/LivePreviewWidget.h"

#include <QCloseEvent>

#include <utility>

namespace qv {

MainWindow::MainWindow(StudioEngine& engine, std::function<bool()> screenPreflight, QWidget* parent)
    : QMainWindow(parent), root_(new RootView(engine, std::move(screenPreflight), this)) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setMinimumSize(minimumWidth, minimumHeight);
  resize(defaultWidth, defaultHeight);
  setCentralWidget(root_);
  closeThroughAlerts_ = std::make_unique<CloseThroughAlerts>(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closeHandler_) {
    QMainWindow::closeEvent(event);
    return;
  }
  // The window stays until the application quits, so a take or a stream never
  // goes on out of sight.
  event->ignore();
  closeHandler_();
}

LivePreviewWidget* MainWindow::livePreview() const { return findChild<LivePreviewWidget*>(); }

}  // namespace qv
