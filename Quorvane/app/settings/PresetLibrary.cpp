/*
 * Shows the saved presets as rows and turns clicks into calls on the project control, which does
 * the saving, renaming and deleting. refresh rebuilds every row from the preset files and is the
 * one place that fills shown_; it runs at construction, after a load and when the presets counter
 * differs from shownVersion_. Loading goes through a confirmation: askToLoad remembers the preset
 * in confirmLoad_, and load takes it from there. The row accessors find controls by their place in
 * the widget tree, so they depend on how makeRow nests them.
 */
#include "app/settings/PresetLibrary.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LiteralText.h"
#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "app/settings/SettingsGroup.h"
#include "engine/ProjectControl.h"
#include "app/controls/LiveSide.h"
#include "platform/DateText.h"
#include "platform/FileManagerReveal.h"
#include "platform/Localization.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// Counts only spaces and tabs: an empty text or two spaces are blank, " a" is not, and any other
// character, a no-break space included, counts as text.
bool blank(const QString& text) {
  for (QChar c : text)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) return false;
  return true;
}

}  // namespace

QString PresetLibrary::detailText(const SavedPreset& preset) {
  const qsizetype count = preset.sceneNames.size();
  return localizedCount(QStringLiteral("%lld scenes"), count, QStringLiteral("%lld scene")) +
         QString::fromUtf8(" · ") + abbreviatedDateTimeText(preset.modified);
}

PresetLibrary::PresetLibrary(ProjectControl& projects, LiveSide& live, std::function<void(const QUrl&)> openFolder,
                             QWidget* parent)
    : QWidget(parent),
      projects_(projects),
      live_(live),
      openFolder_(std::move(openFolder)),
      group_(new SettingsGroup(QStringLiteral(QV_TEXT("Saved presets")),
                               QString::fromUtf8(QV_TEXT("A preset holds every scene — layouts, positions, overlays, screen "
                                                 "settings, screen and camera — plus the look and presenter settings. "
                                                 "Loading one replaces your scenes; what you had is autosaved first.")),
                               this)),
      newName_(new QLineEdit(group_)),
      save_(new QPushButton(group_)),
      hint_(makeHint(QStringLiteral(QV_TEXT("No presets yet. Name your current setup above and save it.")), group_)),
      rows_(new QWidget(group_)),
      rowColumn_(new QVBoxLayout(rows_)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(group_);
  auto* saveRow = new QWidget(group_);
  auto* line = new QHBoxLayout(saveRow);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(8);
  newName_->setObjectName(QStringLiteral("presetName"));
  newName_->setPlaceholderText(localized(QStringLiteral("Preset name")));
  newName_->setToolTip(localized(QStringLiteral("Name for a new preset of your current scenes and settings")));
  save_->setToolTip(localized(QStringLiteral("Save all your scenes and settings as a preset with this name")));
  line->addWidget(newName_, 1);
  line->addWidget(save_);
  group_->addRow(saveRow);
  group_->addRow(hint_);
  rowColumn_->setContentsMargins(0, 0, 0, 0);
  rowColumn_->setSpacing(0);
  group_->addRow(rows_);
  connect(newName_, &QLineEdit::textChanged, this, &PresetLibrary::updateSaveButton);
  // Return saves even while the button is disabled (a blank name saves nothing).
  connect(newName_, &QLineEdit::returnPressed, this, &PresetLibrary::save);
  connect(save_, &QPushButton::clicked, this, &PresetLibrary::save);
  // The signal says only that something may have changed. Comparing the counter keeps the rows,
  // and a menu open on one of them, from being destroyed and rebuilt for nothing.
  connect(&live_, &LiveSide::changed, this, [this] {
    if (projects_.presetsVersion() != shownVersion_) refresh();
  });
  refresh();
}

void PresetLibrary::updateSaveButton() {
  const QString name = newName_->text();
  // The typed text is looked up as it stands, untrimmed; the empty check keeps an empty field from
  // asking for a preset without a name.
  const bool replace = !name.isEmpty() && presetExists(name);
  save_->setText(literalText(localized(replace ? QStringLiteral("Replace") : QStringLiteral("Save current"))));
  save_->setEnabled(!blank(name));
}

