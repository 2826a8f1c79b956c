#pragma once
// The settings window: 720 × 500, a 210-wide sidebar of the ten pages with the
// version line at its foot, a hairline, and the chosen page under its title in
// a scrolling area. The page shown is whatever "settings.page" holds, also
// while the window is open, so any view opens a page by storing it and then
// asking for the window (openOn). A page's view is made afresh on each switch.
//
// Thread: main. The defaults' changes arrive on the main thread (the views
// write them there).

#include "app/settings/SettingsEnvironment.h"
#include "model/SettingsPage.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace qv {

class SettingsSidebarRow;
class UserDefaults;
class VersionLineButton;

class SettingsWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int windowWidth = 720;
  static constexpr int windowHeight = 500;
  static constexpr int sidebarWidth = 210;

  explicit SettingsWindow(SettingsEnvironment environment, QWidget* parent = nullptr);

  // Shows the window (on the stored page), raised and activated, every time.
  void open();
  // Stores `page`, then opens the window on it.
  void openOn(SettingsPage page);

  SettingsPage shownPage() const { return shown_.value_or(defaultSettingsPage); }
  // The view of the shown page (a placeholder for a page not built yet).
  QWidget* pageView() const { return pageView_; }
  const std::vector<SettingsSidebarRow*>& rows() const { return rows_; }
  VersionLineButton* versionLine() const { return version_; }
  QLabel* pageTitle() const { return title_; }

 signals:
  // The shown page changed and its new view is in place.
  void pageShown(SettingsPage page);

 private:
  QWidget* makeSidebar();
  QWidget* makePageArea();
  // Shows the stored page; the view is rebuilt only when the page differs.
  void showStoredPage();

  SettingsEnvironment environment_;
  UserDefaults& defaults_;
  std::vector<SettingsSidebarRow*> rows_;
  VersionLineButton* version_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QVBoxLayout* pageColumn_ = nullptr;
  QLabel* title_ = nullptr;
  QWidget* pageView_ = nullptr;
  std::optional<SettingsPage> shown_;
};

}  // namespace qv
