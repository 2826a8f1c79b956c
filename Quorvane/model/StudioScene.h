#pragma once
// One stored scene the user switches to: a layout kind and its knobs, a backdrop,
// the scene's overlays, its away-card texts and, optionally, the capture sources
// and screen styling that come with it. Identified by `id`. Plain value; any thread.

#include "model/CustomGradient.h"
#include "model/SceneSources.h"
#include "model/ScreenLook.h"
#include "model/SettingEnums.h"
#include "model/SourceDescriptions.h"
#include "model/StageLayout.h"
#include "model/StageOverlay.h"
#include "platform/Json.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

struct StudioScene {
  QUuid id = QUuid::createUuid();
  QString name = QStringLiteral("Scene");
  StageScene base = StageScene::screenAndCamera;
  LayoutParams params;
  Backdrop backdrop = Backdrop::dusk;
  std::optional<QString> backdropImagePath;
  std::optional<uint32_t> backdropColorHex;  // 0xRRGGBB
  std::optional<double> backdropBlur;
  std::optional<CustomGradient> backdropGradient;
  std::vector<StageOverlay> overlays;  // drawing order, first at the back
  std::optional<QString> awayMessage;
  std::optional<QString> awaySubline;
  std::optional<SceneSources> sources;   // absent leaves the live sources alone
  std::optional<ScreenLook> screenLook;  // absent leaves the live look alone

  // The line under the scene's name in the scene list: the screen source, then
  // the camera, joined by " · "; none when the scene names no sources or none of
  // them is listed now.
  std::optional<QString> sourceSummary(const std::vector<MediaDeviceInfo>& cameras,
                                       const std::vector<DisplayInfo>& displays,
                                       const std::vector<WindowInfo>& windows) const;

  // Lenient: each key on its own; fails only when the value is not an object.
  // Overlays that cannot be read are dropped, the readable ones kept.
  static std::optional<StudioScene> fromJson(const Json& j);
  // "id", "name", "base", "params", "backdrop" and "overlays" always; the optional
  // keys only when present.
  Json toJson() const;

  friend bool operator==(const StudioScene&, const StudioScene&) = default;
};

// The window a stored window choice should now point to, after its window number
// may have changed: none while the stored number is still listed or when no
// application is stored; otherwise the first window of the stored application
// with the stored title, else the first of that application. Texts compare by
// canonical Unicode equivalence, case-sensitively.
std::optional<WindowInfo> matchingWindow(std::optional<uint32_t> id, const std::optional<QString>& app,
                                         const std::optional<QString>& title, const std::vector<WindowInfo>& windows);

}  // namespace qv
