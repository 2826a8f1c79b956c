#include "platform/Json.h"

#include <QRegularExpression>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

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

namespace {

// ---- numbers that overflow a double ----------------------------------------------
// nlohmann refuses a whole text for one such number. A scan finds them (outside
// strings), puts an empty string in each one's place and notes which string value
// it was; the parse then builds the tree with the marker at those values.

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberChar(char c) { return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    return i > start;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

// The same conversion the parser makes, independent of the process locale.
bool overflowsDouble(std::string_view token) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string text(token);
  char* end = nullptr;
  const double value = strtod_l(text.c_str(), &end, cLocale);
  return end == text.c_str() + text.size() && std::isinf(value);
}

struct OutOfRangeScan {
  std::string text;                  // the input with each such number as ""
  std::vector<std::size_t> markers;  // which string values (in order) stand for one
};

// A key is followed by ':'. A number there is no JSON, and must stay so.
bool followedByColon(std::string_view in, std::size_t end) {
  while (end < in.size() && isSpace(in[end])) ++end;
  return end < in.size() && in[end] == ':';
}

// Nothing when the text holds no such number (the common case: no copy is made).
std::optional<OutOfRangeScan> scanOutOfRangeNumbers(std::string_view in) {
  std::optional<OutOfRangeScan> scan;
  std::size_t copied = 0;  // input before this is already in scan->text
  std::size_t stringValues = 0;
  std::size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (c == '"') {
      std::size_t j = i + 1;
      while (j < in.size() && in[j] != '"') j += in[j] == '\\' ? 2 : 1;
      if (j >= in.size()) break;  // unterminated: the parser reports it
      if (!followedByColon(in, j + 1)) ++stringValues;
      i = j + 1;
    } else if (c == '-' || isDigit(c)) {
      std::size_t j = i;
      while (j < in.size() && isNumberChar(in[j])) ++j;
      const std::string_view token = in.substr(i, j - i);
      if (isJsonNumber(token) && !followedByColon(in, j) && overflowsDouble(token)) {
        if (!scan) scan.emplace();
        scan->text.append(in.substr(copied, i - copied));
        scan->text.append("\"\"");
        scan->markers.push_back(stringValues++);
        copied = j;
      }
      i = j;
    } else {
      ++i;
    }
  }
  if (scan) scan->text.append(in.substr(copied));
  return scan;
}

// Builds the tree like nlohmann's own parser, but puts the marker in place of the
// string values the scan named.
class MarkingBuilder {
 public:
  MarkingBuilder(Json& root, const std::vector<std::size_t>& markers) : root_(root), markers_(markers) {}

  bool null() { return put(Json(nullptr)); }
  bool boolean(bool v) { return put(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return put(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return put(Json(v)); }
  bool string(std::string& v) {
    const bool marked = next_ < markers_.size() && markers_[next_] == stringIndex_;
    if (marked) ++next_;
    ++stringIndex_;
    return put(marked ? Json(Json::value_t::discarded) : Json(std::move(v)));
  }
  bool binary(Json::binary_t&) { return false; }  // JSON text has none
  bool start_object(std::size_t) { return open(Json::object()); }
  bool key(std::string& k) {
    key_ = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  Json* place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    Json& slot = parent[key_];  // a repeated key keeps the last value, as nlohmann does
    slot = std::move(value);
    return &slot;
  }
  bool put(Json value) {
    place(std::move(value));
    return true;
  }
  // Only the innermost open container ever grows, so these pointers stay valid.
  bool open(Json container) {
    open_.push_back(place(std::move(container)));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  const std::vector<std::size_t>& markers_;
  std::vector<Json*> open_;
  std::string key_;
  std::size_t stringIndex_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

std::optional<Json> parse(std::string_view text) {
  const auto scan = scanOutOfRangeNumbers(text);
  if (!scan) {
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
  }
  Json root;
  MarkingBuilder builder(root, scan->markers);
  if (!Json::sax_parse(scan->text, &builder)) return std::nullopt;
  return root;
}

bool isOutOfRangeNumber(const Json& v) { return v.is_discarded(); }

}  // namespace qv::json
