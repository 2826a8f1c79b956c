// The engine's side of projects (open, create, save under a new name, rename)
// and of presets (load onto the stage, save, move to the trash, rename). The
// folders and files themselves belong to takes/TakeFolders and takes/Presets;
// the preset JSON to the settings model.

#include "engine/StudioEngine.h"

#include "engine/EngineRenderSide.h"
#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "platform/SerialQueue.h"
#include "platform/Trash.h"
#include "takes/Presets.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace qv {

namespace {

// Anything at the path, a dangling link too.
bool somethingAt(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

QString projectFile(const QString& projectName) {
  return QDir(projectFolder(projectName)).filePath(kProjectPresetFile);
}

QString alreadyExists(const QString& name) {
  return localizedFormat(QString::fromUtf8("There's already a project called “%@”."), {name});
}

}  // namespace

// ---- projects ------------------------------------------------------------------

bool StudioEngine::refusesProjectSwitch() const { return isBusy(); }

void StudioEngine::switchProjectName(const QString& name, int takeNumber) {
  setProjectName(name);
  takeNumber_ = takeNumber;
  emit changed();
}

void StudioEngine::openProject(const QString& name) {
  if (refusesProjectSwitch() || name == projectName_) return;
  saveProject();
  switchProjectName(name, takeCount(name) + 1);
  // A project without a readable file keeps the stage as it is.
  if (const auto bytes = readPresetFile(projectFile(name))) loadPreset(*bytes, name, false);
  projectSavedAt_ = QDateTime::currentDateTime();
  ++projectsVersion_;
  emit changed();
}

void StudioEngine::newProject(const QString& name, const ProjectStart& start) {
  const QString unique = uniqueProjectName(name);
  if (refusesProjectSwitch()) return;
  saveProject();
  switchProjectName(unique, 1);
  switch (start.kind) {
    case ProjectStart::Kind::current:
      break;
    case ProjectStart::Kind::blank: {
      StudioSettings blank;
      blank.ensureScenes();
      // Without scene sources, so the machine's own capture choices stay.
      const QByteArray data = blank.presetData(true);
      if (!data.isEmpty()) loadPreset(data, unique, false);
      break;
    }
    case ProjectStart::Kind::preset:
      if (!start.preset) break;
      if (const auto bytes = readPresetFile(start.preset->url)) loadPreset(*bytes, unique, false);
      break;
  }
  saveProject();
}

void StudioEngine::saveProjectAs(const QString& name) { newProject(name, ProjectStart::current()); }

QString StudioEngine::uniqueProjectName(const QString& name) const {
  QString base = name.trimmed();
  if (base.isEmpty()) base = QStringLiteral("Untitled");
  QString candidate = base;
  for (qint64 n = 2; somethingAt(projectFolder(candidate)); ++n)
    candidate = base + u' ' + QString::number(n);
  return candidate;
}

void StudioEngine::renameProject(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty() || trimmed == projectName_) return;
  // A take being finished still writes into the folder it started in; moving
  // that folder now would lose the take's files.
  if (isRecording_ || takes_->isFinishingTake()) return;
  const QString from = projectFolder(projectName_);
  const QString to = projectFolder(trimmed);
  if (somethingAt(to)) {
    setErrorMessage(alreadyExists(trimmed));
    return;
  }
  if (somethingAt(from)) {
    QString error;
    int number = 0;
    if (!renameWithoutReplacing(from, to, &error, &number)) {
      // Something appeared at the new path since the look above.
      setErrorMessage(number == EEXIST ? alreadyExists(trimmed)
                                       : localized(QStringLiteral("Couldn't rename the project: ")) + error);
      return;
    }
  }
  setProjectName(trimmed);
  saveProject();
}

void StudioEngine::setProjectDialog(std::optional<ProjectDialog> dialog) {
  if (projectDialog_ == dialog) return;
  projectDialog_ = dialog;
  emit changed();
}

// ---- presets -------------------------------------------------------------------

void StudioEngine::loadPreset(const QByteArray& json, const QString& name, bool autosaveFirst) {
  // Best effort: a stage that can't be kept doesn't stop the load.
  if (autosaveFirst && name != autosavePresetName) (void)qv::savePreset(settings_, autosavePresetName);

  // The document switches to the preset's active scene; the observer shows it.
  if (!document_.applyPreset(json)) {
    setErrorMessage(localizedFormat(QString::fromUtf8("“%@” isn't a Quorvane preset."), {name}));
    return;
  }
  ++presetsVersion_;
  emit changed();
}

void StudioEngine::savePreset(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return;
  const auto saved = qv::savePreset(settings_, trimmed);
  if (const auto* error = std::get_if<AppError>(&saved)) {
    setErrorMessage(localized(QStringLiteral("Couldn't save the preset: ")) + error->description);
    return;
  }
  ++presetsVersion_;
  emit changed();
}

void StudioEngine::deletePreset(const QString& url) {
  // Not reported: the listing shows whether the file went.
  (void)moveToTrash(url);
  ++presetsVersion_;
  emit changed();
}

void StudioEngine::renamePreset(const QString& url, const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return;
  if (const auto error = qv::renamePreset(url, trimmed)) {
    setErrorMessage(localized(QStringLiteral("Couldn't rename the preset: ")) + error->description);
    return;
  }
  ++presetsVersion_;
  emit changed();
}

}  // namespace qv
