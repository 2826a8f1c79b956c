#include "app/MainWindow.h"

#include "app/stage/LivePreviewWidget.h"

#include <QVBoxLayout>

namespace qv {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), preview_(new LivePreviewWidget(this)) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setMinimumSize(minimumWidth, minimumHeight);
  resize(defaultWidth, defaultHeight);
  // The stage: the preview inset from the window's edges, the window's own colour
  // showing around it.
  auto* stage = new QWidget(this);
  auto* layout = new QVBoxLayout(stage);
  layout->setContentsMargins(stageMarginX, stageMarginY, stageMarginX, stageMarginY);
  layout->addWidget(preview_);
  setCentralWidget(stage);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  emit firstShown();
}

}  // namespace qv
