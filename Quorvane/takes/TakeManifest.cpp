/*
 * Converts a take's manifest between the struct and its JSON. fromJson fills a fresh value,
 * settings first, then the typed members, then the range check, and returns it only when every
 * step passed. encode and decode add the text layer around toJson and fromJson. A round trip isn't
 * exact: the stream servers are taken out of the settings and dates lose their fractions of a
 * second.
 */
#include "takes/TakeManifest.h"

#include "takes/TakeFileChecks.h"
#include "takes/TakeFiles.h"
#include "takes/TakeJson.h"

#include <cmath>

namespace qv {

namespace {

bool readDate(const Json& j, const char* key, QDateTime& field) {
  const Json* v = json::member(j, key);
  // The type test has to come first, as get_ref throws on a value that is no string.
  if (!v || !v->is_string()) return false;
  const auto date = takejson::parseIsoDate(v->get_ref<const std::string&>());
  if (!date) return false;
  field = *date;
  return true;
}

bool readFiles(const Json& j, const char* key, std::map<QString, QString>& field) {
  const Json* v = json::member(j, key);
  if (!v || !v->is_object()) return false;
  // Gathered in a local map, so field stays untouched when a later entry turns out not to be a
  // string. An empty object is accepted.
  std::map<QString, QString> out;
  for (auto it = v->begin(); it != v->end(); ++it) {
    if (!it->is_string()) return false;
    out[QString::fromStdString(it.key())] = QString::fromStdString(it->get_ref<const std::string&>());
  }
  field = std::move(out);
  return true;
}

}  // namespace

std::optional<TakeManifest> TakeManifest::fromJson(const Json& j, QString* outOfRange) {
  if (!j.is_object()) return std::nullopt;
  using takejson::readOptional;
  using takejson::readRequired;
  TakeManifest m;
  const Json* settings = json::member(j, "settings");
  if (!settings) return std::nullopt;
  auto decodedSettings = StudioSettings::fromJson(*settings);
  if (!decodedSettings) return std::nullopt;
  m.settings = std::move(*decodedSettings);
  // The chain stops at the first member that fails; the half-filled m is then thrown away.
  const bool ok = readRequired(j, "version", m.version) && readDate(j, "createdAt", m.createdAt) &&
                  readRequired(j, "duration", m.duration) && readRequired(j, "outputWidth", m.outputWidth) &&
                  readRequired(j, "outputHeight", m.outputHeight) && readRequired(j, "fps", m.fps) &&
                  readFiles(j, "files", m.files) && readOptional(j, "screenPointWidth", m.screenPointWidth) &&
                  readOptional(j, "screenPointHeight", m.screenPointHeight) &&
                  readOptional(j, "cursorDrawnByApp", m.cursorDrawnByApp);
  if (!ok) return std::nullopt;
  // Runs once all members are read, as it checks the manifest as a whole. Earlier refusals leave
  // outOfRange untouched, which is how listedFrom tells the two kinds apart.
  if (const auto key = outOfRangeKey(m)) {
    if (outOfRange) *outOfRange = *key;
    return std::nullopt;
  }
  return m;
}

Json TakeManifest::toJson() const {
  Json j = Json::object();
  j["version"] = version;
  j["createdAt"] = takejson::isoDateText(createdAt);
  j["duration"] = json::fromDouble(duration, 0);
  j["outputWidth"] = outputWidth;
  j["outputHeight"] = outputHeight;
  j["fps"] = fps;
  Json fileObject = Json::object();
  for (const auto& [role, name] : files) fileObject[role.toStdString()] = name.toStdString();
  j["files"] = std::move(fileObject);
  // The stream servers stay on this machine: the editor never needs them and
  // an older settings value may hold a key pasted onto an address.
  j["settings"] = settings.withoutStreamServers().toJson();
  // An absent side writes no key, which readOptional takes back as absent.
  json::writeOptionalNumber(j, "screenPointWidth", screenPointWidth);
  json::writeOptionalNumber(j, "screenPointHeight", screenPointHeight);
  json::write(j, "cursorDrawnByApp", cursorDrawnByApp);
  return j;
}

QByteArray TakeManifest::encode() const { return takejson::sortedPrettyText(toJson()); }

std::optional<TakeManifest> TakeManifest::decode(const QByteArray& bytes) {
  const auto document = takejson::parse(bytes);
  if (!document) return std::nullopt;
  // Passes no outOfRange, so the caller can't tell bad JSON from a refused number;
  // decodeListedManifest can.
  return fromJson(*document);
}

std::map<QString, QString> takeFiles(bool hasScreenMovie, bool hasCameraMovie) {
  // Goes by the flags alone and doesn't look at the disk: takeFiles(true, false) gives "program",
  // "events" and "screen".
  std::map<QString, QString> files{{QStringLiteral("program"), kProgramMovieFile},
                                   {QStringLiteral("events"), kTakeEventsFile}};
  if (hasScreenMovie) files[QStringLiteral("screen")] = kScreenMovieFile;
  if (hasCameraMovie) files[QStringLiteral("camera")] = kCameraMovieFile;
  return files;
}

}  // namespace qv
