#pragma once
// The process-wide objects and the application's answers to the desktop: it
// creates the one engine and the main window, opens links of the scheme
// "quorvane", and decides when the application may quit. Main thread only.

#include "app/shell/Diagnostics.h"
#include "app/commands/StudioCommands.h"
#include "app/shell/HealthReport.h"
#include "engine/StudioEngine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class QTimer;


namespace qv {

class EditorModel;
class MainWindow;
class RemotePanelController;
class SettingsWindow;
class Teleprompter;


// The studio's parts the menu bar's commands read and drive.
StudioCommands::Parts studioCommandParts(StudioEngine& engine);
// The studio's teleprompter and its window; its changes reach the engine's status.
std::unique_ptr<Teleprompter> studioTeleprompter(StudioEngine& engine);

class AppDelegate : public QObject {
  Q_OBJECT
 public:
  // How long a quit waits for the take being finished before it gives up.
  static constexpr int takeSaveLimitSeconds = 60;
  static constexpr int takeSavePollMilliseconds = 100;

  explicit AppDelegate(StudioEngine::Dependencies dependencies, QObject* parent = nullptr);
  ~AppDelegate() override;

  StudioEngine& engine() { return engine_; }
  MainWindow* mainWindow() const { return window_.get(); }
  // The presenter's remote; null before launch has finished.
  RemotePanelController* remote() const { return remote_.get(); }

  // The health reports, the exception handler and the main window; the
  // engine starts when the window's start-up gate says so.
  void applicationDidFinishLaunching();

  // Each link in order through the engine, once it has started; links that
  // come earlier wait for that. An empty list shows the main window again.
  void openURLs(const QStringList& urls);
  // Shows the main window again and brings it to the front.
  void showMainWindow();
  // Brings the application forward as it was left: the window the user last
  // worked in on top (the settings page a sign-in started from stays in front
  // of the studio), the main window when that one is gone.
  void bringToFront();
  // Opens the settings window on the stored page (made on first use), raised.
  void openSettings();
  // Null until first opened.
  SettingsWindow* settingsWindow() const { return settings_.get(); }

  // No dock keeps a closed application in sight here, so closing the main
  // window quits: at once when idle; while a take records, a stream runs or
  // the virtual camera is on, only after the user answers the question (then
  // as the quit command does).
  void mainWindowCloseRequested();
  // The open question about quitting, or null.
  QWidget* quitQuestion() const { return quitQuestion_; }
  // The quit command: at once when no take is recorded or being finished;
  // otherwise the take is stopped and the application quits once it is on
  // disk (at most takeSaveLimitSeconds later), showing "Saving the take…"
  // meanwhile.
  void requestQuit();
  bool isSavingTake() const { return savingWindow_ != nullptr; }

 signals:
  // The application may end now; `takeSaved` is false when a take was still
  // being written when the wait gave up.
  void terminateApproved(bool takeSaved);

 private:
  void engineStarted();
  void checkTakeSaved();

  StudioEngine engine_;
  Diagnostics diagnostics_;
  std::unique_ptr<HealthReporter> health_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<RemotePanelController> remote_;
  std::unique_ptr<SettingsWindow> settings_;
  StudioCommands* commands_ = nullptr;  // owned by the menu bar
  bool engineStarted_ = false;
  QStringList waitingLinks_;
  QPointer<QWidget> savingWindow_;
  QPointer<QWidget> quitQuestion_;
  QPointer<QWidget> lastActive_;  // the last window of ours that had the keyboard
  QTimer* savingPoll_ = nullptr;
  QElapsedTimer savingSince_;
};

}  // namespace qv
