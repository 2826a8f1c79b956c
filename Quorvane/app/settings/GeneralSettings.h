#pragma once
// The General page: updates, the theme (applied to every window at once) and
// the interface language, which applies when the program reopens; picking one
// shows the row that reopens it on the spot.
//
// Thread: main.

#include "app/settings/SettingsEnvironment.h"
#include "model/AppLanguage.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class SegmentedTrack;
class UpdatesSection;

class GeneralSettings : public QWidget {
 public:
  explicit GeneralSettings(const SettingsEnvironment& environment, QWidget* parent = nullptr);

  UpdatesSection* updates() const { return updates_; }
  SegmentedTrack* theme() const { return theme_; }
  QComboBox* languageMenu() const { return language_; }
  // The reopen row; hidden until a language is picked on this page.
  QWidget* reopenRow() const { return reopenRow_; }
  QPushButton* reopenButton() const { return reopen_; }
  // Says the program couldn't be started again; hidden otherwise.
  QLabel* reopenFailure() const { return failure_; }

 private:
  void buildAppearance();
  void buildLanguage();
  void reopen();

  SettingsEnvironment environment_;
  UpdatesSection* updates_ = nullptr;
  SegmentedTrack* theme_ = nullptr;
  QComboBox* language_ = nullptr;
  QWidget* reopenRow_ = nullptr;
  QPushButton* reopen_ = nullptr;
  QLabel* failure_ = nullptr;
};

}  // namespace qv
