#include "app/library/ProjectMenu.h"

#include "app/controls/LiteralText.h"
#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"

#include <QMenu>

namespace qv {

ProjectMenu::ProjectMenu(StudioEngine& engine, QWidget* parent) : QToolButton(parent), engine_(engine) {
  setObjectName(QStringLiteral("projectMenu"));
  setAutoRaise(true);
  setPopupMode(QToolButton::InstantPopup);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* menu = new QMenu(this);
  StudioEngine* e = &engine_;
  auto ask = [menu, e](const char* title, ProjectDialog dialog) {
    menu->addAction(literalText(localized(QString::fromUtf8(title))), [e, dialog] { e->projects().setProjectDialog(dialog); });
  };
  ask("New Project…", ProjectDialog::new_);
  ask("Open Project…", ProjectDialog::open);
  menu->addSeparator();
  menu->addAction(literalText(localized(QStringLiteral("Save Project"))), [e] { e->projects().saveProject(); });
  ask("Save Project As…", ProjectDialog::saveAs);
  ask("Rename Project…", ProjectDialog::rename);
  setMenu(menu);
  connect(&engine_, &StudioEngine::changed, this, &ProjectMenu::refresh);
  refresh();
}

void ProjectMenu::refresh() {
  setText(literalText(engine_.projects().projectName()));
  setToolTip(localized(QStringLiteral("Project")));
}

}  // namespace qv
