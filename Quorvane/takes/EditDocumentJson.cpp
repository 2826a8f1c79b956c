/*
 * Turns the edit document and its parts into JSON and back. Reading is all or nothing: each
 * fromJson gives up at the first member that fails, and the document's own one checks the ranges
 * once everything has been read. Writing goes through toJson, which builds the tree without
 * checking it, and encode, which looks the tree over before making text of it. The keys in a
 * toJson and its fromJson have to stay the same, or saved documents stop reading.
 */
#include "takes/EditDocument.h"

#include "takes/TakeFileChecks.h"
#include "takes/TakeJson.h"

#include <cmath>

namespace qv {

using takejson::readOptional;
using takejson::readRequired;

namespace {

// Numbers go in as they are: the writer checks the whole tree afterwards and
// refuses a document holding a non-finite one.
void writeList(Json& j, const char* key, const auto& list) { j[key] = json::encode(list); }

// Walks arrays and the values of objects down to their leaves. Integers, texts, booleans and nulls
// pass, as does an empty list; one NaN or infinity at any depth fails the whole tree, since JSON
// has no way to write it.
bool allNumbersFinite(const Json& j) {
  if (j.is_number_float()) return std::isfinite(j.get<double>());
  if (j.is_structured())
    for (const auto& element : j)
      if (!allNumbersFinite(element)) return false;
  return true;
}

}  // namespace

// The reads are chained, so the first failure skips the rest and the half-filled block is dropped.
// Id, start and scene must be there; the other four go through readOptional, whose failure refuses
// the block just the same.
std::optional<SceneBlock> SceneBlock::fromJson(const Json& j) {
  SceneBlock b;
  if (!j.is_object() || !readRequired(j, "id", b.id) || !readRequired(j, "start", b.start) ||
      !readRequired(j, "scene", b.scene) || !readOptional(j, "params", b.params) ||
      !readOptional(j, "overlays", b.overlays) || !readOptional(j, "globalOverlays", b.globalOverlays) ||
      !readOptional(j, "screenLook", b.screenLook))
    return std::nullopt;
  return b;
}

Json SceneBlock::toJson() const {
  Json j = Json::object();
  json::write(j, "id", id);
  j["start"] = start;
  json::write(j, "scene", scene);
  json::write(j, "params", params);
  json::write(j, "overlays", overlays);
  json::write(j, "globalOverlays", globalOverlays);
  json::write(j, "screenLook", screenLook);
  return j;
}

// All eight members are required, so a block that lacks even its motion is refused rather than
// filled in with a default.
std::optional<ZoomBlock> ZoomBlock::fromJson(const Json& j) {
  ZoomBlock b;
  if (!j.is_object() || !readRequired(j, "id", b.id) || !readRequired(j, "start", b.start) ||
      !readRequired(j, "end", b.end) || !readRequired(j, "level", b.level) || !readRequired(j, "follow", b.follow) ||
      !readRequired(j, "centerX", b.centerX) || !readRequired(j, "centerY", b.centerY) ||
      !readRequired(j, "motion", b.motion))
    return std::nullopt;
  return b;
}

Json ZoomBlock::toJson() const {
  Json j = Json::object();
  json::write(j, "id", id);
  j["start"] = start;
  j["end"] = end;
  j["level"] = level;
  j["follow"] = follow;
  j["centerX"] = centerX;
  j["centerY"] = centerY;
  json::write(j, "motion", motion);
  return j;
}

// The reason is required like the times. Start and end are not compared with each other here.
std::optional<CutRange> CutRange::fromJson(const Json& j) {
  CutRange c;
  if (!j.is_object() || !readRequired(j, "id", c.id) || !readRequired(j, "start", c.start) ||
      !readRequired(j, "end", c.end) || !readRequired(j, "reason", c.reason))
    return std::nullopt;
  return c;
}

Json CutRange::toJson() const {
  Json j = Json::object();
  json::write(j, "id", id);
  j["start"] = start;
  j["end"] = end;
  json::write(j, "reason", reason);
  return j;
}

// Reads the path as a value only; whether a file is there is not looked at, so a clip whose file
// has gone still decodes.
std::optional<AudioClip> AudioClip::fromJson(const Json& j) {
  AudioClip c;
  if (!j.is_object() || !readRequired(j, "id", c.id) || !readRequired(j, "path", c.path) ||
      !readRequired(j, "start", c.start) || !readRequired(j, "volume", c.volume))
    return std::nullopt;
  return c;
}

Json AudioClip::toJson() const {
  Json j = Json::object();
  json::write(j, "id", id);
  json::write(j, "path", path);
  j["start"] = start;
  j["volume"] = volume;
  return j;
}

std::optional<CaptionWordTime> CaptionWordTime::fromJson(const Json& j) {
  CaptionWordTime w;
  if (!j.is_object() || !readRequired(j, "start", w.start) || !readRequired(j, "end", w.end)) return std::nullopt;
  return w;
}

Json CaptionWordTime::toJson() const { return Json{{"start", start}, {"end", end}}; }

// Only the word times are optional: a line that has just its text and its own times reads too.
std::optional<CaptionLine> CaptionLine::fromJson(const Json& j) {
  CaptionLine c;
  if (!j.is_object() || !readRequired(j, "id", c.id) || !readRequired(j, "start", c.start) ||
      !readRequired(j, "end", c.end) || !readRequired(j, "text", c.text) || !readOptional(j, "words", c.words))
    return std::nullopt;
  return c;
}

Json CaptionLine::toJson() const {
  Json j = Json::object();
  json::write(j, "id", id);
  j["start"] = start;
  j["end"] = end;
  json::write(j, "text", text);
  json::write(j, "words", words);
  return j;
}

// `outOfRange` may be null. It is set only when the document read well but a value lies outside
// its range, so a caller that passes an empty string can tell this from a document of the wrong
// shape, which leaves the string alone.
std::optional<EditDocument> EditDocument::fromJson(const Json& j, QString* outOfRange) {
  if (!j.is_object()) return std::nullopt;
  EditDocument d;
  // Looked up by hand because a missing member and settings that don't decode both have to end the
  // reading before anything else is tried.
  const Json* settings = json::member(j, "settings");
  if (!settings) return std::nullopt;
  auto decodedSettings = StudioSettings::fromJson(*settings);
  if (!decodedSettings) return std::nullopt;
  d.settings = std::move(*decodedSettings);
  // Stops at the first key that fails. audioClips is the one key read as optional, so a document
  // without clips is still complete.
  const bool ok = readRequired(j, "version", d.version) && readRequired(j, "duration", d.duration) &&
                  readRequired(j, "scenes", d.scenes) && readRequired(j, "zooms", d.zooms) &&
                  readRequired(j, "cuts", d.cuts) && readRequired(j, "captions", d.captions) &&
                  readRequired(j, "smoothCursor", d.smoothCursor) && readRequired(j, "showCaptions", d.showCaptions) &&
                  readRequired(j, "cleanVoice", d.cleanVoice) && readRequired(j, "micVolume", d.micVolume) &&
                  readRequired(j, "systemVolume", d.systemVolume) && readOptional(j, "audioClips", d.audioClips);
  if (!ok) return std::nullopt;
  // Comes last because it judges the filled document, not the JSON.
  if (const auto key = outOfRangeKey(d)) {
    if (outOfRange) *outOfRange = *key;
    return std::nullopt;
  }
  return d;
}

// Passes on no reason: bytes that don't parse, a wrong shape and a value out of range all come
// back as nothing. A caller that needs the offending key has to parse first and call fromJson
// itself.
std::optional<EditDocument> EditDocument::decode(const QByteArray& bytes) {
  const auto document = takejson::parse(bytes);
  if (!document) return std::nullopt;
  return fromJson(*document);
}

// Can't fail and checks nothing, so the tree may hold a NaN. Text meant for a file should come
// from encode.
Json EditDocument::toJson() const {
  Json j = Json::object();
  j["version"] = version;
  j["duration"] = duration;
  writeList(j, "scenes", scenes);
  writeList(j, "zooms", zooms);
  writeList(j, "cuts", cuts);
  writeList(j, "captions", captions);
  j["settings"] = settings.toJson();
  j["smoothCursor"] = smoothCursor;
  j["showCaptions"] = showCaptions;
  j["cleanVoice"] = cleanVoice;
  j["micVolume"] = micVolume;
  j["systemVolume"] = systemVolume;
  json::write(j, "audioClips", audioClips);
  return j;
}

// Checks before any text is made, so a caller never gets part of a document: a single NaN zoom
// level makes the whole result nothing.
std::optional<QByteArray> EditDocument::encode() const {
  const Json j = toJson();
  if (!allNumbersFinite(j)) return std::nullopt;
  return takejson::sortedPrettyText(j);
}

}  // namespace qv
