#include "app/MainWindow.h"

#include "app/root/RootView.h"
#include "app/root/WindowFrame.h"
#include "app/shell/CloseThroughAlerts.h"
#include "app/stage/LivePreviewWidget.h"
#include "platform/UserDefaults.h"

#include <QCloseEvent>

#include <utility>

namespace qv {

MainWindow::MainWindow(StudioEngine& engine, std::function<bool()> screenPreflight, QWidget* parent)
    : QMainWindow(parent), root_(new RootView(engine, std::move(screenPreflight), this)) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setMinimumSize(minimumWidth, minimumHeight);
  resize(defaultWidth, defaultHeight);
  // The last run's frame, fitted to this run's screens; a place given on the
  // command line (-qwindowgeometry) still wins when the window is shown.
  if (const auto saved = storedWindowFrame(UserDefaults::standard(), frameKey))
    if (const auto frame = fittedWindowFrame(*saved, minimumSize(), availableScreenAreas())) setGeometry(*frame);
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

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  keepFrame();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  keepFrame();
}

// Only a normal frame on screen: a maximised or minimised window comes back as it was before.
void MainWindow::keepFrame() {
  if (!isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  storeWindowFrame(UserDefaults::standard(), frameKey, geometry());
}

LivePreviewWidget* MainWindow::livePreview() const { return findChild<LivePreviewWidget*>(); }

}  // namespace qv
