#include "app/QuorvaneApp.h"

#include "app/ApplicationAppearance.h"
#include "app/ApplicationLanguage.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QStyleFactory>

namespace qv {

void prepareApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
  QGuiApplication::setDesktopFileName(QStringLiteral("digital.orvel.Quorvane"));
  // Fusion draws every palette role, so our light and dark palettes look the same
  // on every desktop.
  if (auto* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
  installTranslator(currentAppLanguage());
  applyStoredAndObserve();
}

int runQuorvaneApp(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication();
  app.setQuitOnLastWindowClosed(true);

  MainWindow window;
  window.show();
  return app.exec();
}

}  // namespace qv
