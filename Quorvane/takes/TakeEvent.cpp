#include "takes/TakeEvent.h"

#include "takes/TakeFileChecks.h"
#include "takes/TakeJson.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace qv {

TakeEvent::TakeEvent(double t, Kind kind, std::optional<StageScene> scene, std::optional<double> x,
                     std::optional<double> y, std::optional<double> zoom, const TakeEventExtras& extras)
    : t(t),
      kind(kind),
      scene(scene),
      x(x),
      y(y),
      zoom(zoom),
      text(extras.text),
      points(extras.points),
      params(extras.params),
      on(extras.on),
      right(extras.right),
      overlays(extras.overlays),
      globalOverlays(extras.globalOverlays),
      screenLook(extras.screenLook),
      fade(extras.fade),
      laser(extras.laser),
      color(extras.color) {}

std::optional<TakeEvent> TakeEvent::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  using takejson::readOptional;
  TakeEvent e;
  if (!takejson::readRequired(j, "t", e.t) || !takejson::readRequired(j, "kind", e.kind)) return std::nullopt;
  const bool ok = readOptional(j, "scene", e.scene) && readOptional(j, "x", e.x) && readOptional(j, "y", e.y) &&
                  readOptional(j, "zoom", e.zoom) && readOptional(j, "text", e.text) &&
                  readOptional(j, "points", e.points) && readOptional(j, "params", e.params) &&
                  readOptional(j, "on", e.on) && readOptional(j, "right", e.right) &&
                  readOptional(j, "overlays", e.overlays) && readOptional(j, "globalOverlays", e.globalOverlays) &&
                  readOptional(j, "screenLook", e.screenLook) && readOptional(j, "fade", e.fade) &&
                  readOptional(j, "laser", e.laser) && readOptional(j, "color", e.color);
  if (!ok) return std::nullopt;
  return e;
}

namespace {

Json encodedPoints(const StrokePoints& points) {
  Json out = Json::array();
  for (const auto& point : points) {
    bool finite = true;
    for (double v : point) finite = finite && std::isfinite(v);
    // A point with a coordinate that isn't a number has no place to be drawn.
    if (finite) out.push_back(point);
  }
  return out;
}

}  // namespace

Json TakeEvent::toJson() const {
  Json j = Json::object();
  j["t"] = json::fromDouble(t, 0);
  json::write(j, "kind", kind);
  json::write(j, "scene", scene);
  json::writeOptionalNumber(j, "x", x);
  json::writeOptionalNumber(j, "y", y);
  json::writeOptionalNumber(j, "zoom", zoom);
  json::write(j, "text", text);
  if (points) j["points"] = encodedPoints(*points);
  json::write(j, "params", params);
  json::write(j, "on", on);
  if (right == true) j["right"] = true;
  json::write(j, "overlays", overlays);
  json::write(j, "globalOverlays", globalOverlays);
  json::write(j, "screenLook", screenLook);
  if (fade && std::isfinite(*fade) && *fade > 0) j["fade"] = *fade;
  if (laser == true) j["laser"] = true;
  json::write(j, "color", color);
  return j;
}

QByteArray encodeTakeEvents(const std::vector<TakeEvent>& events) {
  Json array = Json::array();
  for (const auto& e : events) array.push_back(e.toJson());
  return takejson::sortedPrettyText(array);
}

namespace {

// Reads a JSON array of events one element at a time: each event's members
// go into one object kept from event to event and are decoded as it closes,
// so an hour's log (a hundred thousand events) builds no document and
// allocates next to nothing per event. Anything else (no array, an element
// that isn't an event, text that isn't JSON, a number too large for a
// double) stops the read; the whole document's decoding then says why.
class EventListReader {
 public:
  explicit EventListReader(std::vector<TakeEvent>& out) : out_(out) {}