void PresetLibrary::refresh() {
  // Noted before the files are listed: if the counter moved in between, the two numbers would
  // differ and the next change signal would read the list again instead of missing it.
  shownVersion_ = projects_.presetsVersion();
  shown_ = listPresets();
  while (QLayoutItem* item = rowColumn_->takeAt(0)) {
    // Taking an item from the layout leaves its widget alive, so both must be disposed of. The
    // widget goes by deleteLater because a refresh may be running inside a signal from one of its
    // own controls; the item has no such users and is deleted at once.
    if (QWidget* w = item->widget()) w->deleteLater();
    delete item;
  }
  for (const SavedPreset& preset : shown_) rowColumn_->addWidget(makeRow(preset));
  hint_->setVisible(shown_.empty());
  rows_->setVisible(!shown_.empty());
  // The list may have gained or lost the typed name, which decides between the two button titles
  // even though the text did not change.
  updateSaveButton();
}

// The lambdas below capture the preset by value: shown_ is replaced at each refresh, so a
// reference into it could dangle while a row or its dialog still uses it.
QWidget* PresetLibrary::makeRow(const SavedPreset& preset) {
  auto* row = new QWidget(rows_);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  line->setSpacing(10);
  auto* block = new QWidget(row);
  auto* texts = new QVBoxLayout(block);
  texts->setContentsMargins(0, 0, 0, 0);
  texts->setSpacing(2);
  auto* name = new QLabel(preset.name(), block);
  name->setFont(ControlFont{12.5, QFont::Medium}.font());
  auto* detail = new ToneLabel(Palette::textTertiary, {11}, block);
  detail->setText(detailText(preset));
  detail->setWordWrap(false);
  texts->addWidget(name);
  texts->addWidget(detail);
  block->setToolTip(preset.sceneNames.isEmpty()
                        ? preset.name()
                        : localized(QStringLiteral("Scenes: ")) + preset.sceneNames.join(QStringLiteral(", ")));
  auto* load = new QPushButton(literalText(localized(QStringLiteral("Load"))), row);
  load->setToolTip(
      localized(QStringLiteral("Replace your scenes and look with this preset (your current setup is autosaved first)")));
  connect(load, &QPushButton::clicked, this, [this, preset] { askToLoad(preset); });
  auto* more = new QToolButton(row);
  keepSymbolIcon(*more, QStringLiteral("ellipsis.circle"), Palette::textSecondary);
  more->setAutoRaise(true);
  more->setPopupMode(QToolButton::InstantPopup);
  more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
  more->setToolTip(localized(QStringLiteral("Rename, update, show or delete this preset")));
  auto* menu = new QMenu(more);
  menu->addAction(literalText(localized(QString::fromUtf8("Rename…"))), this, [this, preset] { askToRename(preset); });
  menu->addAction(literalText(localized(QStringLiteral("Update with Current Setup"))), this,
                  [this, preset] { projects_.savePreset(preset.name()); });
  menu->addAction(literalText(localized(QStringLiteral("Show in File Manager"))), this, [this, preset] {
    revealInFileManager(preset.url, openFolder_ ? OpenFolder(openFolder_) : OpenFolder{});
  });
  menu->addSeparator();
  menu->addAction(literalText(localized(QStringLiteral("Move to Trash"))), this,
                  [this, preset] { projects_.deletePreset(preset.url); });
  more->setMenu(menu);
  line->addWidget(block);
  line->addStretch(1);
  line->addWidget(load);
  line->addWidget(more);
  return row;
}

// itemAt gives null for an index outside the layout, so such an index yields null here and in the
// two accessors below instead of a crash.
QWidget* PresetLibrary::row(int index) const {
  QLayoutItem* item = rowColumn_->itemAt(index);
  return item ? item->widget() : nullptr;
}

