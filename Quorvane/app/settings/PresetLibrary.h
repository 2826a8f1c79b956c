#pragma once
// The "Saved presets" group of the Presets page: the save row ("Save current",
// or "Replace" while the typed name is taken, following each keystroke), one row
// per preset file, newest first, with Load (after a confirmation; the current
// setup is kept as the autosave preset first) and a menu to rename, update with
// the current setup, show in the file manager and move to the Trash. It owns no
// data: the files are the preset store's, the operations the project control's,
// with failures on the live side's error line. The list is read again whenever
// the project control's presets counter moves.
//
// Thread: main.

#include "takes/Presets.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QMenu;
class QPushButton;
class QUrl;
class QVBoxLayout;

namespace qv {

class LiveSide;
class ProjectControl;
class SettingsGroup;
class ToneLabel;

class PresetLibrary : public QWidget {
 public:
  // `openFolder` opens a folder when no file manager answers (empty: the desktop's opener).
  // `live` shows failures on the error line and tells when the presets may have changed.
  PresetLibrary(ProjectControl& projects, LiveSide& live, std::function<void(const QUrl&)> openFolder,
                QWidget* parent = nullptr);

  // "N scenes · " and the date it was saved, translated.
  static QString detailText(const SavedPreset& preset);

  QLineEdit* nameField() const { return newName_; }
  QPushButton* saveButton() const { return save_; }
  ToneLabel* emptyHint() const { return hint_; }
  const std::vector<SavedPreset>& shown() const { return shown_; }
  // The row of the preset at `index` of shown(), and its parts.
  QWidget* row(int index) const;
  QPushButton* loadButton(int index) const;
  QMenu* rowMenu(int index) const;
  QMessageBox* loadConfirmation() const { return confirm_; }
  QInputDialog* renamePrompt() const { return renamePrompt_; }

  // The actions, as the controls run them.
  void save();
  void askToLoad(const SavedPreset& preset);
  void load();
  void askToRename(const SavedPreset& preset);
  void rename(const QString& typed);

 private:
  void refresh();
  void updateSaveButton();
  QWidget* makeRow(const SavedPreset& preset);

  ProjectControl& projects_;
  LiveSide& live_;
  std::function<void(const QUrl&)> openFolder_;
  SettingsGroup* group_;
  QLineEdit* newName_;
  QPushButton* save_;
  ToneLabel* hint_;
  QWidget* rows_;
  QVBoxLayout* rowColumn_;
  std::vector<SavedPreset> shown_;
  int shownVersion_ = -1;
  std::optional<SavedPreset> confirmLoad_;
  std::optional<SavedPreset> renaming_;
  QPointer<QMessageBox> confirm_;
  QPointer<QInputDialog> renamePrompt_;
};

}  // namespace qv
