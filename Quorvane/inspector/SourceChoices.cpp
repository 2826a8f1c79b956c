/*
 * Derives what the source pickers show from the settings and the current device lists, and applies
 * a choice to the settings it is given. The lookups prefer the stored id and fall back to the
 * first listed entry, without writing that fallback. The kind change is the exception: it may
 * store the first window, and it returns what the view must open next. The chooser, preview and
 * text helpers keep no state.
 */
#include "inspector/SourceChoices.h"

#include "model/LayoutGeometry.h"
#include "platform/Localization.h"

#include <algorithm>
#include <cmath>

namespace qv {

QString screenSourceKindLabel(ScreenSourceKind kind) {
  switch (kind) {
    case ScreenSourceKind::display: return QStringLiteral(QV_TEXT("Display"));
    case ScreenSourceKind::window: return QStringLiteral(QV_TEXT("Window"));
    case ScreenSourceKind::area: return QStringLiteral(QV_TEXT("Area"));
    case ScreenSourceKind::phone: return QStringLiteral("iPhone");
  }
  return {};
}

QString screenSourceKindHelp(ScreenSourceKind kind) {
  switch (kind) {
    case ScreenSourceKind::display: return QStringLiteral(QV_TEXT("Send a whole display"));
    case ScreenSourceKind::window: return QStringLiteral(QV_TEXT("Send one app window, wherever it moves"));
    case ScreenSourceKind::area: return QStringLiteral(QV_TEXT("Send only a part of a display that you draw"));
    case ScreenSourceKind::phone: return QStringLiteral(QV_TEXT("Send an iPhone or iPad screen"));
  }
  return {};
}

ScreenSourceKind screenSourceKind(CaptureKind kind) {
  switch (kind) {
    case CaptureKind::display: return ScreenSourceKind::display;
    case CaptureKind::window: return ScreenSourceKind::window;
    // Two capture kinds share the phone entry, so going back from phone to a capture kind is
    // ambiguous; `setScreenSourceKind` settles it by keeping the current one.
    case CaptureKind::device:
    case CaptureKind::mirroring: return ScreenSourceKind::phone;
    case CaptureKind::area: return ScreenSourceKind::area;
  }
  return ScreenSourceKind::display;
}

std::optional<uint32_t> currentDisplayID(const StudioSettings& s, const std::vector<DisplayInfo>& displays) {
  // Returned even when the display is not in the list, so an absent one is not silently swapped
  // for another.
  if (s.displayID) return s.displayID;
  if (!displays.empty()) return displays.front().id;
  return std::nullopt;
}

std::optional<WindowInfo> rememberedWindow(const StudioSettings& s, const std::vector<WindowInfo>& windows) {
  if (!s.windowID) return std::nullopt;
  // Matches by id alone; a listed window with the same app and title but another id does not
  // count.
  const auto found = std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return w.id == *s.windowID; });
  if (found == windows.end()) return std::nullopt;
  return *found;
}

// Each case leaves the other kinds' fields alone: switching to display keeps the window and area,
// so switching back finds them again.
KindChange setScreenSourceKind(StudioSettings& s, ScreenSourceKind kind, const std::vector<WindowInfo>& windows) {
  KindChange change;
  switch (kind) {
    case ScreenSourceKind::display: s.captureKind = CaptureKind::display; break;
    case ScreenSourceKind::window:
      s.captureKind = CaptureKind::window;
      // Leaves the whole switch with the stored window untouched and no chooser asked for.
      if (rememberedWindow(s, windows)) break;
      if (windows.empty()) {
        // Id, app and title describe one window, so they are cleared or replaced together.
        s.windowID.reset();
        s.windowApp.reset();
        s.windowTitle.reset();
      } else {
        s.windowID = windows.front().id;
        s.windowApp = windows.front().app;
        s.windowTitle = windows.front().title;
      }
      // Asked for in both branches: the first window is only a provisional choice, and an empty
      // list still opens the chooser.
      change.opensChooser = true;
      break;
    case ScreenSourceKind::area:
      s.captureKind = CaptureKind::area;
      // An area stored earlier is reused without drawing it again.
      change.picksArea = !s.captureArea;
      break;
    case ScreenSourceKind::phone:
      // A cabled device stays selected when phone is chosen again; only a change from another kind
      // starts with mirroring.
      if (s.captureKind != CaptureKind::device && s.captureKind != CaptureKind::mirroring)
        s.captureKind = CaptureKind::mirroring;
      break;
  }
  return change;
}

void chooseDisplay(StudioSettings& s, const DisplayInfo& display) {
  s.captureKind = CaptureKind::display;
  s.displayID = display.id;
}

void chooseWindow(StudioSettings& s, const WindowInfo& window) {
  s.captureKind = CaptureKind::window;
  s.windowID = window.id;
  s.windowApp = window.app;
  s.windowTitle = window.title;
}

