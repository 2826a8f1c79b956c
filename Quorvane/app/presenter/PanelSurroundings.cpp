#include "app/presenter/PanelSurroundings.h"

#include "app/presenter/FloatingPanel.h"
#include "app/stage/ProgramPreview.h"
#include "engine/StudioEngine.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace qv {

std::optional<PanelSurroundings> panelSurroundings(StudioEngine& engine) {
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
  if (const std::optional<ScreenDescription> captured = engine.capturedScreen())
    for (const QScreen* s : QGuiApplication::screens())
      if (s->name() == captured->name && s != screen) around.capturedAvailable = s->availableGeometry();
  return around;
}

}  // namespace qv
