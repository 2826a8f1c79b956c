#pragma once
// One entry of a take's event log ("events.json"): what the presenter did and
// when, on the take's timeline. Positions are shares of the captured screen
// content, x from its left edge and y from its top edge. Plain values; any thread.

#include "model/ScreenLook.h"
#include "model/StageLayout.h"
#include "model/StageOverlay.h"
#include "platform/BoxedOptional.h"
#include "platform/Enum.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qv {

// A stroke's points in drawing order, each [x, y].
using StrokePoints = std::vector<std::vector<double>>;

// The optional fields of an event after "zoom", as a logger hands them to the
// recorder. Never stored by itself.
struct TakeEventExtras {
  std::optional<QString> text;
  std::optional<StrokePoints> points;
  std::optional<LayoutParams> params;
  std::optional<bool> on;
  std::optional<bool> right;
  std::optional<std::vector<StageOverlay>> overlays;
  std::optional<std::vector<StageOverlay>> globalOverlays;
  std::optional<ScreenLook> screenLook;
  std::optional<double> fade;
  std::optional<bool> laser;
  std::optional<uint32_t> color;

  friend bool operator==(const TakeEventExtras&, const TakeEventExtras&) = default;
};

struct TakeEvent {
  enum class Kind { scene, click, cursor, zoom, pause, resume, keystroke, stroke, spotlight, layout };

  double t = 0;  // seconds on the take timeline
  Kind kind = Kind::scene;
  std::optional<StageScene> scene;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> zoom;
  // The rare large fields are boxed: an hour's log is mostly pointer events,
  // and inline they would make every one of them half a kilobyte.
  BoxedOptional<QString> text;
  BoxedOptional<StrokePoints> points;
  BoxedOptional<LayoutParams> params;
  std::optional<bool> on;
  std::optional<bool> right;
  BoxedOptional<std::vector<StageOverlay>> overlays;
  BoxedOptional<std::vector<StageOverlay>> globalOverlays;
  BoxedOptional<ScreenLook> screenLook;
  std::optional<double> fade;
  std::optional<bool> laser;
  std::optional<uint32_t> color;

  TakeEvent() = default;
  TakeEvent(double t, Kind kind) : t(t), kind(kind) {}
  // The event with the extras copied in field by field.
  TakeEvent(double t, Kind kind, std::optional<StageScene> scene, std::optional<double> x,
            std::optional<double> y, std::optional<double> zoom, const TakeEventExtras& extras);

  // Strict: fails when "t" or "kind" is missing or mistyped, the kind is none of
  // the ten, an optional member has another type, or a nested record fails.
  // Unknown keys are ignored.
  static std::optional<TakeEvent> fromJson(const Json& j);
  // Absent fields are left out, never null. "t" that isn't finite is written 0;
  // "x", "y", "zoom" that aren't finite are left out, as are stroke points with
  // a coordinate that isn't. "right" and "laser" are written only as true and
  // "fade" only when it is a positive number: a left click, a drawn stroke and a
  // stroke that stays carry no such key.
  Json toJson() const;

  friend bool operator==(const TakeEvent&, const TakeEvent&) = default;
};

template <> struct EnumTraits<TakeEvent::Kind> {
  using K = TakeEvent::Kind;
  static constexpr std::array cases{
      EnumCase<K>{K::scene, "scene"},         EnumCase<K>{K::click, "click"},
      EnumCase<K>{K::cursor, "cursor"},       EnumCase<K>{K::zoom, "zoom"},
      EnumCase<K>{K::pause, "pause"},         EnumCase<K>{K::resume, "resume"},
      EnumCase<K>{K::keystroke, "keystroke"}, EnumCase<K>{K::stroke, "stroke"},
      EnumCase<K>{K::spotlight, "spotlight"}, EnumCase<K>{K::layout, "layout"},
  };
};

// The event log as "events.json" holds it: sorted, indented, UTF-8.
QByteArray encodeTakeEvents(const std::vector<TakeEvent>& events);
// Nothing unless the text is a JSON array whose every element decodes: one bad
// event fails the whole log.
std::optional<std::vector<TakeEvent>> decodeTakeEvents(const QByteArray& bytes);
// The same list as takeEventsFromJson of the parsed text, read without building
// the document; nothing when the text is anything but a JSON array of events
// whose numbers are all in range (takeEventsFromJson then tells what is wrong).
std::optional<std::vector<TakeEvent>> readTakeEventList(std::string_view text);
// The decoded list, refused as a whole when a number in it is out of range
// (its key goes to `outOfRange`).
std::optional<std::vector<TakeEvent>> takeEventsFromJson(const Json& document, QString* outOfRange = nullptr);

}  // namespace qv
