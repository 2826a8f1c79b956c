/*
 * Keeps a column of scene rows in step with the stage document and runs the presets menu and its
 * alerts. A change of the document leads to refreshRows(), which reuses row widgets by scene id; a
 * new presets version, or opening the menu, leads to refreshPresets(). The alerts share one path:
 * close the open one, set the state the new one needs, then present() it with a hook that acts on
 * the answer and resets that state. Scenes and presets are changed through the document and the
 * project control, whose signals bring the result back.
 */
#include "app/scenes/ScenesSection.h"

#include "app/controls/DesktopOpen.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/WindowAlert.h"
#include "app/scenes/SceneAlert.h"
#include "app/scenes/SceneListRow.h"
#include "app/scenes/SymbolButton.h"
#include "engine/ProjectControl.h"
#include "app/controls/LiveSide.h"
#include "engine/SourceCatalog.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"
#include "platform/OutsideFile.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace qv {

ScenesSection::ScenesSection(StageDocument& document, SourceCatalog& sources, ProjectControl& projects, LiveSide& live,
                             QWidget* parent)
    : QWidget(parent), document_(document), sources_(sources), projects_(projects), live_(live) {
  // As tall as its rows: the sidebar around it scrolls.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(6);
  // The header goes first: it creates loadMenu_, which refreshPresets() uses, and it takes the
  // layout's top place, so rows added later land below it.
  buildHeader(layout_);
  refreshRows();
  refreshPresets();
  connect(&document_, &StageDocument::changed, this, &ScenesSection::refreshRows);
  connect(&sources_, &SourceCatalog::devicesChanged, this, &ScenesSection::refreshRows);
  // This signal also comes for changes that have nothing to do with presets, so the version is
  // compared before the folder is listed and the menu rebuilt.
  connect(&live_, &LiveSide::changed, this, [this] {
    if (projects_.presetsVersion() != presetsVersionShown_) refreshPresets();
  });
}

void ScenesSection::setOpenSettings(std::function<void()> openSettings) {
  openSettings_ = std::move(openSettings);
  // The title follows the same test as managePresets(), so the item's text matches what a click
  // does; passing an empty function brings the folder title back.
  manage_->setText(literalText(localized(openSettings_ ? QStringLiteral("Manage Presets…") : QStringLiteral("Show Presets Folder"))));
}

void ScenesSection::setOpenFolder(std::function<void(const QUrl&)> openFolder) { openFolder_ = std::move(openFolder); }

void ScenesSection::buildHeader(QVBoxLayout* layout) {
  auto* header = new QHBoxLayout;
  header->setContentsMargins(4, 0, 4, 2);
  header->addWidget(new SectionLabel(QStringLiteral(QV_TEXT("Scenes")), this));
  header->addStretch(1);
  presetsButton_ = new SymbolButton(SymbolButton::Symbol::stack, Palette::textSecondary,
                                    QStringLiteral(QV_TEXT("Presets: save all your scenes and settings, or load a saved set")),
                                    QStringLiteral(QV_TEXT("Presets")), this);
  buildPresetsMenu();
  presetsButton_->setMenu(presetsMenu_);
  header->addWidget(presetsButton_);
  addButton_ = new SymbolButton(SymbolButton::Symbol::plus, Palette::textSecondary,
                                QStringLiteral(QV_TEXT("New scene, starting as a copy of the one on stage")),
                                QStringLiteral(QV_TEXT("New scene")), this);
  connect(addButton_, &QAbstractButton::clicked, this, [this] { document_.addScene(QString()); });
  header->addWidget(addButton_);
  layout->addLayout(header);
}

void ScenesSection::buildPresetsMenu() {
  presetsMenu_ = new QMenu(this);
  presetsMenu_->setToolTipsVisible(true);
  presetsMenu_->addAction(literalText(localized(QStringLiteral("Save Scenes as Preset…"))), this, &ScenesSection::askPresetName);
  loadMenu_ = presetsMenu_->addMenu(literalText(localized(QStringLiteral("Load Preset"))));
  presetsMenu_->addSeparator();
  manage_ = presetsMenu_->addAction(literalText(localized(QStringLiteral("Show Presets Folder"))), this, &ScenesSection::managePresets);
  // Files may have come or gone behind the engine's back (the file manager).
  connect(presetsMenu_, &QMenu::aboutToShow, this, &ScenesSection::refreshPresets);
}

void ScenesSection::refreshRows() {
  const auto& settings = document_.settings();
  const auto& scenes = settings.scenes;
  std::vector<SceneListRow*> rows;
  QHash<QUuid, SceneListRow*> byID;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const StudioScene& scene = scenes[i];
    // For the first of three scenes this holds number 1, whether it is active, then true, true and
    // false. Adding or moving one scene can change these values for its neighbours, so existing
    // rows get them anew as well.
    SceneListRow::Fields fields{scene,
                                int(i) + 1,
                                settings.activeSceneID == scene.id,
                                scenes.size() > 1,
                                i == 0,
                                i + 1 == scenes.size()};
    // A row keeps its widget while its scene is moved or renamed.
    SceneListRow* row = rowsByID_.take(scene.id);
    if (row) {
      row->setFields(std::move(fields));
    } else {
      const QUuid id = scene.id;
      // The hook keeps the id, not the scene, because the reference points into a list that may
      // change. The name is looked up when the hook runs, so the alert starts with the current
      // one; if the scene is gone, nothing opens.
      row = new SceneListRow(document_, sources_, std::move(fields), [this, id] {
        for (const StudioScene& s : document_.settings().scenes) {
          if (s.id == id) return askRename(id, s.name);
        }
      }, this);
    }
    rows.push_back(row);
    byID.insert(scene.id, row);
  }
  // take() above removed the rows still in use, so those left here belong to scenes that no longer
  // exist. They are hidden at once but deleted later, since the change may have started in a
  // handler of the row itself.
  for (SceneListRow* gone : std::as_const(rowsByID_)) {
    gone->hide();
    gone->deleteLater();
  }
  // Taking all rows out and adding them again puts reused widgets in list order: if A, B becomes
  // B, A, both keep their widgets but swap places. New rows are not in the layout yet, and
  // removing them does nothing.
  for (SceneListRow* row : rows) layout_->removeWidget(row);
  for (SceneListRow* row : rows) {
    layout_->addWidget(row);
    row->show();
  }
  rows_ = std::move(rows);
  rowsByID_ = std::move(byID);
}

