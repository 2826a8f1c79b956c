// The local half of the video-project store: links to local projects, the
// footage found in the linked one, and the hand-over to the studio.

#include "engine/ProjectControl.h"
#include "engine/TeleprompterController.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "reelyard/DrovikFactoryStore.h"
#include "takes/Presets.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

QString storedLinksKey() { return QString::fromLatin1(DrovikFactoryStore::linksKey); }

bool folderExists(const QString& localName) { return QFileInfo(projectFolder(localName)).isDir(); }

void takesIn(const QDir& project, std::vector<RYFootage>& out) {
  // Names as listed; "Take " with a capital T only.
  for (const QString& name : project.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort)) {
    if (!name.startsWith(kTakePrefix)) continue;
    const QString take = project.filePath(name);
    const auto manifest = readTakeManifest(take);
    if (!manifest) continue;
    const QString movie = takeMoviePath(take, TakeMovie::program);
    if (!QFileInfo::exists(movie)) continue;
    const TakeSummary summary{QDir(take).path(), name, manifest->createdAt, manifest->duration, std::nullopt};
    out.push_back({movie, project.dirName() + QString::fromUtf8(" · ") + name, manifest->createdAt, summary});
  }
}

void exportsIn(const QDir& project, std::vector<RYFootage>& out) {
  const QDir exports(project.filePath(QStringLiteral("Exports")));
  // Hidden files are left out (no QDir::Hidden).
  for (const QFileInfo& entry : exports.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
    if (entry.suffix().toLower() != QLatin1String("mp4")) continue;
    const QDateTime modified = entry.lastModified();
    // Unreadable dates sort last, as the distant past.
    out.push_back({entry.filePath(), entry.fileName(),
                   modified.isValid() ? modified.toUTC() : QDateTime::fromMSecsSinceEpoch(INT64_C(-62135596800000), Qt::UTC),
                   std::nullopt});
  }
}

// The teleprompter text the studio holds once the local project `name` is
// open: its saved stage's, else (no readable file, or already open) today's.
QString scriptOnOpening(const DrovikFactoryStore::Studio& studio, const QString& name) {
  StudioSettings settings = studio.document.settings();
  if (name == studio.projects.projectName()) return settings.teleprompterScript;
  if (const auto bytes = readPresetFile(QDir(projectFolder(name)).filePath(kProjectPresetFile)))
    if (!settings.applyPreset(*bytes)) settings = studio.document.settings();
  return settings.teleprompterScript;
}

}  // namespace

std::map<QString, QString> DrovikFactoryStore::storedLinks() {
  std::map<QString, QString> links;
  const auto stored = UserDefaults::standard().map(storedLinksKey());
  if (!stored) return links;
  // A value of another kind loses only its own entry.
  for (auto it = stored->begin(); it != stored->end(); ++it)
    if (it.value().typeId() == QMetaType::QString) links[it.key()] = it.value().toString();
  return links;
}

std::optional<QString> DrovikFactoryStore::linkedLocalProject() const {
  if (!selectedID_) return std::nullopt;
  const auto it = links_.find(*selectedID_);
  if (it == links_.end() || !folderExists(it->second)) return std::nullopt;
  return it->second;
}

void DrovikFactoryStore::link(const QString& projectID, const QString& localName) {
  links_[projectID] = localName;
  QVariantMap stored;
  for (const auto& [id, name] : links_) stored.insert(id, name);
  UserDefaults::standard().setMap(storedLinksKey(), stored);
  announce();
}

std::vector<RYFootage> DrovikFactoryStore::footageIn(const QString& projectFolder) {
  const QDir project(projectFolder);
  std::vector<RYFootage> items;
  takesIn(project, items);
  exportsIn(project, items);
  std::stable_sort(items.begin(), items.end(), [](const RYFootage& a, const RYFootage& b) { return a.date > b.date; });
  return items;
}

void DrovikFactoryStore::scanFootage() {
  const auto linked = linkedLocalProject();
  footage_ = linked ? footageIn(projectFolder(*linked)) : std::vector<RYFootage>{};
  announce();
}

QString DrovikFactoryStore::narrationScript() const {
  return qv::narrationScript(detail_ ? detail_->scenes : std::vector<RYScene>{});
}

bool DrovikFactoryStore::scriptDiffers(const QString& teleprompterText) const {
  const QString current = teleprompterText.trimmed();
  return !current.isEmpty() && current != narrationScript();
}

void DrovikFactoryStore::applyScript(StageDocument& document) const {
  const QString script = narrationScript();
  if (script.isEmpty()) return;
  StudioSettings settings = document.settings();
  settings.teleprompterScript = script;
  document.commit(localized(QStringLiteral("Change Settings")), std::move(settings));
}

void DrovikFactoryStore::showPrompter(const Studio& studio) {
  if (studio.prompter) studio.prompter->show();
}

void DrovikFactoryStore::sendScriptToPrompter(const Studio& studio) {
  if (narrationScript().isEmpty()) return;
  if (scriptDiffers(studio.document.settings().teleprompterScript)) {
    scriptPrompt_ = ScriptPrompt::send;
    announce();
    return;
  }
  applyScript(studio.document);
  showPrompter(studio);
}

void DrovikFactoryStore::resolveScriptPrompt(ScriptPrompt prompt, bool keepCurrent, const Studio& studio) {
  scriptPrompt_.reset();
  const auto opening = std::exchange(recordingInto_, std::nullopt);
  announce();
  if (prompt == ScriptPrompt::record && (!opening || !openLinked(*opening, studio.projects))) return;
  if (!keepCurrent) applyScript(studio.document);
  showPrompter(studio);
  if (prompt == ScriptPrompt::record) NotificationCenter::defaultCenter().post(notifications::openStudio);
}

void DrovikFactoryStore::clearScriptPrompt() {
  scriptPrompt_.reset();
  recordingInto_.reset();
  announce();
}

bool DrovikFactoryStore::openLinked(const QString& localName, ProjectControl& projects) {
  projects.openProject(localName);
  return projects.projectName() == localName;  // else the studio didn't switch
}

void DrovikFactoryStore::recordForProject(const RYProject& project, const Studio& studio) {
  ProjectControl& local = studio.projects;
  if (local.isBusy()) return;
  const auto linked = links_.find(project.id);
  if (linked != links_.end() && folderExists(linked->second)) {
    // Asked before the studio moves, so that Cancel leaves it where it was.
    // With no script to put in, there is nothing to ask about.
    if (!narrationScript().isEmpty() && scriptDiffers(scriptOnOpening(studio, linked->second))) {
      scriptPrompt_ = ScriptPrompt::record;
      recordingInto_ = linked->second;
      announce();
      return;
    }
    if (!openLinked(linked->second, local)) return;
  } else {
    // Linked and written only when the studio really moved to a new project on
    // disk; a project it couldn't make must not take over the old one's link.
    const QString expected = local.uniqueProjectName(project.name);
    local.newProject(project.name, ProjectStart::current());
    if (local.projectName() != expected || !folderExists(expected)) return;
    link(project.id, expected);
  }
  applyScript(studio.document);
  showPrompter(studio);
  NotificationCenter::defaultCenter().post(notifications::openStudio);
}

}  // namespace qv
