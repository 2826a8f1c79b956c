#pragma once
// The studio window on a desktop with a window manager, a file camera, a take in
// the library, and the settings window the title bar's button opens; and the
// places of it a user can go to, each brought up the way a user brings it up
// (a tab clicked, a row of the sidebar clicked, a sheet asked for).

#include "WalkReading.h"
#include "app_windows/StudioWindowFixture.h"
#include "model/AppLanguage.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace qv {
class DrovikFactoryView;
class RemotePanelController;
class SegmentedTrack;
class SettingsWindow;
class TakeCard;
enum class InspectorTab;
}
namespace qv::test {
class FakeReelyard;
class VirtualCameraPeer;
}

namespace qv::walk {

// One place of the walk. `bring` shows it (again, when a control took it away)
// and returns the widget it is, or null when it can't be shown; `leave` puts the
// window back as the walk found it.
struct Stop {
  QString name;
  std::function<QWidget*()> bring;
  std::function<void()> leave = [] {};
  // A modal alert: shown by `raise` and read from inside its own loop.
  std::function<void()> raise = nullptr;
  // Its controls are made anew on a change (the remote on each of the engine's,
  // a card grid on each listing): those made anew are tried too, by their place.
  bool rebuilds = false;
};

// The shown widget of type T under `root`, or of the windows shown now.
template <class T>
T* find(QWidget& root) {
  for (QWidget* w : root.findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w)) return t;
  return nullptr;
}
template <class T>
T* shownWindow() {
  for (QWidget* w : test::shownWindows())
    if (auto* t = dynamic_cast<T*>(w)) return t;
  return nullptr;
}
// A click in the middle of `w`, when a user could click it.
void click(QWidget* w);

// A line of the walk's table.
struct Row {
  QString window;
  int controls = 0;
  int texts = 0;
  QStringList findings;
};

class WalkFixture : public test::StudioWindowFixture {
 public:
  // What the video-project service's people wrote in its projects: names, scene
  // titles, narration; shown in their words in every language.
  static QStringList videoProjectTexts();

 protected:
  WalkFixture();
  ~WalkFixture() override;
  void SetUp() override;
  void TearDown() override;
  std::vector<std::shared_ptr<CameraDevice>> cameras() override;
  std::shared_ptr<CameraExtensionManager> extensionManager() override;

  // Every place the walk visits, in order; `notVisited` the ones it can't reach yet.
  std::vector<Stop> stops();
  static QStringList notVisited();

  // Visits each stop; `seen` runs with its widget while it shows.
  void walk(const std::function<void(const Stop&, QWidget&)>& seen);

  // Why a control is not pressed, or empty.
  static QString skipReason(QWidget& control);

  static void print(const std::vector<Row>& rows, const QString& heading);

  // As the program starts: the stored language decides the catalogue, then the window.
  void startIn(AppLanguage language);
  // The settings window, opened with the title bar's button when it isn't shown.
  SettingsWindow* settings();

  // The library's section `section` in front (1: the video projects).
  SegmentedTrack* librarySection(int section);
  // The library's video-project section in front.
  DrovikFactoryView* videoProjects();
  // The fake video-project service's projects, its address stored, signed out.
  void serveVideoProjects();
  // Signed in to the video-project service with the fake's key, or signed out.
  bool signIn();
  void signOut();

 private:
  // The windows, tabs, pages and alerts; then the pickers, the library's and the
  // projects' sheets, the video projects, the post sheet, the presenter's panels
  // and the first-run setup.
  std::vector<Stop> studioStops();
  std::vector<Stop> sheetStops();
  std::vector<Stop> pickerStops();
  std::vector<Stop> libraryStops();
  std::vector<Stop> presenterStops();
  std::vector<Stop> remoteStops();
  std::vector<Stop> videoProjectStops();
  QWidget* studioTab(int tab);
  QWidget* inspectorTab(InspectorTab tab);
  // The library in front with its take's card made.
  TakeCard* takeCard();
  // Runs the entry of the card's "More" menu whose key is `key`.
  void runTakeAction(const char* key);

  QTemporaryDir clipDir_;
  std::unique_ptr<SettingsWindow> settings_;
  // The video-project service, and the camera daemon the remote's stops turn the
  // virtual camera on for (the kernel's part, loaded by root, is told as there
  // only meanwhile).
  std::unique_ptr<test::FakeReelyard> reelyard_;
  std::unique_ptr<test::VirtualCameraPeer> cameraDaemon_;
  std::shared_ptr<bool> cameraInstalled_ = std::make_shared<bool>(false);
  std::unique_ptr<RemotePanelController> remote_;
};

}  // namespace qv::walk
