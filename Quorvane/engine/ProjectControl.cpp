/*
 * Keeps the current project's name, take number and file in step with the stage document, and
 * moves presets between disk and that document. Saving goes to the folder derived from the current
 * name, so operations that change project save the old one first, then switch the name, then load
 * or save under the new one. Version counters are raised before the engine is told of a change, so
 * a listener reading them sees the new value. Edits reach disk through a restartable single-shot
 * timer, which a direct save stops.
 */
#include "engine/ProjectControl.h"

#include "model/StageDocument.h"
#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "platform/Trash.h"
#include "platform/UserDefaults.h"
#include "takes/Presets.h"
#include "takes/TakeFolders.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>

namespace qv {

namespace {

// Anything at the path, a dangling link too.
bool somethingAt(const QString& path) {
  // `exists` follows links and is false for a dangling one, which would still occupy the name.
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

ProjectControl::ProjectControl(EngineAccess engine, Wiring wiring)
    : engine_(std::move(engine)), wiring_(std::move(wiring)), autosave_(std::make_unique<QTimer>()) {
  projectName_ = UserDefaults::standard().string(projectNameKey).value_or(QStringLiteral("Untitled"));
  // One past the takes on disk: three takes give number 4.
  takeNumber_ = takeCount(projectName_) + 1;
  autosave_->setSingleShot(true);
  autosave_->setTimerType(Qt::PreciseTimer);  // never early: a burst saves once, after the full delay
  autosave_->setInterval(int(autosaveDelaySeconds * 1000));
  // Capturing `this` is sound because the timer belongs to this object and is destroyed with it.
  QObject::connect(autosave_.get(), &QTimer::timeout, [this] { saveProject(); });
}

ProjectControl::~ProjectControl() = default;

// ---- the current project ----------------------------------------------------------

void ProjectControl::setProjectName(const QString& name) {
  // Stored even when the name is unchanged, so a name that came from the "Untitled" fallback can
  // still reach the defaults.
  UserDefaults::standard().setString(projectNameKey, name);
  if (projectName_ == name) return;
  projectName_ = name;
  engine_.changed();
}

void ProjectControl::scheduleAutosave() { autosave_->start(); }

bool ProjectControl::autosavePending() const { return autosave_->isActive(); }

void ProjectControl::cancelAutosave() { autosave_->stop(); }

// Does nothing without a pending autosave. It bypasses `saveProject`, which would announce the
// change and show errors through the engine.
void ProjectControl::finishAutosave() {
  if (!autosave_->isActive()) return;
  autosave_->stop();
  if (const auto error = writeProjectFile())
    qWarning().noquote() << "Couldn't save the project:" << *error;
}

// Returns nothing on success and the message on failure. The folder is created on demand, so a
// project needs none until its first save.
std::optional<QString> ProjectControl::writeProjectFile() const {
  const QString folder = projectFolder(projectName_);
  if (!QDir().mkpath(folder)) return localized(QStringLiteral("The folder couldn't be created."));
  QString error;
  if (writeFileAtomically(QDir(folder).filePath(kProjectPresetFile), wiring_.document->settings().presetData(false),
                          &error))
    return std::nullopt;
  return error;
}

void ProjectControl::saveProject() {
  // Stopped before writing, since this save already covers the pending edit. After a failure the
  // autosave stays stopped until it is scheduled again, and the last saved time is left alone.
  autosave_->stop();
  if (const auto error = writeProjectFile()) {
    engine_.showError(localized(QStringLiteral("Couldn't save the project: ")) + *error);
    return;
  }
  projectSavedAt_ = QDateTime::currentDateTime();
  ++projectsVersion_;
  engine_.changed();
}

void ProjectControl::countTakes() { takeNumber_ = takeCount(projectName_) + 1; }

void ProjectControl::takesAppeared() {
  ++projectsVersion_;
  countTakes();
}

// ---- projects ------------------------------------------------------------------

void ProjectControl::switchProjectName(const QString& name, int takeNumber) {
  // The name changes before the `projectSwitched` callback runs, so the callback already sees the
  // new project. The final announcement covers the take number, which `setProjectName` doesn't
  // know about.
  setProjectName(name);
  takeNumber_ = takeNumber;
  if (wiring_.projectSwitched) wiring_.projectSwitched();
  engine_.changed();
}

void ProjectControl::openProject(const QString& name) {
  if (wiring_.busy() || name == projectName_) return;
  // Must come before the switch: the file path is derived from the current name, so saving later
  // would write the old stage into the opened project.
  saveProject();
  switchProjectName(name, takeCount(name) + 1);
  // A project without a readable file keeps the stage as it is.
  if (const auto bytes = readPresetFile(projectFile(name))) loadPreset(*bytes, name, false);
  projectSavedAt_ = QDateTime::currentDateTime();
  ++projectsVersion_;
  engine_.changed();
}

void ProjectControl::newProject(const QString& name, const ProjectStart& start) {
  // Made unique against the disk, so the switch can't land on an existing project's folder.
  const QString unique = uniqueProjectName(name);
  if (wiring_.busy()) return;
  saveProject();
  // The unique name has no folder yet, hence no takes, and numbering starts at 1.
  switchProjectName(unique, 1);
  switch (start.kind) {
    case ProjectStart::Kind::current:
      // The stage is left as it is; the save at the end copies it into the new project.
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
  // Runs after the start is loaded, so the new project's file holds the stage it begins with.
  saveProject();
}

void ProjectControl::saveProjectAs(const QString& name) { newProject(name, ProjectStart::current()); }

QString ProjectControl::uniqueProjectName(const QString& name) const {
  QString base = name.trimmed();
  if (base.isEmpty()) base = QStringLiteral("Untitled");
  QString candidate = base;
  // With "Demo" and "Demo 2" taken, the result is "Demo 3". The number is always added to the
  // base, never to the previous candidate.
  for (qint64 n = 2; somethingAt(projectFolder(candidate)); ++n)
    candidate = base + u' ' + QString::number(n);
  return candidate;
}

void ProjectControl::renameProject(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty() || trimmed == projectName_) return;
  // A take being finished still writes into the folder it started in; moving
  // that folder now would lose the take's files.
  if (wiring_.takeInProgress()) return;
  const QString from = projectFolder(projectName_);
  const QString to = projectFolder(trimmed);
  // Checked before moving so that the common clash gets its message without touching the disk.
  if (somethingAt(to)) {
    engine_.showError(alreadyExists(trimmed));
    return;
  }
  // A project that was never saved may have no folder; then only the name changes and the save
  // below creates it.
  if (somethingAt(from)) {
    QString error;
    int number = 0;
    if (!renameWithoutReplacing(from, to, &error, &number)) {
      // Something appeared at the new path since the look above.
      engine_.showError(number == EEXIST ? alreadyExists(trimmed)
                                       : localized(QStringLiteral("Couldn't rename the project: ")) + error);
      return;
    }
  }
  // Only after the move succeeded, so a failed rename leaves name and folder matching. The save
  // then writes into the moved folder.
  setProjectName(trimmed);
  saveProject();
}

void ProjectControl::setProjectDialog(std::optional<ProjectDialog> dialog) {
  if (projectDialog_ == dialog) return;
  projectDialog_ = dialog;
  engine_.changed();
}

// ---- presets -------------------------------------------------------------------

void ProjectControl::loadPreset(const QByteArray& json, const QString& name, bool autosaveFirst) {
  // Best effort: a stage that can't be kept doesn't stop the load.
  if (autosaveFirst && name != autosavePresetName) (void)qv::savePreset(wiring_.document->settings(), autosavePresetName);

  // The document switches to the preset's active scene; the observer shows it.
  if (!wiring_.document->applyPreset(json)) {
    // The project or preset name is only quoted here; a caller that has already switched projects
    // stays switched.
    engine_.showError(localizedFormat(QString::fromUtf8("“%@” isn't a Quorvane preset."), {name}));
    return;
  }
  ++presetsVersion_;
  engine_.changed();
}

void ProjectControl::savePreset(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return;
  // Qualified to reach the free function; unqualified, the name would find this member.
  const auto saved = qv::savePreset(wiring_.document->settings(), trimmed);
  if (const auto* error = std::get_if<AppError>(&saved)) {
    engine_.showError(localized(QStringLiteral("Couldn't save the preset: ")) + error->description);
    return;
  }
  ++presetsVersion_;
  engine_.changed();
}

void ProjectControl::deletePreset(const QString& url) {
  // Not reported: the listing shows whether the file went.
  (void)moveToTrash(url);
  ++presetsVersion_;
  engine_.changed();
}

void ProjectControl::renamePreset(const QString& url, const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return;
  if (const auto error = qv::renamePreset(url, trimmed)) {
    engine_.showError(localized(QStringLiteral("Couldn't rename the preset: ")) + error->description);
    return;
  }
  ++presetsVersion_;
  engine_.changed();
}

}  // namespace qv
