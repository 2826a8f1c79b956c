#include "app/MainWindow.h"

#include "app/LivePreviewWidget.h"

namespace qv {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), preview_(new LivePreviewWidget(this)) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setMinimumSize(minimumWidth, minimumHeight);
  resize(defaultWidth, defaultHeight);
  setCentralWidget(preview_);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  emit firstShown();
}

}  // namespace qv
