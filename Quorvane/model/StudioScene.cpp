/*
 * Names a stored scene's capture sources for the scene list, converts a scene to and from JSON,
 * and finds a stored window again in a fresh window list. The summary looks up stored ids in the
 * device lists the caller passes in, so an unplugged camera or closed window drops out of the
 * text. The JSON pair must use the same keys, since a key known to one side alone is lost on a
 * round trip. Nothing here keeps state between calls.
 */
#include "model/StudioScene.h"

#include <QStringList>

#include <cmath>

namespace qv {

namespace {

// Gives a pointer into the caller's list, valid while that list stays unchanged; null when no id
// is stored or no listed display has it.
const DisplayInfo* findDisplay(std::optional<uint32_t> id, const std::vector<DisplayInfo>& displays) {
  if (!id) return nullptr;
  for (const auto& d : displays)
    if (d.id == *id) return &d;
  return nullptr;
}

// The whole part of a length, or none when it has no 64-bit whole part (NaN,
// infinities, huge values) — those never come from the area picker.
std::optional<int64_t> wholePart(double v) {
  const double t = std::trunc(v);
  // The bounds are -2^63 and 2^63, both exact as doubles. The upper one is excluded because the
  // largest int64_t is 2^63 - 1. NaN fails both comparisons, so the negated test rejects it too;
  // casting any of these would be undefined.
  if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0)) return std::nullopt;
  return static_cast<int64_t>(t);
}

// Fixed texts, not translated: they describe the capture, like a file name.
QString areaPart(const SceneSources& s, const std::vector<DisplayInfo>& displays) {
  QString text = QStringLiteral("Area");
  if (!s.area) return text;
  const auto w = wholePart(s.area->width);
  const auto h = wholePart(s.area->height);
  // The size appears only when both sides have a whole part: 1280.7 by 720.2 reads "Area
  // 1280×720".
  if (w && h) text += QStringLiteral(" ") + QString::number(*w) + QChar(0x00D7) + QString::number(*h);
  if (const DisplayInfo* d = findDisplay(s.displayID, displays)) text += QStringLiteral(" of ") + d->name;
  return text;
}

// A display or window must be listed now to be named, while an area or a phone gets its text
// without any lookup. Windows are matched by number alone here; finding one again by its
// application is left to matchingWindow().
std::optional<QString> screenPart(const SceneSources& s, const std::vector<DisplayInfo>& displays,
                                  const std::vector<WindowInfo>& windows) {
  switch (s.captureKind) {
    case CaptureKind::display:
      if (const DisplayInfo* d = findDisplay(s.displayID, displays)) return d->name;
      return std::nullopt;
    case CaptureKind::window:
      if (!s.windowID) return std::nullopt;
      for (const auto& w : windows)
        if (w.id == *s.windowID) return w.displayName();
      return std::nullopt;
    case CaptureKind::area:
      return areaPart(s, displays);
    case CaptureKind::device:
    case CaptureKind::mirroring:
      return QStringLiteral("iPhone");
  }
  return std::nullopt;
}

std::optional<QString> cameraPart(const SceneSources& s, const std::vector<MediaDeviceInfo>& cameras) {
  if (!s.cameraID) return std::nullopt;
  for (const auto& c : cameras)
    if (c.id == *s.cameraID) return c.name;
  return std::nullopt;
}

// The plain comparison comes first and spares normalizing equal texts. Form C then makes an "é"
// stored as one character equal to an "e" followed by a combining accent.
bool canonicallyEqual(const QString& a, const QString& b) {
  return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

}  // namespace

std::optional<QString> StudioScene::sourceSummary(const std::vector<MediaDeviceInfo>& cameras,
                                                  const std::vector<DisplayInfo>& displays,
                                                  const std::vector<WindowInfo>& windows) const {
  if (!sources) return std::nullopt;
  QStringList parts;
  if (auto screen = screenPart(*sources, displays, windows)) parts << *screen;
  if (auto camera = cameraPart(*sources, cameras)) parts << *camera;
  if (parts.isEmpty()) return std::nullopt;
  return parts.join(QStringLiteral(" \u00B7 "));
}

std::optional<StudioScene> StudioScene::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  StudioScene s;
  // A scene without a readable id keeps the random one it was built with, so reading the same text
  // twice gives two different ids.
  json::read(j, "id", s.id);
  json::read(j, "name", s.name);
  json::read(j, "base", s.base);
  json::read(j, "params", s.params);
  json::read(j, "backdrop", s.backdrop);
  json::read(j, "backdropImagePath", s.backdropImagePath);
  json::read(j, "backdropColorHex", s.backdropColorHex);
  json::read(j, "backdropBlur", s.backdropBlur);
  json::read(j, "backdropGradient", s.backdropGradient);
  // One unreadable overlay must not cost the user the rest of the scene's list.
  json::readElements(j, "overlays", s.overlays);
  json::read(j, "awayMessage", s.awayMessage);
  json::read(j, "awaySubline", s.awaySubline);
  json::read(j, "sources", s.sources);
  json::read(j, "screenLook", s.screenLook);
  return s;
}

Json StudioScene::toJson() const {
  Json j = Json::object();
  json::write(j, "id", id);
  json::write(j, "name", name);
  json::write(j, "base", base);
  json::write(j, "params", params);
  json::write(j, "backdrop", backdrop);
  json::write(j, "backdropImagePath", backdropImagePath);
  json::write(j, "backdropColorHex", backdropColorHex);
  // A blur that is not a number has no meaning; leaving it out keeps the live blur.
  json::writeOptionalNumber(j, "backdropBlur", backdropBlur);
  json::write(j, "backdropGradient", backdropGradient);
  json::write(j, "overlays", overlays);
  json::write(j, "awayMessage", awayMessage);
  json::write(j, "awaySubline", awaySubline);
  json::write(j, "sources", sources);
  json::write(j, "screenLook", screenLook);
  return j;
}

std::optional<WindowInfo> matchingWindow(std::optional<uint32_t> id, const std::optional<QString>& app,
                                         const std::optional<QString>& title, const std::vector<WindowInfo>& windows) {
  // An empty result means either that the stored number is still good or that no replacement was
  // found; the caller can't tell which.
  if (id) {
    for (const auto& w : windows)
      if (w.id == *id) return std::nullopt;  // the stored choice still stands
  }
  if (!app) return std::nullopt;
  // The title is tried over the whole list before the application alone. With windows "A" and "B"
  // of one application and "B" stored, a single combined pass would stop at "A".
  if (title) {
    for (const auto& w : windows)
      if (canonicallyEqual(w.app, *app) && canonicallyEqual(w.title, *title)) return w;
  }
  for (const auto& w : windows)
    if (canonicallyEqual(w.app, *app)) return w;
  return std::nullopt;
}

}  // namespace qv
