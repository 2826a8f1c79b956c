#pragma once
// The rules of the source pickers, without widgets: what the camera, audio and
// screen-source sections show for a settings value and the device lists, and
// how a choice changes a copy of the settings (the views commit the copy).
// Device names and window titles are other programs' text: every format that
// holds one is filled in one pass, so a title holding "%1$@" shows as typed.
//
// Thread: plain functions; the views call them on the main thread.

#include "inspector/LayoutFormValues.h"  // activeSceneName
#include "model/SourceDescriptions.h"
#include "model/StudioSettings.h"
#include "platform/Geometry.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

// ---- screen source ---------------------------------------------------------

// The kind selector's cases, in its order. Never stored: derived from captureKind.
enum class ScreenSourceKind { display, window, area, phone };
inline constexpr ScreenSourceKind allScreenSourceKinds[] = {ScreenSourceKind::display, ScreenSourceKind::window,
                                                            ScreenSourceKind::area, ScreenSourceKind::phone};
QString screenSourceKindLabel(ScreenSourceKind kind);
QString screenSourceKindHelp(ScreenSourceKind kind);
ScreenSourceKind screenSourceKind(CaptureKind kind);

// The display in use: the stored one, else the first listed, else none.
std::optional<uint32_t> currentDisplayID(const StudioSettings& s, const std::vector<DisplayInfo>& displays);
// The remembered window when it is listed.
std::optional<WindowInfo> rememberedWindow(const StudioSettings& s, const std::vector<WindowInfo>& windows);

// What a kind change asks of the view after the copy is committed.
struct KindChange {
  bool opensChooser = false;  // no remembered window was listed
  bool picksArea = false;     // the area kind without an area
};
// The kind selector's write on a copy of the settings (choosing the current
// kind runs the same steps).
KindChange setScreenSourceKind(StudioSettings& s, ScreenSourceKind kind, const std::vector<WindowInfo>& windows);
void chooseDisplay(StudioSettings& s, const DisplayInfo& display);
void chooseWindow(StudioSettings& s, const WindowInfo& window);
// The area block's display menu: an area belongs to one display, so a change
// of display (or a first choice) clears it.
void setAreaDisplay(StudioSettings& s, uint32_t displayID);

// The chooser's fixed size: 460 × 460 for windows; for displays 340 wide and
// min(60 + 210 n, 480) high.
QSize chooserSize(bool windows, size_t displayCount);
// The windows whose display name holds the search (spaces and tabs trimmed,
// case-insensitive); all of them for an empty search.
std::vector<WindowInfo> filteredWindows(const std::vector<WindowInfo>& windows, const QString& search);
// "No windows match “…”." with the search as typed, or "No windows found.".
QString noWindowsText(const QString& search);

// "640 × 360": the whole numbers of a size, fractions dropped.
QString sizeText(double width, double height);
// "640 × 360 pt" for an area.
QString areaSizeText(const Rect& area);

// Where an area preview draws: the display fitted into the space, the scale
// from display points, and the area in the fitted layer's coordinates.
struct AreaPreviewPlacement {
  Rect fit;
  double scale = 1;
  std::optional<Rect> area;
};
AreaPreviewPlacement areaPreviewPlacement(Size displaySize, std::optional<Rect> area, Size space);

// ---- devices: cameras, microphones, cabled devices ---------------------------

// One entry of a device menu; a placeholder stands for "nothing found" and is
// never written.
struct DeviceMenuItem {
  QString title;
  QString value;
  bool placeholder = false;
};
// The items of the microphone menu or the cabled-device menu: one per device,
// or the one placeholder (with the stored value, so it shows as selected).
std::vector<DeviceMenuItem> deviceMenuItems(const std::vector<MediaDeviceInfo>& devices,
                                            const std::optional<QString>& stored, const QString& placeholder);
// The stored id, else the first device's, else "".
QString deviceSelection(const std::optional<QString>& stored, const std::vector<MediaDeviceInfo>& devices);

// The current camera: the stored one (even when unplugged), else the first listed.
std::optional<QString> currentCameraID(const StudioSettings& s, const std::vector<MediaDeviceInfo>& cameras);
// The current camera's name, "No camera found" or "Choose a camera" (translated).
QString currentCameraName(const StudioSettings& s, const std::vector<MediaDeviceInfo>& cameras);

// The help of the current-camera tile, naming the active scene or "this scene".
QString cameraTileHelp(const StudioSettings& s);
// Whether the "… in every scene" buttons show: two or more scenes.
bool offersEveryScene(const StudioSettings& s);

}  // namespace qv
