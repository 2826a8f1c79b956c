#include "app/presenter/PanelSurroundings.h"

#include "app/presenter/FloatingPanel.h"
#include "app/stage/ProgramPreview.h"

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
    if (const auto* preview = window->findChild<ProgramPreview*>()) {
      const QRect picture = preview->pictureRect();
      around.openArea = QRect(preview->mapToGlobal(picture.topLeft()), picture.size());
    }
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<FloatingPanel*>(w) && w->isVisible()) around.panels.push_back(w->frameGeometry());
  return around;
}

}  // namespace qv
