/*
 * Keeps the project button and its menu in step with the engine by two routes. Engine notices run
 * refresh(), which renews the button's text, help and accessible name; the menu's aboutToShow runs
 * buildItems(), which throws the old items away and makes new ones. The actions mostly pass
 * requests to the project control, and the dialog entries only set which dialog is wanted.
 */
#include "app/library/ProjectMenu.h"

#include "app/controls/DesktopOpen.h"
#include "app/controls/LiteralText.h"
#include "engine/ProjectControl.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QLocale>
#include <QMenu>

namespace qv {

QStringList ProjectMenu::recentProjects(const QStringList& projectNames, const QString& current) {
  // A name is another project when its folder differs: "a/b" lives in "a-b".
  const QString own = sanitizedName(current);
  // The limit counts the names kept, not those looked at: of 14 names including the current one,
  // 13 are candidates and the first 12 are listed in the order given.
  QStringList others;
  for (const QString& name : projectNames)
    if (name != own && others.size() < recentCount) others << name;
  return others;
}

ProjectMenu::ProjectMenu(Parts parts, QWidget* parent) : QToolButton(parent), parts_(std::move(parts)) {
  setObjectName(QStringLiteral("projectMenu"));
  setAutoRaise(true);
  setPopupMode(QToolButton::InstantPopup);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setMenu(new QMenu(this));
  for (auto group : {&StudioStatus::projectsChanged, &StudioStatus::takesChanged})
    connect(&parts_.status, group, this, &ProjectMenu::refresh);
  // The items (the recent list read from disk among them) are made as the menu
  // opens, with the engine's state of that moment.
  connect(menu(), &QMenu::aboutToShow, this, &ProjectMenu::buildItems);
  refresh();
  // Fills the menu once up front, so it has its items before it is first opened.
  buildItems();
}

// The second and third sentences bring their own leading space, so the text reads correctly
// whether or not a save time is known.
QString ProjectMenu::helpText() const {
  const ProjectControl& projects = parts_.projects;
  QString text = localizedFormat(
      QStringLiteral("Project \u201C%1$@\u201D: its scenes, settings and takes. Changes save by themselves."),
      {projects.projectName()});
  if (const auto& saved = projects.projectSavedAt())
    text += localizedFormat(QStringLiteral(" Saved %1$@."),
                            {QLocale().toString(saved->toLocalTime().time(), QLocale::ShortFormat)});
  return text + localized(QStringLiteral(" Click for New, Open, Save As and more"));
}

void ProjectMenu::revealProjectFolder() {
  // The folder uses the sanitized name: "a/b" has to lead to "a-b", where the raw name would point
  // to a folder "b" inside "a".
  const QString folder = QDir(projectsFolder()).filePath(sanitizedName(parts_.projects.projectName()));
  // Also creates missing parents and succeeds when the folder already exists.
  QDir().mkpath(folder);
  revealOnDesktop(folder, this);
}

void ProjectMenu::refresh() {
  const QString name = parts_.projects.projectName();
  setText(literalText(localizedName(name)));
  setToolTip(helpText());
  setAccessibleName(localized(QStringLiteral("Project: %1")).arg(localizedName(name)));
}

void ProjectMenu::buildItems() {
  const QString name = parts_.projects.projectName();
  QMenu* items = menu();
  // clear() deletes the menu's own actions but not a submenu object, which is why the submenu is
  // deleted separately; otherwise each opening would leave one more behind.
  items->clear();
  delete recent_;  // the parent menu is about to open: its submenu isn't shown
  ProjectControl* projects = &parts_.projects;
  // Returns the action so that the caller can disable it, as is done for renaming.
  const auto ask = [items, projects](const char* title, ProjectDialog dialog) {
    return items->addAction(literalText(localized(QString::fromUtf8(title))),
                            [projects, dialog] { projects->setProjectDialog(dialog); });
  };
  ask(QV_TEXT("New Project…"), ProjectDialog::new_);
  QMenu* recent = recent_ = items->addMenu(literalText(localized(QStringLiteral("Open Recent"))));
  recent->setObjectName(QStringLiteral("openRecent"));
  const QStringList others = recentProjects(projectNames(), name);
  for (const QString& other : others)
    recent->addAction(literalText(localizedName(other)), [projects, other] { projects->openProject(other); });
  // Recent projects open straight away with no sheet in between, so they are disabled while busy.
  // New, Open and Save As stay enabled, since their sheets show the busy note.
  recent->setEnabled(!others.isEmpty() && !parts_.isBusy());
  ask(QV_TEXT("Open Project…"), ProjectDialog::open);
  items->addSeparator();
  items->addAction(literalText(localized(QStringLiteral("Save Project"))), [projects] { projects->saveProject(); });
  ask(QV_TEXT("Save Project As…"), ProjectDialog::saveAs);
  // The engine refuses a rename while a take records or is still being
  // finished: its files go to the folder it started in.
  ask("Rename…", ProjectDialog::rename)
      ->setEnabled(!parts_.status.isRecording() && !parts_.takes.isFinishingTake());
  items->addSeparator();
  items->addAction(literalText(localized(QStringLiteral("Show in Folder"))), this, &ProjectMenu::revealProjectFolder);
}

}  // namespace qv
