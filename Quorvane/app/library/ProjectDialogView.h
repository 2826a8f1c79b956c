#pragma once
// The project sheet in its least form: for a new project, saving under another
// name or renaming, a name field; for opening, a search field over the project
// names, most recently changed first. The confirming button runs the engine's
// project operation; failures reach the window's alert through the engine.
//
// Thread: main.

#include "engine/ProjectDialog.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class StudioEngine;

class ProjectDialogView : public QDialog {
 public:
  ProjectDialogView(StudioEngine& engine, ProjectDialog dialog, QWidget* parent = nullptr);

  ProjectDialog dialog() const { return dialog_; }
  QLineEdit* nameField() const { return name_; }
  QLineEdit* searchField() const { return search_; }
  QListWidget* projectList() const { return list_; }
  QPushButton* confirmButton() const { return confirm_; }

 private:
  void filter();
  void confirm();

  StudioEngine& engine_;
  ProjectDialog dialog_;
  QLineEdit* name_ = nullptr;
  QLineEdit* search_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* confirm_;
};

}  // namespace qv
