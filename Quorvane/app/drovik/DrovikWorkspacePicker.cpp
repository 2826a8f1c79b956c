/*
 * Keeps a menu of workspaces in step with the Drovik service and hands the user's choice back to
 * it. A change in the service runs update(), which rebuilds the entries if they differ, marks the
 * chosen one and shows the notice or hides the compact menu. A choice goes only to the service.
 * Workspaces are asked for when the picker, or a compact menu that was hidden, comes on screen.
 */
#include "app/drovik/DrovikWorkspacePicker.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "drovik/DrovikService.h"
#include "platform/Localization.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int kMaxMenuWidth = 240;

QComboBox* makeMenu(bool compact, QWidget* parent) {
  auto* menu = new QComboBox(parent);
  menu->setObjectName(QStringLiteral("workspaceMenu"));
  menu->setAccessibleName(localized(QStringLiteral("Workspace")));
  menu->setToolTip(localized(QStringLiteral("The Drovik workspace Quorvane posts and builds videos in")));
  menu->setFont(ControlFont{compact ? 13.0 : 11.0}.font());
  menu->setMaximumWidth(kMaxMenuWidth);
  // Lets the menu's width follow its entries, up to the maximum set above.
  menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return menu;
}

}  // namespace

DrovikWorkspacePicker::DrovikWorkspacePicker(DrovikService& drovik, bool compact, QWidget* parent)
    : QWidget(parent), drovik_(drovik), compact_(compact) {
  menu_ = makeMenu(compact, this);
  // Qt sends activated only for a choice by the user, so the index set in update() doesn't come
  // back as a new choice.
  connect(menu_, &QComboBox::activated, this, &DrovikWorkspacePicker::choose);
  if (compact_) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(menu_);
  } else {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* title = new QLabel(localized(QStringLiteral("Workspace")), this);
    title->setFont(ControlFont{12.5}.font());
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addWidget(menu_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    column->addLayout(row);
    // Only the full form has a notice; in the compact form notice_ stays null, which update()
    // checks for.
    notice_ = new ToneLabel(Palette::red, ControlFont{11.5}, this);
    notice_->setObjectName(QStringLiteral("workspaceNotice"));
    notice_->setWordWrap(true);
    column->addWidget(notice_);
  }
  connect(&drovik_, &DrovikService::changed, this, &DrovikWorkspacePicker::update);
  update();
}

// With no workspaces the list is the default alone, with one it is that workspace alone, and with
// two it has three entries, the default first.
std::vector<DrovikWorkspacePicker::Entry> DrovikWorkspacePicker::entries(const std::vector<DrovikWorkspace>& workspaces) {
  std::vector<Entry> out;
  if (workspaces.size() != 1) out.push_back({localized(QStringLiteral("Drovik default")), std::nullopt});
  for (const DrovikWorkspace& w : workspaces) out.push_back({w.name, w.id});
  return out;
}

// A single workspace with none chosen keeps the menu hidden. A chosen id shows it even while the
// list is empty.
bool DrovikWorkspacePicker::compactShows(const std::vector<DrovikWorkspace>& workspaces,
                                         const std::optional<QString>& chosen) {
  return workspaces.size() > 1 || chosen.has_value();
}

void DrovikWorkspacePicker::update() {
  const std::vector<Entry> wanted = entries(drovik_.workspaces());
  const QSignalBlocker quiet(menu_);
  // An unchanged list is left alone, so a change elsewhere in the service doesn't empty and refill
  // the menu.
  if (wanted != shown_) {
    shown_ = wanted;
    menu_->clear();
    for (const Entry& e : shown_) menu_->addItem(e.title);
  }
  const std::optional<QString>& chosen = drovik_.workspaceID();
  // Stays -1 when no entry has the chosen id, which makes the combo box show its placeholder.
  int current = -1;
  for (size_t i = 0; i < shown_.size(); ++i)
    if (shown_[i].id == chosen) current = int(i);
  // A choice the list doesn't hold (not loaded yet) shows its id rather than a wrong entry.
  menu_->setPlaceholderText(chosen.value_or(QString()));
  menu_->setCurrentIndex(current);
  if (notice_) {
    notice_->setText(drovik_.workspaceNotice() ? localizedName(*drovik_.workspaceNotice()) : QString());
    notice_->setVisible(drovik_.workspaceNotice().has_value());
  }
  if (compact_) {
    const bool show = compactShows(drovik_.workspaces(), chosen);
    // Has to be read before setVisible() changes it. isHidden() tells the menu's own state,
    // whatever its parents' visibility.
    const bool appearing = show && menu_->isHidden();
    menu_->setVisible(show);
    // If the picker itself isn't on screen yet, showEvent does the asking later.
    if (appearing && isVisible()) loadIfEmpty();
  }
}

void DrovikWorkspacePicker::choose(int index) {
  // The negative check comes first, because a negative index turned into size_t would become a
  // huge number.
  if (index < 0 || size_t(index) >= shown_.size()) return;
  drovik_.selectWorkspace(shown_[size_t(index)].id);
}

void DrovikWorkspacePicker::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A compact picker that shows nothing asks for nothing.
  if (!compact_ || !menu_->isHidden()) loadIfEmpty();
}

void DrovikWorkspacePicker::loadIfEmpty() {
  // Does nothing without a key or once workspaces are loaded, so it can be called at each show.
  if (drovik_.hasKey() && drovik_.workspaces().empty()) drovik_.refresh(true);
}

}  // namespace qv
