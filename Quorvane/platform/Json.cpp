#include "platform/Json.h"

#include <QRegularExpression>

#include <limits>

namespace qv::json {

std::optional<double> toDouble(const Json& v) {
  if (v.is_number_float()) return v.get<double>();
  if (v.is_number_integer()) return v.is_number_unsigned() ? static_cast<double>(v.get<uint64_t>())
                                                          : static_cast<double>(v.get<int64_t>());
  return std::nullopt;
}

std::optional<bool> toBool(const Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  return std::nullopt;
}

std::optional<int64_t> toInt(const Json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // 2^63 itself is out of range, so the bound is exclusive.
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
      return std::nullopt;
    return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

std::optional<uint32_t> toUInt32(const Json& v) {
  auto i = toInt(v);
  if (!i || *i < 0 || *i > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(*i);
}

std::optional<QString> toString(const Json& v) {
  if (!v.is_string()) return std::nullopt;
  return QString::fromStdString(v.get_ref<const std::string&>());
}

std::optional<QUuid> toUuid(const Json& v) {
  if (!v.is_string()) return std::nullopt;
  static const QRegularExpression pattern(
      QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
  const QString text = QString::fromStdString(v.get_ref<const std::string&>());
  if (!pattern.match(text).hasMatch()) return std::nullopt;
  return QUuid::fromString(text);
}

std::optional<Point> toPoint(const Json& v) {
  if (!v.is_array() || v.size() < 2) return std::nullopt;
  auto x = toDouble(v[0]);
  auto y = toDouble(v[1]);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

std::optional<Size> toSize(const Json& v) {
  auto p = toPoint(v);
  if (!p) return std::nullopt;
  return Size{p->x, p->y};
}

std::optional<Rect> toRect(const Json& v) {
  if (!v.is_array() || v.size() < 2) return std::nullopt;
  auto o = toPoint(v[0]);
  auto s = toSize(v[1]);
  if (!o || !s) return std::nullopt;
  return Rect{o->x, o->y, s->width, s->height};
}

Json fromDouble(double v, double fallback) {
  if (!std::isfinite(v)) v = std::isfinite(fallback) ? fallback : 0.0;
  return v;
}

Json fromString(const QString& s) { return s.toStdString(); }

QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

Json fromUuid(const QUuid& id) { return uuidText(id).toStdString(); }

Json fromPoint(Point p) { return Json::array({fromDouble(p.x), fromDouble(p.y)}); }

Json fromSize(Size s) { return Json::array({fromDouble(s.width), fromDouble(s.height)}); }

Json fromRect(const Rect& r) {
  return Json::array({fromPoint({r.x, r.y}), fromSize({r.width, r.height})});
}

const Json* member(const Json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

std::optional<Json> parse(std::string_view text) {
  Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

}  // namespace qv::json
