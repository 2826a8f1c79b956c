#include "app/QuorvaneApp.h"

#include "app/AppDelegate.h"
#include "app/MainWindow.h"
#include "app/root/RootView.h"
#include "app/shell/ApplicationAppearance.h"
#include "app/shell/ApplicationLanguage.h"
#include "app/shell/InstanceLink.h"
#include "app/shell/QuitSignal.h"
#include "capture/CameraDiscovery.h"
#include "capture/ShareableContent.h"
#include "capture/picker/AreaOutline.h"
#include "capture/picker/AreaPicker.h"
#include "editor/EditorModel.h"
#include "engine/StudioEngine.h"
#include "imaging/ParallelLoops.h"
#include "media/FfmpegLog.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStyleFactory>

#ifdef QV_SANITIZE_THREAD
#include <opencv2/core/utility.hpp>
#endif

#include <cstdio>
#include <cstdlib>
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

void logWhenChanged(std::optional<QString>& shown, const std::optional<QString>& now) {
  if (now == shown) return;
  shown = now;
  if (shown) std::fprintf(stderr, "quorvane: %s\n", qPrintable(*shown));
}

// The engine's error sentences, notices and notes on the last take go to the log
// as well as to the window.
void logMessages(StudioEngine& engine) {
  struct Shown {
    std::optional<QString> error, notice, takeNote;
  };
  auto shown = std::make_shared<Shown>();
  const auto log = [&engine, shown] {
    logWhenChanged(shown->error, engine.errorMessage());
    logWhenChanged(shown->notice, engine.takes().notice());
    logWhenChanged(shown->takeNote, engine.takes().lastTakeNote());
  };
  for (auto group : {&StudioStatus::errorChanged, &StudioStatus::takesChanged})
    QObject::connect(&engine.status(), group, &engine, log);
}

// And the editor's, which its own alert shows.
void logMessages(EditorModel& editor) {
  auto shown = std::make_shared<std::optional<QString>>();
  QObject::connect(&editor, &EditorModel::stateChanged, &editor,
                   [&editor, shown] { logWhenChanged(*shown, editor.errorMessage()); });
}

// The frame around a captured area, shown and moved as the engine says. It
// lives as long as the engine keeps the handler.
void showAreaOutline(StudioEngine& engine) {
  auto outline = std::make_shared<AreaOutline>();
  engine.capture().setAreaOutlineHandler([outline](const std::optional<AreaOutlinePlacement>& placement) {
    if (placement) outline->update(placement->area, screen(placement->displayID));
    else outline->update(std::nullopt, nullptr);
  });
}

// The area picker the engine opens when the user is to draw an area.
void pickAreasOnScreen(StudioEngine& engine) {
  engine.capture().setAreaPickerHandler([](QScreen* screen, std::optional<Rect> selection, double stageAspect,
                                           std::function<void(std::optional<Rect>)> completion) {
    AreaPicker::open(screen, selection, stageAspect, std::move(completion));
  });
}

}  // namespace

void prepareApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
  QGuiApplication::setDesktopFileName(QStringLiteral("digital.orvel.Quorvane"));
  // Every window takes it, the panels too; the title bar and the About box draw it.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/digital.orvel.Quorvane.svg")));
  // Fusion draws every palette role, so our light and dark palettes look the same
  // on every desktop.
  if (auto* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
  installTranslator(currentAppLanguage());
  FfmpegLog::install();
  applyStoredAndObserve();
}

int runQuorvaneApp(int argc, char** argv) {
  // Before any thread starts an OpenCV loop: the render queue keeps a small
  // preview's loops on its own thread through it.
  installParallelLoops();
#ifdef QV_SANITIZE_THREAD
  // OpenCV's worker pool is not instrumented, so ThreadSanitizer can't see its
  // loops end; in such a build its loops run on the calling thread.
  cv::setNumThreads(0);
#endif
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const QStringList links = linksInArguments(arguments);
  // Quitting may wait for a take to be written (AppDelegate::takeSaveLimitSeconds).
  waitForRelaunchingInstance(std::chrono::seconds(AppDelegate::takeSaveLimitSeconds + 30));
  const QString socketPath = instanceSocketPath();
  // A later launch only hands its links (or a request for the window) to the
  // running application; it needs no display for that.
  if (const auto handed = handToRunningInstance(socketPath, links); handed != HandOver::noInstance) {
    if (handed == HandOver::refused) std::fprintf(stderr, "quorvane: the running Quorvane did not take the link\n");
    return handed == HandOver::handedOver ? 0 : 1;
  }

  QApplication app(argc, argv);
  prepareApplication();

  InstanceServer instances;
  if (!instances.listen(socketPath))
    std::fprintf(stderr, "quorvane: can't listen at %s; links from later launches won't arrive\n",
                 qPrintable(socketPath));

  // The delegate keeps the one engine for the whole run.
  AppDelegate delegate(engineDependencies());
  logMessages(delegate.engine());
  showAreaOutline(delegate.engine());
  pickAreasOnScreen(delegate.engine());
  QObject::connect(&instances, &InstanceServer::linksArrived, &delegate,
                   [&delegate](const QStringList& arrived) { delegate.openURLs(linksInArguments(arrived)); });
  QObject::connect(&instances, &InstanceServer::peerRefused, &delegate, [](unsigned uid) {
    std::fprintf(stderr, "quorvane: refused a link from user %u\n", uid);
  });
  QuitSignal quitSignal;
  QObject::connect(&quitSignal, &QuitSignal::quitRequested, &delegate, &AppDelegate::requestQuit);
  QObject::connect(&delegate, &AppDelegate::terminateApproved, &app, [](bool takeSaved) {
    if (takeSaved) {
      // Not quit(): that asks every window to close first, and the main window
      // answers a close by asking to quit.
      QCoreApplication::exit(0);
      return;
    }
    // The take's writer is stuck: tearing the engine down would wait for it
    // without end, so the process ends here, with the settings on disk.
    UserDefaults::standard().sync();
    std::fflush(nullptr);
    std::_Exit(1);
  });

  delegate.applicationDidFinishLaunching();
  logMessages(delegate.mainWindow()->rootView()->editorModel());
  if (!links.isEmpty()) delegate.openURLs(links);
  const int code = app.exec();
  // A change made just before quitting may still wait for its write.
  UserDefaults::standard().sync();
  return code;
}

}  // namespace qv
