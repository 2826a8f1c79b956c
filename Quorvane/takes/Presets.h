#pragma once
// Preset files: one ".qvPreset" per preset in the presets folder of the data
// folder, named after the preset, holding the settings less this machine's
// devices and endpoints. Free functions without state; every call reads the disk
// afresh. Blocking file I/O; the callers use the main thread.

#include "model/StudioSettings.h"
#include "platform/AppError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace qv {

struct SavedPreset {
  QString url;          // the preset file's path; its identity
  QDateTime modified;   // the file's modification date; the distant past when unreadable
  QStringList sceneNames;  // empty when the file can't be read or decoded

  const QString& id() const { return url; }
  // The file name without ".qvPreset".
  QString name() const;
  friend bool operator==(const SavedPreset&, const SavedPreset&) = default;
};

inline const QString kPresetExtension = QStringLiteral("qvPreset");

// applicationDataFolder() + "/Presets". Creates nothing.
QString presetsFolder();

// The file a preset of that name lives in: the sanitised name plus ".qvPreset".
QString presetFile(const QString& name);

// Every "*.qvPreset" (exact case) in the folder, newest first; presets of the
// same date in plain Unicode order of their names. Empty when the folder can't
// be listed.
std::vector<SavedPreset> listPresets();

// The preset at `path`; what can't be read is left empty.
SavedPreset readPreset(const QString& path);

// The bytes of a preset file (a project's "Project.qvPreset" too), or nothing
// when it isn't a readable regular file of a sane size.
std::optional<QByteArray> readPresetFile(const QString& path);

// The scene names of preset bytes, or nothing when they are no settings document.
std::optional<QStringList> presetSceneNames(const QByteArray& bytes);

// Whether anything (a folder too) is at presetFile(name).
bool presetExists(const QString& name);

// Writes the settings as the named preset (replacing one of that name whole, by
// an atomic write) and returns its path, or the first error among creating the
// folder, encoding and writing; a failed write leaves an older file as it was.
std::variant<QString, AppError> savePreset(const StudioSettings& settings, const QString& name);

// Moves the preset file to the new name; nothing when that is its own name. An
// existing file of the new name is never replaced: the move fails with EEXIST
// and both files stay as they were.
std::optional<AppError> renamePreset(const QString& path, const QString& newName);

}  // namespace qv