void setAreaDisplay(StudioSettings& s, uint32_t displayID) {
  // An unset display compares unequal to any id, so a first choice goes on to clear the area.
  // Choosing the same display keeps it.
  if (s.displayID == displayID) return;
  s.displayID = displayID;
  s.captureArea.reset();
}

QSize chooserSize(bool windows, size_t displayCount) {
  if (windows) return {460, 460};
  // One display gives 60 + 210 = 270 high; two give 480, and more stay there. Capping the count at
  // 3 first keeps the product small however long the list is.
  return {340, int(std::min<size_t>(60 + 210 * std::min<size_t>(displayCount, 3), 480))};
}

std::vector<WindowInfo> filteredWindows(const std::vector<WindowInfo>& windows, const QString& search) {
  // Spaces and tabs only: a line break typed into the field is part of the query.
  qsizetype from = 0;
  qsizetype to = search.size();
  const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  while (from < to && blank(search[from])) ++from;
  while (to > from && blank(search[to - 1])) --to;
  // When the search is all blanks, `from` meets `to` and the query is empty, which returns the
  // full list below.
  const QString query = search.mid(from, to - from);
  if (query.isEmpty()) return windows;
  std::vector<WindowInfo> found;
  for (const auto& w : windows)
    if (w.displayName().contains(query, Qt::CaseInsensitive)) found.push_back(w);
  return found;
}

QString noWindowsText(const QString& search) {
  if (search.isEmpty()) return localized(QStringLiteral("No windows found."));
  return localizedFormat(QStringLiteral("No windows match \u201c%1$@\u201d."), {search});
}

namespace {

// A size side as whole decimal text, the fraction dropped.
QString whole(double v) { return QString::number(std::isfinite(v) ? (long long)std::trunc(v) : 0); }

}  // namespace

QString sizeText(double width, double height) {
  return localizedFormat(QStringLiteral("%1$@ \u00d7 %2$@"), {whole(width), whole(height)});
}

QString areaSizeText(const Rect& area) {
  return localizedFormat(QStringLiteral("%1$@ \u00d7 %2$@ pt"), {whole(area.width), whole(area.height)});
}

AreaPreviewPlacement areaPreviewPlacement(Size displaySize, std::optional<Rect> area, Size space) {
  AreaPreviewPlacement p;
  // The floors of 1 here and for the scale keep a display of zero size from dividing by zero.
  const double ratio = displaySize.width / std::max(displaySize.height, 1.0);
  p.fit = aspectFitRect(ratio, Rect{0, 0, space.width, space.height});
  p.scale = p.fit.width / std::max(displaySize.width, 1.0);
  // The fit's own origin is not added, since the area is relative to the fitted layer. With a 1920
  // wide display fitted to 480 the scale is 0.25, so an area at x 400 and 800 wide lands at 100
  // and is 200 wide.
  if (area) p.area = Rect{area->x * p.scale, area->y * p.scale, area->width * p.scale, area->height * p.scale};
  return p;
}

std::vector<DeviceMenuItem> deviceMenuItems(const std::vector<MediaDeviceInfo>& devices,
                                            const std::optional<QString>& stored, const QString& placeholder) {
  std::vector<DeviceMenuItem> items;
  // Carries the stored id as its value so that it matches what `deviceSelection` returns; with
  // nothing stored both are empty.
  if (devices.empty()) items.push_back({localized(placeholder), stored.value_or(QString()), true});
  for (const auto& d : devices) items.push_back({localizedName(d.name), d.id, false});
  return items;
}

QString deviceSelection(const std::optional<QString>& stored, const std::vector<MediaDeviceInfo>& devices) {
  // An unplugged device's id is still returned, so it may match no item while other devices are
  // listed.
  if (stored) return *stored;
  if (!devices.empty()) return devices.front().id;
  return {};
}

std::optional<QString> currentCameraID(const StudioSettings& s, const std::vector<MediaDeviceInfo>& cameras) {
  if (s.cameraID) return s.cameraID;
  if (!cameras.empty()) return cameras.front().id;
  return std::nullopt;
}

QString currentCameraName(const StudioSettings& s, const std::vector<MediaDeviceInfo>& cameras) {
  const auto current = currentCameraID(s, cameras);
  // A stored camera that is unplugged is not found here. The name then reads "Choose a camera" if
  // others are listed and "No camera found" if none are.
  const auto found =
      std::find_if(cameras.begin(), cameras.end(), [&](const auto& c) { return current && c.id == *current; });
  if (found != cameras.end()) return localizedName(found->name);
  return localized(cameras.empty() ? QStringLiteral("No camera found") : QStringLiteral("Choose a camera"));
}

QString cameraTileHelp(const StudioSettings& s) {
  const QString name = s.activeSceneIndex() ? localizedName(activeSceneName(s)) : localized(QStringLiteral("this scene"));
  return localizedFormat(
      QStringLiteral("Click to pick another camera for \u201c%1$@\u201d. Each scene can use a different one"), {name});
}

bool offersEveryScene(const StudioSettings& s) { return s.scenes.size() >= 2; }

}  // namespace qv
