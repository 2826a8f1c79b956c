/*
 * Converts between the service's JSON and the project values, and builds a project's web address.
 * Both decoders refuse a value that isn't an object; past that, RYSource fills in a missing id
 * while RYProject gives up without one. Other absent fields become a default or stay empty.
 */
#include "reelyard/RYProject.h"

#include "reelyard/RYReaders.h"
#include "reelyard/RYSite.h"

#include <QUuid>

namespace qv {

std::optional<RYSource> RYSource::decode(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  RYSource s;
  // The made-up id is new on each call, so decoding the same id-less object twice gives two
  // sources that compare unequal.
  s.id = ry::text({&value}, {"id"}).value_or(json::uuidText(QUuid::createUuid()));
  s.kind = ry::text({&value}, {"kind"}).value_or(QString());
  s.url = ry::text({&value}, {"url"});
  s.text = ry::text({&value}, {"text"});
  s.name = ry::text({&value}, {"name"});
  s.durationSeconds = ry::real({&value}, {"durationSeconds", "duration_seconds"});
  return s;
}

// Writes the camel-case spelling, which decode reads back.
Json RYSource::toJson() const {
  Json j = Json::object();
  json::write(j, "id", id);
  json::write(j, "kind", kind);
  json::write(j, "url", url);
  json::write(j, "text", text);
  json::write(j, "name", name);
  json::writeOptionalNumber(j, "durationSeconds", durationSeconds);
  return j;
}

std::optional<RYProject> RYProject::decode(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto id = ry::text({&value}, {"id"});
  if (!id) return std::nullopt;
  const Json* data = ry::nestedObject(value, "data");
  const Json* settings = ry::nestedObject(value, "settings");
  RYProject p;
  p.id = *id;
  p.name = ry::text({&value}, {"name", "title"}).value_or(QString());
  // A project sent without a status therefore appears under the browser's draft filter.
  p.status = ry::text({&value}, {"status"}).value_or(QStringLiteral("draft"));
  p.stage = ry::text({&value}, {"stage"});
  p.revision = ry::integer({&value}, {"revision"}).value_or(0);
  p.updatedAt = ry::date({&value}, {"updatedAt", "updated_at"});
  p.brief = ry::text({&value, data}, {"brief"});
  p.visualStyle = ry::text({settings, &value}, {"visualStyle", "visual_style"});
  // Sources are read from "settings" alone; a missing list becomes an empty one.
  p.sources = ry::list<RYSource>({settings}, "sources").value_or(std::vector<RYSource>{});
  p.thumbnailURL = ry::text({&value}, {"thumbnailUrl", "thumbnail_url"});
  p.latestRenderID = ry::text({&value}, {"latestRenderId", "latest_render_id"});
  p.sceneCount = ry::integer({&value}, {"sceneCount", "scene_count"});
  p.durationSeconds = ry::real({&value}, {"durationSeconds", "duration_seconds"});
  return p;
}

std::optional<QUrl> RYProject::webURL() const {
  const auto segment = pathSegment(id);
  if (!segment) return std::nullopt;
  // Strict mode makes a malformed address invalid where the default mode would try to correct it;
  // the check below then returns none.
  const QUrl url(reelyardSiteURL().toString() + QLatin1Char('/') + *segment, QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  return url;
}

}  // namespace qv
