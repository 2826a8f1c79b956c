#include "app/library/ProjectDialogView.h"

#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"
#include "takes/TakeFolders.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

QString titleOf(ProjectDialog dialog) {
  switch (dialog) {
    case ProjectDialog::new_: return localized(QStringLiteral("New Project"));
    case ProjectDialog::open: return localized(QStringLiteral("Open Project"));
    case ProjectDialog::saveAs: return localized(QStringLiteral("Save Project As"));
    case ProjectDialog::rename: return localized(QStringLiteral("Rename Project"));
  }
  return {};
}

QString confirmTitleOf(ProjectDialog dialog) {
  switch (dialog) {
    case ProjectDialog::new_: return localized(QStringLiteral("Create"));
    case ProjectDialog::open: return localized(QStringLiteral("Open"));
    case ProjectDialog::saveAs: return localized(QStringLiteral("Save"));
    case ProjectDialog::rename: return localized(QStringLiteral("Rename"));
  }
  return {};
}

}  // namespace

ProjectDialogView::ProjectDialogView(StudioEngine& engine, ProjectDialog dialog, QWidget* parent)
    : QDialog(parent), engine_(engine), dialog_(dialog) {
  setObjectName(QStringLiteral("projectDialog"));
  setWindowTitle(titleOf(dialog));
  auto* column = new QVBoxLayout(this);
  if (dialog == ProjectDialog::open) {
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(localized(QStringLiteral("Search")));
    list_ = new QListWidget(this);
    list_->addItems(projectNames());
    column->addWidget(search_);
    column->addWidget(list_);
    connect(search_, &QLineEdit::textChanged, this, &ProjectDialogView::filter);
  } else {
    name_ = new QLineEdit(this);
    name_->setPlaceholderText(localized(QStringLiteral("Project name")));
    column->addWidget(name_);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  confirm_ = buttons->addButton(confirmTitleOf(dialog), QDialogButtonBox::AcceptRole);
  confirm_->setDefault(true);
  column->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &ProjectDialogView::confirm);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ProjectDialogView::filter() {
  const QString text = search_->text().trimmed();
  for (int i = 0; i < list_->count(); ++i)
    list_->item(i)->setHidden(!text.isEmpty() && !list_->item(i)->text().contains(text, Qt::CaseInsensitive));
}

void ProjectDialogView::confirm() {
  switch (dialog_) {
    case ProjectDialog::new_: engine_.projects().newProject(name_->text(), ProjectStart::current()); break;
    case ProjectDialog::saveAs: engine_.projects().saveProjectAs(name_->text()); break;
    case ProjectDialog::rename: engine_.projects().renameProject(name_->text()); break;
    case ProjectDialog::open: {
      const QListWidgetItem* chosen = list_->currentItem();
      if (!chosen || chosen->isHidden()) return;  // nothing chosen: the sheet stays
      engine_.projects().openProject(chosen->text());
      break;
    }
  }
  accept();
}

}  // namespace qv
