/*
 * Keeps presets as files whose names are derived from the preset names. Saving, renaming and the
 * existence check all go through presetFile, so they agree on the sanitised path. Listing reads
 * and decodes each matching file for its scene names. Failures come back as values holding an
 * error number and a text.
 */
#include "takes/Presets.h"

#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "platform/OutsideFile.h"
#include "platform/Paths.h"
#include "takes/FileOrder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qv {

namespace {

// Presets with hundreds of scenes and overlays stay far below this.
constexpr qint64 kPresetLimit = 64LL << 20;

AppError systemError(int number, const QString& description) { return AppError{number, description}; }

}  // namespace

// Only the last suffix goes: "a.b.qvPreset" is named "a.b".
QString SavedPreset::name() const { return QFileInfo(url).completeBaseName(); }

QString presetsFolder() { return applicationDataFolder() + QStringLiteral("/Presets"); }

QString presetFile(const QString& name) {
  return presetsFolder() + u'/' + sanitizedName(name) + u'.' + kPresetExtension;
}

std::optional<QStringList> presetSceneNames(const QByteArray& bytes) {
  const auto document = json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  if (!document) return std::nullopt;
  const auto settings = StudioSettings::fromJson(*document);
  if (!settings) return std::nullopt;
  QStringList names;
  for (const auto& scene : settings->scenes) names.append(scene.name);
  return names;
}

std::optional<QByteArray> readPresetFile(const QString& path) {
  return readOutsideFile(QFileInfo(path).absoluteFilePath(), kPresetLimit);
}

SavedPreset readPreset(const QString& path) {
  SavedPreset preset{path, modificationDate(path), {}};
  // A file that can't be read or decoded still gives a preset, with its path and date but no scene
  // names, so it stays in the list.
  if (const auto bytes = readPresetFile(path)) {
    if (auto names = presetSceneNames(*bytes)) preset.sceneNames = std::move(*names);
  }
  return preset;
}

std::vector<SavedPreset> listPresets() {
  const QString folder = presetsFolder();
  std::vector<SavedPreset> presets;
  for (const QString& name : listedNames(folder)) {
    // A bare ".qvPreset" is a hidden file without an extension.
    if (name.lastIndexOf(u'.') <= 0 || QFileInfo(name).suffix() != kPresetExtension) continue;
    presets.push_back(readPreset(folder + u'/' + name));
  }
  // The sort has to be stable: presets of equal date keep the order listedNames gave them.
  std::stable_sort(presets.begin(), presets.end(),
                   [](const SavedPreset& a, const SavedPreset& b) { return a.modified > b.modified; });
  return presets;
}

bool presetExists(const QString& name) {
  const QFileInfo file(presetFile(name));
  // exists() follows links and is false for a dangling one, so the link itself is checked too; its
  // name is taken all the same.
  return file.exists() || file.isSymLink();
}

std::variant<QString, AppError> savePreset(const StudioSettings& settings, const QString& name) {
  if (!QDir().mkpath(presetsFolder()))
    return systemError(EACCES, localizedFormat(QStringLiteral("Couldn't create the folder %@."), {presetsFolder()}));
  const QByteArray data = settings.presetData(false);
  // Encoding comes before the write, so settings that can't be encoded never touch an existing
  // preset.
  if (data.isEmpty()) return systemError(EINVAL, localized(QStringLiteral("The settings couldn't be encoded.")));
  const QString path = presetFile(name);
  QString error;
  if (!writeFileAtomically(path, data, &error)) return systemError(EIO, error);
  return path;
}

std::optional<AppError> renamePreset(const QString& path, const QString& newName) {
  const QString target = presetFile(newName);
  // Compared after sanitising, so a new name that differs only in what sanitising changes counts
  // as the same file. Without this return the file would stand in its own way, as the move refuses
  // an existing target.
  if (QDir::cleanPath(QFileInfo(path).absoluteFilePath()) == QDir::cleanPath(target)) return std::nullopt;
  QString error;
  int number = 0;
  if (renameWithoutReplacing(path, target, &error, &number)) return std::nullopt;
  return systemError(number, error);
}

}  // namespace qv
