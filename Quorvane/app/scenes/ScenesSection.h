#pragma once
// The scene list at the top of the studio sidebar, with its presets menu: a
// header ("Scenes", the presets menu, the add button) over one row per scene in
// list order. Presets are saved, loaded after a confirmation, or managed on the
// settings window's presets page; the section also owns the alerts these need and
// the rename alert that a row asks for. It changes nothing itself: every change
// is an operation of the stage document or the project control, and the list
// redraws from the document's settings.
//
// Thread: main. The open-settings hook runs on the main thread, from the menu.

#include "app/scenes/SceneAlert.h"
#include "takes/Presets.h"

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QVBoxLayout;

namespace qv {

class SceneListRow;
class LiveSide;
class ProjectControl;
class SourceCatalog;
class StageDocument;
class SymbolButton;

class ScenesSection : public QWidget {
  Q_OBJECT
 public:
  // The user-defaults key of the settings window's page, and its presets page.
  static inline const QString settingsPageKey = QStringLiteral("settings.page");
  static inline const QString presetsPage = QStringLiteral("presets");
  // Preset files are read whole before loading; a larger file is refused.
  static constexpr qint64 presetReadLimit = 16LL << 20;

  // `live` shows failures on the error line and tells when the presets may have changed.
  ScenesSection(StageDocument& document, SourceCatalog& sources, ProjectControl& projects, LiveSide& live,
                QWidget* parent = nullptr);

  // Opens (or brings forward) the settings window; "Manage Presets…" first
  // stores the presets page under "settings.page", then calls it. Main thread.
  void setOpenSettings(std::function<void()> openSettings);
  // Until a settings window can be opened, the presets are managed in their
  // folder: the item reads "Show Presets Folder" and hands the folder to this
  // (the desktop's file manager by default). Main thread.
  void setOpenFolder(std::function<void(const QUrl&)> openFolder);

  // The rows in list order.
  const std::vector<SceneListRow*>& rows() const { return rows_; }
  QMenu* presetsMenu() const { return presetsMenu_; }
  QMenu* loadPresetMenu() const { return loadMenu_; }
  SymbolButton* presetsButton() const { return presetsButton_; }
  SymbolButton* addButton() const { return addButton_; }
  // The alert now open, or null.
  SceneAlert* openAlert() const { return alert_; }

 private:
  void buildHeader(QVBoxLayout* layout);
  void buildPresetsMenu();
  void refreshRows();
  void refreshPresets();
  void closeAlert();
  void present(SceneAlert* alert, std::function<void(bool confirmed)> done);
  void askPresetName();
  void confirmLoad(const SavedPreset& preset);
  void loadConfirmed();
  void askRename(const QUuid& id, const QString& currentName);
  void managePresets();

  StageDocument& document_;
  SourceCatalog& sources_;
  ProjectControl& projects_;
  LiveSide& live_;
  std::function<void()> openSettings_;
  std::function<void(const QUrl&)> openFolder_;
  QAction* manage_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
  SymbolButton* presetsButton_ = nullptr;
  SymbolButton* addButton_ = nullptr;
  QMenu* presetsMenu_ = nullptr;
  QMenu* loadMenu_ = nullptr;
  std::vector<SceneListRow*> rows_;
  QHash<QUuid, SceneListRow*> rowsByID_;
  int presetsVersionShown_ = -1;

  // View state of the alerts; at most one is open.
  QPointer<SceneAlert> alert_;
  std::optional<QUuid> renaming_;
  QString name_;
  bool savingPreset_ = false;
  QString presetName_;
  std::optional<SavedPreset> confirmLoad_;
};

}  // namespace qv