void ScenesSection::refreshPresets() {
  presetsVersionShown_ = projects_.presetsVersion();
  loadMenu_->clear();
  const std::vector<SavedPreset> presets = listPresets();
  loadMenu_->menuAction()->setEnabled(!presets.empty());
  for (const SavedPreset& preset : presets) {
    // The preset is captured by value, because the list it comes from ends with this method while
    // the menu item lives on until the next refresh.
    loadMenu_->addAction(literalText(localizedName(preset.name())), this, [this, preset] { confirmLoad(preset); });
  }
}

void ScenesSection::closeAlert() {
  // Its own close hook resets the state it was opened with.
  if (alert_) alert_->reject();
}

void ScenesSection::present(SceneAlert* alert, std::function<void(bool confirmed)> done) {
  // The alert deletes itself on closing, and the QPointer then turns null, so closeAlert() and
  // openAlert() never see a dead one.
  alert_ = alert;
  alert->setAttribute(Qt::WA_DeleteOnClose);
  // finished comes for both accepting and rejecting, so the hook also runs on cancel, with false,
  // and can reset its state there.
  connect(alert, &QDialog::finished, this,
          [done = std::move(done)](int result) { done(result == QDialog::Accepted); });
  openWindowAlert(*alert, this);
}

void ScenesSection::askPresetName() {
  // Closing comes before the new state is set: the old alert's hook runs inside this call, and
  // would otherwise reset values meant for the new alert.
  closeAlert();
  presetName_.clear();
  savingPreset_ = true;
  const QString message = localized(
      QStringLiteral("Saves every scene with its layout, overlays, screen and camera, plus the look settings."));
  present(new SceneAlert(SceneAlert::Content{localized(QStringLiteral("Save preset")), message,
                          SceneAlert::Field{QStringLiteral("Preset name"), {}, Binding<QString>::to(presetName_)},
                          QStringLiteral(QV_TEXT("Save"))},
                         this),
          [this](bool confirmed) {
            // The project control trims the name and saves nothing for a blank one.
            if (confirmed) projects_.savePreset(presetName_);
            savingPreset_ = false;
          });
}

void ScenesSection::confirmLoad(const SavedPreset& preset) {
  closeAlert();
  // Holds a copy until the answer comes, since the alert does not block and the argument may be
  // gone by then.
  confirmLoad_ = preset;
  const QString message = localized(localizedFormat(
      QString::fromUtf8("Your scenes and look will be replaced. What you have now is saved as “%1$@”."),
      {ProjectControl::autosavePresetName}));
  present(new SceneAlert(SceneAlert::Content{localizedFormat(QString::fromUtf8("Load “%@”?"), {preset.name()}), message, std::nullopt,
                          QStringLiteral("Load")},
                         this),
          [this](bool confirmed) {
            if (confirmed) loadConfirmed();
            confirmLoad_.reset();
          });
}

void ScenesSection::loadConfirmed() {
  if (!confirmLoad_) return;
  // The name is needed both for the error text and as an argument to the load, so it is taken
  // before the file is read.
  const QString name = confirmLoad_->name();
  // Bounded, and never waiting on a FIFO or device put in the preset's place.
  const auto bytes = readOutsideFile(QFileInfo(confirmLoad_->url).absoluteFilePath(), presetReadLimit);
  // A file that can't be read ends here with an error line; loadPreset() is not called, so the
  // present scenes stay as they are.
  if (!bytes) {
    live_.showError(localizedFormat(QString::fromUtf8("Couldn't open the preset “%@”."), {name}));
    return;
  }
  projects_.loadPreset(*bytes, name, true);
}

void ScenesSection::askRename(const QUuid& id, const QString& currentName) {
  closeAlert();
  // The field is bound to name_, so it starts with the current name and the hook below finds the
  // edited text there.
  name_ = currentName;
  renaming_ = id;
  present(new SceneAlert(SceneAlert::Content{localized(QStringLiteral("Rename scene")), {},
                          SceneAlert::Field{QStringLiteral("Name"), QStringLiteral(QV_TEXT("New name for the scene")),
                                            Binding<QString>::to(name_)},
                          QStringLiteral("Rename")},
                         this),
          [this](bool confirmed) {
            // The document trims the name and keeps the old one for a blank field.
            if (confirmed && renaming_) document_.renameScene(*renaming_, name_);
            renaming_.reset();
          });
}

void ScenesSection::managePresets() {
  if (!openSettings_) {
    const QString folder = presetsFolder();
    // Creates the folder if it is missing, as before the first preset is saved, so the file
    // manager has something to open; an existing folder is left alone.
    QDir().mkpath(folder);
    if (openFolder_) openFolder_(QUrl::fromLocalFile(folder));
    else openOnDesktop(QUrl::fromLocalFile(folder), this);
    return;
  }
  UserDefaults::standard().setString(settingsPageKey, presetsPage);
  openSettings_();
}

}  // namespace qv
