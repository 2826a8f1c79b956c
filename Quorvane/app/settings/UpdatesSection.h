#pragma once
// The General page's Updates group: "Version 0.1.0 (42)" with "Check for
// Updates…", which asks the menu's update check; without an https update feed
// in Info.json the button is disabled and a hint says why. Both are decided again
// on every refresh.
//
// Thread: main.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace qv {

class SettingsGroup;

class UpdatesSection : public QWidget {
 public:
  explicit UpdatesSection(std::function<void()> checkForUpdates, QWidget* parent = nullptr);

  QLabel* versionText() const { return version_; }
  QPushButton* checkButton() const { return check_; }
  QLabel* hint() const { return hint_; }
  void refresh();

 private:
  QLabel* version_;
  QPushButton* check_;
  QLabel* hint_;
};

}  // namespace qv