  bool null() { return put(Json(nullptr)); }
  bool boolean(bool v) { return put(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return put(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return put(Json(v)); }
  bool string(std::string& v) { return put(Json(std::move(v))); }
  bool start_array(std::size_t) {
    if (!inList_ && !ended_) return inList_ = true;
    return open(Json::array());
  }
  bool end_array() {
    if (open_.empty()) {
      inList_ = false;
      ended_ = true;
      return true;
    }
    open_.pop_back();
    return true;
  }
  bool start_object(std::size_t) {
    if (!inList_) return false;
    if (!open_.empty()) return open(Json::object());
    event_.clear();  // keeps its room for the next event's members
    if (!event_.is_object()) event_ = Json::object();
    open_.push_back(&event_);
    return true;
  }
  bool end_object() {
    open_.pop_back();
    if (!open_.empty()) return true;
    auto event = TakeEvent::fromJson(event_);
    if (!event) return false;
    out_.push_back(std::move(*event));
    return true;
  }
  bool key(std::string& k) {
    key_ = std::move(k);
    return true;
  }

 private:
  // Values only inside an event: a bare number or string in the list is no event.
  Json* place(Json value) {
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    Json& slot = parent[key_];  // a repeated key keeps the last value, as the document would
    slot = std::move(value);
    return &slot;
  }
  bool put(Json value) {
    if (open_.empty()) return false;
    place(std::move(value));
    return true;
  }
  // Only the innermost open container grows, so these pointers stay valid.
  bool open(Json container) {
    if (open_.empty()) return false;
    open_.push_back(place(std::move(container)));
    return true;
  }

  std::vector<TakeEvent>& out_;
  Json event_ = Json::object();
  std::vector<Json*> open_;
  std::string key_;
  bool inList_ = false;
  bool ended_ = false;
};

// A strict JSON scanner for the plain text a writer of logs makes, handing
// each value to a reader as nlohmann's parser would, several times faster.
// It gives up (false) on anything it doesn't know for sure, an escaped code
// point or a number beyond a double among them, and leaves those texts to the
// full parser.
template <typename Reader> class PlainJsonScanner {
 public:
  PlainJsonScanner(std::string_view text, Reader& reader) : text_(text), reader_(reader) {}

  bool scan() {
    if (!value(0)) return false;
    skipSpace();
    return at_ == text_.size();
  }

 private:
  static constexpr int deepest = 64;

  void skipSpace() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++at_;
    }
  }
  bool take(char c) {
    skipSpace();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }

  bool value(int depth) {
    if (depth > deepest) return false;
    skipSpace();
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{': return object(depth);
      case '[': return array(depth);
      case '"': return string() && reader_.string(scanned_);
      case 't': return word("true") && reader_.boolean(true);
      case 'f': return word("false") && reader_.boolean(false);
      case 'n': return word("null") && reader_.null();
      default: return number();
    }
  }

  bool object(int depth) {
    ++at_;
    if (!reader_.start_object(std::size_t(-1))) return false;
    if (take('}')) return reader_.end_object();
    do {
      skipSpace();
      if (at_ >= text_.size() || text_[at_] != '"' || !string() || !reader_.key(scanned_) || !take(':') ||
          !value(depth + 1))
        return false;
    } while (take(','));
    return take('}') && reader_.end_object();
  }

  bool array(int depth) {
    ++at_;
    if (!reader_.start_array(std::size_t(-1))) return false;
    if (take(']')) return reader_.end_array();
    do {
      if (!value(depth + 1)) return false;
    } while (take(','));
    return take(']') && reader_.end_array();
  }

