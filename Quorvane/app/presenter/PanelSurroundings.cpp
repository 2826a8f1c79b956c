/*
 * Takes one snapshot of the rectangles a new panel has to avoid, all in global coordinates so that
 * they can be compared directly.
 */
#include "app/presenter/PanelSurroundings.h"

#include "app/controls/StagePicture.h"
#include "app/presenter/FloatingPanel.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace qv {

std::optional<PanelSurroundings> panelSurroundings() {
  const QScreen* screen = mainWindowScreen();
  if (!screen) return std::nullopt;
  PanelSurroundings around;
  around.available = screen->availableGeometry();
  if (const QWidget* window = mainWindow()) {
    around.window = window->frameGeometry();
    // Looked up by object name, so null when no child carries it; isVisible() is also false while
    // the window itself is hidden.
    const auto* picture = window->findChild<QWidget*>(QLatin1String(stagePictureName));
    if (picture && picture->isVisible())
      around.stage = QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size());
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<FloatingPanel*>(w) && w->isVisible()) around.panels.push_back(w->frameGeometry());
  return around;
}

}  // namespace qv
