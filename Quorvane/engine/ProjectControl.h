#pragma once
// Projects and presets: the current project's name and next take number, its
// preset file (saved now or by the autosave after an edit), opening, creating,
// saving under a new name and renaming projects, and loading, saving, trashing
// and renaming presets. The folders and files themselves belong to
// takes/TakeFolders and takes/Presets; the preset JSON to the settings model.
// Changes of what it publishes are announced through the engine's `changed`.
//
// Threads: main thread only, the autosave timer included; failures are shown
// through the engine's error message.

#include "engine/EngineAccess.h"
#include "engine/ProjectDialog.h"
#include "engine/ProjectStart.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace qv {

class StageDocument;

class ProjectControl {
 public:
  // What the control works on besides the engine access: the engine's, alive
  // as long as the control. Each is called on the main thread.
  struct Wiring {
    // The stage presets load onto; its settings are what a save writes.
    StageDocument* document = nullptr;
    // The busy test that refuses switching and creating projects.
    std::function<bool()> busy;
    // A take recorded or still being finished: its files go to the folder it
    // started in, so the folder must not move.
    std::function<bool()> takeInProgress;
    // Another project became current (opened or created): what the previous
    // one showed, such as its last take, is let go. May be empty.
    std::function<void()> projectSwitched;
  };

  static constexpr double autosaveDelaySeconds = 2.0;
  static inline const QString projectNameKey = QStringLiteral("projectName");
  // The preset that keeps the stage as it was before the last load from a list
  // or an import.
  static inline const QString autosavePresetName = QStringLiteral("Autosave before last load");

  // Reads the project name from the user defaults ("Untitled" without one).
  ProjectControl(EngineAccess engine, Wiring wiring);
  ~ProjectControl();

  ProjectControl(const ProjectControl&) = delete;
  ProjectControl& operator=(const ProjectControl&) = delete;

  // ---- the current project ----------------------------------------------------
  const QString& projectName() const { return projectName_; }
  // Also stored in the user defaults under "projectName".
  void setProjectName(const QString& name);
  int takeNumber() const { return takeNumber_; }
  const std::optional<QDateTime>& projectSavedAt() const { return projectSavedAt_; }
  // Increased whenever the project's files or takes may list differently.
  int projectsVersion() const { return projectsVersion_; }

  // Writes the settings as the project's preset file; cancels a pending autosave.
  void saveProject();
  // (Re)starts the autosave delay: a burst of edits saves once, after the full delay.
  void scheduleAutosave();
  bool autosavePending() const;
  void cancelAutosave();
  // Writes a pending autosave now, telling nobody (the engine is going); a
  // failure is only logged.
  void finishAutosave();

  // A take finished: the next take number follows what is on disk. Announces nothing.
  void countTakes();
  // Takes appeared without a recording (a recovery): the listing changes too.
  // Announces nothing.
  void takesAppeared();

  // Whether switching and creating projects is refused now (the studio records,
  // streams or runs the virtual camera).
  bool isBusy() const { return wiring_.busy(); }
  // Saves the current project, switches to `name` and loads its project file
  // when it has one. Refused while busy; the current name does nothing.
  void openProject(const QString& name);
  // Saves the current project, then starts a project under a unique form of
  // `name` from `start` and saves it. Refused while busy.
  void newProject(const QString& name, const ProjectStart& start);
  // A new project holding a copy of the current stage; the old one stays.
  void saveProjectAs(const QString& name);
  // Moves the project's folder to the trimmed name. Refused while a take is
  // recorded or still being finished.
  void renameProject(const QString& name);
  // The trimmed name ("Untitled" when blank), or it followed by " 2", " 3", …:
  // the first whose project folder path has nothing at it.
  QString uniqueProjectName(const QString& name) const;

  // ---- presets ------------------------------------------------------------------
  // Takes over a preset's scenes and look, keeping this machine's devices,
  // stream destination and focus shortcuts. With `autosaveFirst` the current
  // stage is first kept as the autosave preset (unless that is what loads).
  // `name` appears only in the message for bytes that are no preset.
  void loadPreset(const QByteArray& json, const QString& name, bool autosaveFirst);
  void savePreset(const QString& name);
  // Moves the preset file to the trash; the listing is refreshed whatever happens.
  void deletePreset(const QString& url);
  void renamePreset(const QString& url, const QString& name);

  // Increased after every preset load, save, rename and delete request.
  int presetsVersion() const { return presetsVersion_; }
  const std::optional<ProjectDialog>& projectDialog() const { return projectDialog_; }
  void setProjectDialog(std::optional<ProjectDialog> dialog);

 private:
  // Points at another project: its name, next take number.
  void switchProjectName(const QString& name, int takeNumber);
  // Writes the settings as the project's preset file; why not, when it failed.
  std::optional<QString> writeProjectFile() const;

  EngineAccess engine_;
  Wiring wiring_;
  QString projectName_;
  int takeNumber_ = 1;
  std::optional<QDateTime> projectSavedAt_;
  int projectsVersion_ = 0;
  int presetsVersion_ = 0;
  std::optional<ProjectDialog> projectDialog_;
  std::unique_ptr<QTimer> autosave_;
};

}  // namespace qv