  // The well-formed UTF-8 sequence starting at at_, whose first byte is past ASCII.
  bool utf8() {
    const auto byte = [&](std::size_t i) { return at_ + i < text_.size() ? uint8_t(text_[at_ + i]) : uint8_t(0); };
    const uint8_t lead = byte(0);
    const auto within = [&](std::size_t i, uint8_t lo, uint8_t hi) { return byte(i) >= lo && byte(i) <= hi; };
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = within(1, 0x80, 0xBF) ? 2 : 0;
    else if (lead == 0xE0) length = within(1, 0xA0, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
    else if (lead == 0xED) length = within(1, 0x80, 0x9F) && within(2, 0x80, 0xBF) ? 3 : 0;
    else if (lead >= 0xE1 && lead <= 0xEF) length = within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
    else if (lead == 0xF0) length = within(1, 0x90, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    else if (lead >= 0xF1 && lead <= 0xF3)
      length = within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    else if (lead == 0xF4) length = within(1, 0x80, 0x8F) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    if (length == 0) return false;
    scanned_.append(text_.substr(at_, length));
    at_ += length;
    return true;
  }

  // The string at at_ into scanned_.
  bool string() {
    ++at_;
    scanned_.clear();
    while (at_ < text_.size()) {
      std::size_t plain = at_;
      while (plain < text_.size()) {
        const auto c = uint8_t(text_[plain]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++plain;
      }
      scanned_.append(text_.substr(at_, plain - at_));
      at_ = plain;
      if (at_ >= text_.size()) return false;
      const auto c = uint8_t(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!utf8()) return false;
        continue;
      }
      if (at_ + 1 >= text_.size()) return false;
      const char escaped = text_[at_ + 1];
      const char* const from = "\"\\/bfnrt";
      const char* const to = "\"\\/\b\f\n\r\t";
      const char* found = std::strchr(from, escaped);
      if (!found || escaped == 0) return false;  // \u and the unknown go to the full parser
      scanned_.push_back(to[found - from]);
      at_ += 2;
    }
    return false;
  }

  bool digits() {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > from;
  }

  // As nlohmann reads them: a whole number is signed when negative, unsigned
  // otherwise, and a double when it has a fraction or an exponent, or doesn't fit.
  bool number() {
    const std::size_t from = at_;
    const bool negative = text_[at_] == '-';
    if (negative) ++at_;
    if (at_ >= text_.size()) return false;
    if (text_[at_] == '0') {
      ++at_;
    } else if (!digits()) {
      return false;
    }
    bool whole = true;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!digits()) return false;
      whole = false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return false;
      whole = false;
    }
    const char* first = text_.data() + from;
    const char* last = text_.data() + at_;
    if (whole && negative) {
      int64_t v = 0;
      if (const auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last)
        return reader_.number_integer(v);
    } else if (whole) {
      uint64_t v = 0;
      if (const auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last)
        return reader_.number_unsigned(v);
    }
    double v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
    return reader_.number_float(v, none_);
  }

  std::string_view text_;
  Reader& reader_;
  std::size_t at_ = 0;
  std::string scanned_;  // the last string scanned
  const std::string none_;
};

// About how many events the text holds (one "kind" each), so the list is
// made once at its size rather than grown through copies of every event.
std::size_t kindsIn(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find("\"kind\""); at != std::string_view::npos; at = text.find("\"kind\"", at + 6)) ++count;
  return count;
}

}  // namespace

std::optional<std::vector<TakeEvent>> readTakeEventList(std::string_view text) {
  std::vector<TakeEvent> events;
  events.reserve(kindsIn(text));
  EventListReader reader(events);
  PlainJsonScanner scanner(text, reader);
  if (!scanner.scan() || outOfRangeKey(events)) return std::nullopt;
  return events;
}

std::optional<std::vector<TakeEvent>> decodeTakeEvents(const QByteArray& bytes) {
  if (auto events = readTakeEventList(std::string_view(bytes.constData(), std::size_t(bytes.size())))) return events;
  const auto document = takejson::parse(bytes);
  if (!document) return std::nullopt;
  return takeEventsFromJson(*document);
}

std::optional<std::vector<TakeEvent>> takeEventsFromJson(const Json& document, QString* outOfRange) {
  auto events = json::decode<std::vector<TakeEvent>>(document);
  if (!events) return std::nullopt;
  if (const auto key = outOfRangeKey(*events)) {
    if (outOfRange) *outOfRange = *key;
    return std::nullopt;
  }
  return events;
}

}  // namespace qv
