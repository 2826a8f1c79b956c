#pragma once
// The numbers a take's files may hold. A decoder takes any JSON number, but a
// duration of 1e308 or a time past a day makes the editor's drawing and its
// arithmetic run away, so every duration, time, position and volume read from
// "take.json", "events.json" and "edit.json" is checked here, where it is read.
// Plain functions; any thread.

#include <QString>

#include <optional>
#include <vector>

namespace qv {

struct EditDocument;
struct TakeEvent;
struct TakeManifest;

// Longer than anyone records in one go, short enough that the timeline and its
// clock stay exact and quick.
inline constexpr double kLongestTakeSeconds = 24 * 3600;

// The key of the first number no real take holds ("duration",
// "scenes[2].start"), or nothing when every one is in range.
std::optional<QString> outOfRangeKey(const TakeManifest& manifest);
std::optional<QString> outOfRangeKey(const std::vector<TakeEvent>& events);
std::optional<QString> outOfRangeKey(const EditDocument& doc);

}  // namespace qv
