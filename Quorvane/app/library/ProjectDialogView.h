#pragma once
// The project sheet: for a new project, saving under another name or renaming,
// a name field (a new project also picks what it starts with: this stage, a
// fresh one or a saved preset); for opening, a search field over the project
// names, most recently saved first, each row with its take count and when its
// scenes were saved, where a row opens its project. While the studio records,
// streams or runs the virtual camera a note says so and no row opens; the
// engine refuses what it must. The sheet closes after its one engine call;
// failures reach the window's alert through the engine.
//
// Thread: main. The listings are read again whenever the engine announces a
// change.

#include "engine/ProjectDialog.h"
#include "engine/ProjectStart.h"

#include <QDialog>

#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

#include <functional>

namespace qv {

class ProjectControl;
class StudioStatus;

class ProjectDialogView : public QDialog {
 public:
  // `status`: where the projects and the busy state announce their changes;
  // `isBusy`: recording, virtual camera on, or a stream connecting or live.
  ProjectDialogView(ProjectControl& projects, const StudioStatus& status, std::function<bool()> isBusy,
                    ProjectDialog dialog, QWidget* parent = nullptr);

  // What the name field starts with: empty for a new project and opening, the
  // name and " copy" for saving as, the name itself for renaming.
  static QString prefilledName(ProjectDialog dialog, const QString& projectName);
  // The row's second line: "N take(s)", then " · " and "saved " with the preset
  // file's date, or the note that the project has no saved scenes.
  static QString projectDetail(const QString& projectName);
  // The names whose text holds the trimmed search, letter case ignored.
  static QStringList matchingProjects(const QStringList& names, const QString& search);
  // What a new project starts from for the radio `start` (0 this stage, 1 a
  // fresh setup, 2 a preset): the picked preset while it is listed, the newest
  // until one is picked, else this stage.
  static ProjectStart startFor(int start, const std::optional<QString>& pickedPreset,
                               const std::vector<SavedPreset>& presets);

  ProjectDialog dialog() const { return dialog_; }
  QLineEdit* nameField() const { return name_; }
  QLineEdit* searchField() const { return search_; }
  QListWidget* projectList() const { return list_; }
  QPushButton* confirmButton() const { return confirm_; }
  QButtonGroup* startChoice() const { return start_; }
  QComboBox* presetPicker() const { return presetPicker_; }
  // The notes on show (busy, no presets, no projects), in order.
  QStringList hints() const;

  // Runs the dialog's engine operation once and closes.
  void commit();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildNameForm(QVBoxLayout* column);
  void buildOpenList(QVBoxLayout* column);
  QLabel* addHint(QVBoxLayout* column, const QString& text);
  // Reads the listings and the engine's state again.
  void refresh();
  void refreshRows();
  void refreshPresets();

  ProjectControl& projects_;
  std::function<bool()> isBusy_;
  ProjectDialog dialog_;
  bool committed_ = false;
  std::optional<QString> pickedPreset_;  // stays empty until the user picks one
  QLineEdit* name_ = nullptr;
  QLineEdit* search_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* confirm_ = nullptr;  // none for opening: a row opens
  QButtonGroup* start_ = nullptr;
  QWidget* presetChoice_ = nullptr;
  QWidget* pickerRow_ = nullptr;
  QComboBox* presetPicker_ = nullptr;
  QLabel* noPresets_ = nullptr;
  QLabel* noProjects_ = nullptr;
  QLabel* busy_ = nullptr;
};

}  // namespace qv