QPushButton* PresetLibrary::loadButton(int index) const {
  QWidget* r = row(index);
  // Load is the row's one direct QPushButton child; the menu button is a QToolButton and does not
  // match. A second push button placed directly in the row could be returned instead.
  return r ? r->findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QMenu* PresetLibrary::rowMenu(int index) const {
  QWidget* r = row(index);
  auto* more = r ? r->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  return more ? more->menu() : nullptr;
}

void PresetLibrary::save() {
  projects_.savePreset(newName_->text());
  // Emptied whatever the save came to; clearing text emits textChanged, so the button goes back to
  // its disabled "Save current".
  newName_->clear();
}

void PresetLibrary::askToLoad(const SavedPreset& preset) {
  confirmLoad_ = preset;
  if (confirm_) confirm_->close();
  confirm_ = new QMessageBox(QMessageBox::NoIcon, localizedFormat(QString::fromUtf8("Load “%@”?"), {preset.name()}),
                             QString(), QMessageBox::NoButton, window());
  confirm_->setObjectName(QStringLiteral("loadConfirmation"));
  confirm_->setAttribute(Qt::WA_DeleteOnClose);
  confirm_->setText(localizedFormat(QString::fromUtf8("Load “%@”?"), {preset.name()}));
  // The autosave's own file name, untranslated: it is the name the file gets.
  confirm_->setInformativeText(
      localizedFormat(QString::fromUtf8("Your scenes and look will be replaced. What you have now is saved as “%1$@”."),
                      {ProjectControl::autosavePresetName}));
  QPushButton* loadButton = confirm_->addButton(literalText(localized(QStringLiteral("Load"))), QMessageBox::AcceptRole);
  confirm_->addButton(literalText(localized(QStringLiteral("Cancel"))), QMessageBox::RejectRole);
  confirm_->setDefaultButton(loadButton);
  // finished arrives for buttons, Escape and a closed window alike, so the clicked button is
  // compared. load must run before the reset, because it takes the preset from confirmLoad_.
  connect(confirm_, &QMessageBox::finished, this, [this, loadButton, box = confirm_.data()] {
    if (box->clickedButton() == loadButton) load();
    confirmLoad_.reset();
  });
  // Returns at once and leaves the event loop running; the answer is handled in the slot above.
  confirm_->open();
}

void PresetLibrary::load() {
  if (!confirmLoad_) return;
  // Takes the preset out and leaves confirmLoad_ empty, so a second call without a new question
  // does nothing.
  const SavedPreset preset = *std::exchange(confirmLoad_, std::nullopt);
  const std::optional<QByteArray> bytes = readPresetFile(preset.url);
  // The project control is called only with bytes in hand, so an unreadable file leaves the
  // current scenes untouched.
  if (!bytes) {
    live_.showError(localizedFormat(QString::fromUtf8("Couldn't open the preset “%@”."), {preset.name()}));
    return;
  }
  projects_.loadPreset(*bytes, preset.name(), true);
  // A file that is no preset still leaves the autosave behind.
  refresh();
}

void PresetLibrary::askToRename(const SavedPreset& preset) {
  renaming_ = preset;
  if (renamePrompt_) renamePrompt_->close();
  renamePrompt_ = new QInputDialog(window());
  renamePrompt_->setObjectName(QStringLiteral("renamePrompt"));
  renamePrompt_->setAttribute(Qt::WA_DeleteOnClose);
  renamePrompt_->setWindowTitle(localized(QStringLiteral("Rename preset")));
  renamePrompt_->setLabelText(localized(QStringLiteral("Rename preset")));
  renamePrompt_->setTextValue(preset.name());
  renamePrompt_->setOkButtonText(literalText(localized(QStringLiteral("Rename"))));
  renamePrompt_->setCancelButtonText(literalText(localized(QStringLiteral("Cancel"))));
  // The input dialog has no call for a placeholder, so its inner field is looked up, and the step
  // is skipped if none is found.
  if (auto* field = renamePrompt_->findChild<QLineEdit*>()) field->setPlaceholderText(localized(QStringLiteral("Name")));
  connect(renamePrompt_, &QInputDialog::textValueSelected, this, &PresetLibrary::rename);
  connect(renamePrompt_, &QInputDialog::finished, this, [this] { renaming_.reset(); });
  renamePrompt_->open();
}

// Acts only while a preset is pending in renaming_; the typed name is passed on unchanged.
void PresetLibrary::rename(const QString& typed) {
  if (!renaming_) return;
  const SavedPreset preset = *std::exchange(renaming_, std::nullopt);
  projects_.renamePreset(preset.url, typed);
}

}  // namespace qv
