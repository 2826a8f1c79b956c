#include "app/QuorvaneApp.h"

#include "app/ApplicationAppearance.h"
#include "app/ApplicationLanguage.h"
#include "app/LinkApprovalDialog.h"
#include "app/LivePreviewWidget.h"
#include "app/MainWindow.h"
#include "app/commands/StudioCommands.h"
#include "capture/CameraDiscovery.h"
#include "engine/StudioEngine.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#ifdef QV_SANITIZE_THREAD
#include <opencv2/core/utility.hpp>
#endif

#include <cstdio>
#include <memory>
#include <optional>

namespace qv {

namespace {

// Clips named in QV_FILE_CAMERA (separated by ':') stand in as cameras on a
// machine that has none, such as a build or test machine; a real camera, when
// there is one, always wins.
StudioEngine::Dependencies engineDependencies() {
  StudioEngine::Dependencies d;
  const QStringList clips = qEnvironmentVariable("QV_FILE_CAMERA").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  if (!clips.isEmpty()) d.cameraDiscovery = makeCameraDiscovery(clips);
  return d;
}

// Until the window has a place for it, the engine's error sentence goes to the log.
void logErrors(StudioEngine& engine) {
  auto shown = std::make_shared<std::optional<QString>>();
  QObject::connect(&engine, &StudioEngine::changed, &engine, [&engine, shown] {
    if (engine.errorMessage() == *shown) return;
    *shown = engine.errorMessage();
    if (*shown) std::fprintf(stderr, "quorvane: %s\n", qPrintable(**shown));
  });
}

}  // namespace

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
#ifdef QV_SANITIZE_THREAD
  // OpenCV's worker pool is not instrumented, so ThreadSanitizer can't see its
  // loops end; in such a build its loops run on the calling thread.
  cv::setNumThreads(0);
#endif
  QApplication app(argc, argv);
  prepareApplication();
  app.setQuitOnLastWindowClosed(true);

  // The one engine, kept for the whole run; it outlives the window, whose
  // preview lets go of it first.
  StudioEngine engine(engineDependencies());
  logErrors(engine);

  MainWindow window;
  window.livePreview()->attach(engine.previewOutput());
  new StudioCommands(engine, window.menuBar());  // owned by the menu bar
  engine.setLinkApprovalHandler([&window](LinkVerb) { return askLinkApproval(&window); });
  QObject::connect(&window, &MainWindow::firstShown, &engine, [&engine] { engine.start(); });
  window.show();
  return app.exec();
}

}  // namespace qv
