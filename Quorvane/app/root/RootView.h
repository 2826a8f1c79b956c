#pragma once
// The content of the main window. When it appears it decides, from the capture
// permissions and "onboarding.completed", whether the engine starts at once or the
// first-run onboarding comes first (the engine then starts when the onboarding
// closes). The working window is the title bar over the page of the chosen tab.
// A bar over it all tells why the run started on the default settings, when it
// did (see SettingsNotice). The root view also presents the posting sheet, the
// project sheet and the engine's error message, each clearing its engine field
// when it closes, and follows the notifications "Quorvane.openStudio" and
// "Quorvane.openEditor".
//
// Thread: main.

#include "app/library/LibraryView.h"
#include "app/root/MainTab.h"
#include "app/settings/OnboardingView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QMessageBox;
class QStackedWidget;

namespace qv {

class EditorModel;
class EditorView;
class PostToSocialView;
class SettingsNotice;
class ProjectDialogView;
class StudioEngine;
class StudioView;
class TitleBar;

// The studio's parts the video projects reach, from the engine.
StudioSide studioSideOf(StudioEngine& engine);
// The engine's parts the library shows and drives.
LibraryView::Parts libraryParts(StudioEngine& engine);

class RootView : public QWidget {
  Q_OBJECT
 public:
  // `screenPreflight` says whether the screen may be captured now (tests give their own).
  explicit RootView(StudioEngine& engine, std::function<bool()> screenPreflight = {}, QWidget* parent = nullptr);
  ~RootView() override;

  MainTab tab() const { return tab_; }
  void setTab(MainTab tab);
  bool showSetup() const { return showSetup_; }
  // The onboarding closes itself through this (false); true only shows it.
  void setShowSetup(bool show);

  TitleBar* titleBar() const { return titleBar_; }
  StudioView* studio() const { return studio_; }
  // The window's one editor model, for the editor's views.
  EditorModel& editorModel() const { return *editorModel_; }
  OnboardingView* onboarding() const { return onboarding_; }
  // The page on show under the title bar.
  QWidget* currentPage() const;
  QMessageBox* errorAlert() const;
  // Null when the settings were read as they were.
  SettingsNotice* settingsNotice() const { return settingsNotice_; }
  PostToSocialView* postSheet() const;
  ProjectDialogView* projectSheet() const;

 signals:
  // After each call of the engine's start() made here.
  void engineStarted();
  // "Quit Quorvane" in the setup: the application's own quit path ends the run.
  void quitRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void runStartupGate();
  OnboardingView::Wiring onboardingWiring();
  void startEngine();
  void engineChanged();
  void showSettingsNotice();
  void presentError();
  void presentNotice();
  // A message box over the window that never blocks it; closing it calls `closed`.
  QMessageBox* messageBox(const QString& objectName, const QString& text, std::function<void()> closed);
  void presentPostSheet();
  void presentProjectSheet();
  void notified(const QString& name);
  void showCurrent();

  StudioEngine& engine_;
  std::function<bool()> screenPreflight_;
  MainTab tab_ = MainTab::studio;
  bool showSetup_ = false;
  bool engineStartedOnce_ = false;

  QStackedWidget* root_;
  QWidget* working_;
  TitleBar* titleBar_;
  QStackedWidget* pages_;
  StudioView* studio_;
  // The one editor model of the window; its pending save is written on quit.
  EditorModel* editorModel_;
  EditorView* editor_;
  LibraryView* library_;
  SettingsNotice* settingsNotice_ = nullptr;
  OnboardingView* onboarding_ = nullptr;
  QPointer<QMessageBox> alert_;
  QPointer<QMessageBox> noticeBox_;
  QPointer<PostToSocialView> postSheet_;
  QPointer<ProjectDialogView> projectSheet_;
};

}  // namespace qv
