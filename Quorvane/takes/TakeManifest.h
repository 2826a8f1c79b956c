#pragma once
// A take's manifest ("take.json"): when it was made, how long its timeline runs,
// the program frame's size and rate, which files the recorder wrote, and every
// setting as it was when the take started, but the stream servers, which are
// written empty. Plain value; any thread.

#include "model/StudioSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace qv {

struct TakeManifest {
  int64_t version = 1;
  QDateTime createdAt;  // UTC, whole seconds
  double duration = 0;  // seconds of take timeline
  int64_t outputWidth = 0;
  int64_t outputHeight = 0;
  int64_t fps = 0;
  std::map<QString, QString> files;  // role → file name in the take folder
  StudioSettings settings;
  std::optional<double> screenPointWidth;
  std::optional<double> screenPointHeight;
  std::optional<bool> cursorDrawnByApp;

  // Strict: a missing required key, a value of another JSON type or a date not
  // in the ISO-8601 form fails the whole manifest, and so does a number no
  // take holds (its key goes to `outOfRange`). "settings" must be an object
  // and is read by the settings' own lenient rules. Unknown keys are ignored.
  static std::optional<TakeManifest> fromJson(const Json& j, QString* outOfRange = nullptr);
  // All keys but the absent optionals; never null. A "duration" that isn't
  // finite is written 0; a screen side that isn't is left out.
  Json toJson() const;

  // "take.json" bytes: sorted, indented, UTF-8.
  QByteArray encode() const;
  static std::optional<TakeManifest> decode(const QByteArray& bytes);

  friend bool operator==(const TakeManifest&, const TakeManifest&) = default;
};

// The "files" object of a take whose recorder made a screen and/or camera movie:
// "program" and "events" always, "screen" and "camera" when they were written.
std::map<QString, QString> takeFiles(bool hasScreenMovie, bool hasCameraMovie);

}  // namespace qv
