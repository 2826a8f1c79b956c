#include "model/StudioSettings.h"

#include "platform/AtomicFile.h"
#include "platform/KeptAside.h"
#include "platform/UserDefaults.h"

#include <QDebug>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// Moving a whole settings value in and out of bytes: the user-defaults entry
// (compact, keys in field order) and preset data (indented, keys sorted).

namespace qv {

namespace {

const QString kStorageKey = QStringLiteral("studioSettings.v1");

// The settings in `data`, or nothing when it is no JSON or its top level is no
// object.
std::optional<StudioSettings> decode(const QByteArray& data) {
  const auto document = json::parse(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
  if (!document) return std::nullopt;
  return StudioSettings::fromJson(*document);
}

// Whether `data` is a settings document at all, without reading it into settings
// (no migration runs, no file is touched).
bool isSettingsDocument(const QByteArray& data) {
  const auto document = json::parse(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
  return document && document->is_object();
}

// Text that is not valid UTF-8 is written with replacement characters rather
// than failing the whole document. Nothing only when the writer itself threw.
template <typename Document> std::optional<QByteArray> dumped(const Document& document, int indent) {
  try {
    const std::string text = document.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.empty()) return std::nullopt;
    return QByteArray::fromStdString(text);
  } catch (const nlohmann::json::exception& error) {
    qWarning() << "Couldn't encode the settings:" << error.what();
    return std::nullopt;
  }
}

// The document this run stored last: finding it stored again needs no parse to
// know it is a settings document (a commit would parse the whole document twice).
std::mutex lastStoredMutex;
QByteArray lastStored;

// The unreadable document this run already kept aside, and the defaults file
// it came from: not kept twice.
QByteArray keptAside;
QString keptAsideFrom;

bool storedByThisRun(const QByteArray& data) {
  std::lock_guard lock(lastStoredMutex);
  return data == lastStored || (data == keptAside && keptAsideFrom == UserDefaults::standard().filePath());
}

void rememberStored(const QByteArray& data) {
  std::lock_guard lock(lastStoredMutex);
  lastStored = data;
}

// Keeps an unreadable stored document beside the defaults file before a save
// replaces it, so a user's settings are never lost without a trace.
bool keepUnreadableAside(const QByteArray& bytes, UserDefaults& defaults) {
  const QString path = unreadableCopyPath(QFileInfo(defaults.filePath()).absolutePath(), kStorageKey);
  QString error;
  if (writeFileAtomically(path, bytes, &error)) {
    {
      std::lock_guard lock(lastStoredMutex);
      keptAside = bytes;
      keptAsideFrom = defaults.filePath();
    }
    defaults.noteKeptAside(path);
    return true;
  }
  qWarning() << "Couldn't keep the unreadable settings aside:" << error;
  return false;
}

}  // namespace

StudioSettings StudioSettings::load() {
  const auto stored = UserDefaults::standard().data(kStorageKey);
  if (!stored) return StudioSettings();
  if (auto decoded = decode(*stored)) return *std::move(decoded);
  // An unreadable entry (a document cut short) is kept aside now, so the user
  // hears of it at start and not at the first save; the entry itself stays
  // until a save replaces it.
  if (!stored->isEmpty() && !storedByThisRun(*stored)) keepUnreadableAside(*stored, UserDefaults::standard());
  return StudioSettings();
}

bool StudioSettings::save() const {
  const auto bytes = dumped(toJson(), -1);
  if (!bytes) {
    qWarning() << "Settings not saved; the stored settings are kept.";
    return false;
  }
  UserDefaults& defaults = UserDefaults::standard();
  const auto previous = defaults.data(kStorageKey);
  if (previous && !previous->isEmpty() && !storedByThisRun(*previous) && !isSettingsDocument(*previous) &&
      !keepUnreadableAside(*previous, defaults)) {
    qWarning() << "Settings not saved; the unreadable stored settings are kept.";
    return false;
  }
  defaults.setData(kStorageKey, *bytes);
  rememberStored(*bytes);
  return true;
}

StudioSettings StudioSettings::withoutStreamServers() const {
  StudioSettings copy = *this;
  copy.streamServers.clear();
  copy.streamURL.clear();
  return copy;
}

QByteArray StudioSettings::presetData(bool stripSceneSources) const {
  StudioSettings copy = withoutStreamServers();
  if (stripSceneSources) {
    for (auto& scene : copy.scenes) scene.sources.reset();
  }
  // What belongs to this machine rather than to the look.
  copy.displayID.reset();
  copy.windowID.reset();
  copy.deviceScreenID.reset();
  copy.cameraID.reset();
  copy.microphoneID.reset();
  copy.cameraFormatChoices.clear();
  copy.focusOnShortcut.clear();
  copy.focusOffShortcut.clear();
  // nlohmann::json keeps object members in a std::map, so converting the ordered
  // document sorts every object's keys at every depth.
  const nlohmann::json sorted = copy.toJson();
  return dumped(sorted, 2).value_or(QByteArray());
}

bool StudioSettings::applyPreset(const QByteArray& data) {
  auto preset = decode(data);
  if (!preset) return false;
  StudioSettings& p = *preset;
  // This machine's devices, stream destination and shortcuts stay.
  p.displayID = displayID;
  p.windowID = windowID;
  p.deviceScreenID = deviceScreenID;
  p.captureKind = captureKind;
  p.cameraID = cameraID;
  p.microphoneID = microphoneID;
  p.cameraFormatChoices = cameraFormatChoices;
  p.streamServers = streamServers;
  p.streamPlatform = streamPlatform;
  p.streamURL = streamURL;
  p.focusOnShortcut = focusOnShortcut;
  p.focusOffShortcut = focusOffShortcut;
  p.ensureScenes();
  if (const auto index = p.activeSceneIndex()) {
    const StudioScene active = p.scenes[*index];  // apply() changes p
    p.apply(active);
  }
  *this = std::move(p);
  return true;
}

}  // namespace qv
