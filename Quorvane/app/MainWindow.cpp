#include "app/MainWindow.h"

#include "platform/Localization.h"

#include <QLabel>

namespace qv {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setMinimumSize(minimumWidth, minimumHeight);
  resize(defaultWidth, defaultHeight);
  auto* placeholder = new QLabel(localized(QStringLiteral("Quorvane")), this);
  placeholder->setAlignment(Qt::AlignCenter);
  setCentralWidget(placeholder);
}

}  // namespace qv
