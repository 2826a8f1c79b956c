#pragma once
// One video project as the service lists it, and one of its footage or text
// sources. Read by hand through the lenient readers: names in camel or snake
// case, at the top level or inside "data" / "settings", numbers also as text.
// Only a missing string "id" fails a record.
//
// Thread: any; plain values.

#include "platform/Json.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

struct RYSource {
  QString id;
  QString kind;
  std::optional<QString> url;
  std::optional<QString> text;
  std::optional<QString> name;
  std::optional<double> durationSeconds;

  // Never fails for an object; an absent "id" becomes a new upper-case UUID.
  static std::optional<RYSource> decode(const Json& value);
  // "id", "kind", "url", "text", "name", "durationSeconds"; absent ones left out.
  Json toJson() const;
  friend bool operator==(const RYSource&, const RYSource&) = default;
};

struct RYProject {
  QString id;
  QString name;
  QString status = QStringLiteral("draft");
  std::optional<QString> stage;
  int64_t revision = 0;
  std::optional<QDateTime> updatedAt;
  std::optional<QString> brief;
  std::optional<QString> visualStyle;
  std::vector<RYSource> sources;
  std::optional<QString> thumbnailURL;
  std::optional<QString> latestRenderID;
  std::optional<int64_t> sceneCount;
  std::optional<double> durationSeconds;

  // None when the value isn't an object with a string "id" ("Project without id").
  static std::optional<RYProject> decode(const Json& value);
  // The project's page on the service's site; none for an id that can't be
  // one path segment there.
  std::optional<QUrl> webURL() const;
  friend bool operator==(const RYProject&, const RYProject&) = default;
};

}  // namespace qv
