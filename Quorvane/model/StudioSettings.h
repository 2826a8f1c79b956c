#pragma once
// Everything the user sets for the live studio, persisted as one JSON document
// ("studioSettings.v1" in the user defaults, presets, take manifests, edit
// documents). The fields marked [scene] are the live copy of the active scene:
// apply() writes them from a scene and storeActiveScene() writes them back.
//
// A plain value: the live engine owns the published copy on the main thread and
// every consumer (render queue, editor, presets) gets its own copy. The field
// order is the order of the document's keys; don't reorder.

#include "model/CameraFormatChoice.h"
#include "model/CaptionStyle.h"
#include "model/CustomGradient.h"
#include "model/SceneSources.h"
#include "model/ScreenLook.h"
#include "model/SettingEnums.h"
#include "model/SourceDescriptions.h"
#include "model/StageLayout.h"
#include "model/StageOverlay.h"
#include "model/StreamPlatform.h"
#include "model/StudioScene.h"
#include "model/TimerSettings.h"
#include "platform/Geometry.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qv {

struct StudioSettings {
  // ---- output and backdrop -------------------------------------------------
  StageAspect aspect = StageAspect::landscape;
  double customAspectWidth = 21;  // ratio terms used while `aspect` is custom
  double customAspectHeight = 9;
  // Integers are 64-bit as stored, so a large stored value is kept rather than
  // read as the default; whoever uses one limits it (see sanitizedFrameSize()).
  int64_t quality = 1080;  // shorter side of the program frame, pixels
  int64_t fps = 30;
  Backdrop backdrop = Backdrop::dusk;                   // [scene]
  std::optional<QString> backdropImagePath;             // [scene]
  std::optional<uint32_t> backdropColorHex;             // [scene]
  std::optional<CustomGradient> backdropGradient;       // [scene]
  std::vector<CustomGradient> customGradients;          // at most one per id
  double backdropBlur = 0;                              // [scene] 0 is no blur
  std::vector<QString> recentBackdropImages;

  // ---- padding and screen look (lengths: shares of the shorter side) ------
  double padding = 0.09;               // [scene]
  std::optional<double> paddingY;      // [scene] absent: same as padding
  double screenCornerRadius = 0.012;   // [scene]
  bool screenShadow = true;            // [scene]
  double transitionDuration = 0.55;    // seconds; global, not part of a scene
  bool deviceFrame = true;             // [scene]
  double screenCropLeft = 0;           // [scene] crops: shares of the captured picture
  double screenCropRight = 0;          // [scene]
  double screenCropTop = 0;            // [scene]
  double screenCropBottom = 0;         // [scene]
  double screenBorderWidth = 0;        // [scene]
  uint32_t screenBorderHex = 0xFFFFFF; // [scene]
  double screenBrightness = 0;         // [scene]
  double screenContrast = 1;           // [scene]
  double screenSaturation = 1;         // [scene]
  double screenZoom = 1;               // [scene]
  double screenOffsetX = 0;            // [scene] -1 … 1
  double screenOffsetY = 0;            // [scene] -1 … 1

  // ---- layout: the flat form of the active scene's LayoutParams ------------
  CameraShape cameraShape = CameraShape::circle;        // [scene]
  double cameraSize = 0.27;                             // [scene]
  CameraCorner cameraCorner = CameraCorner::bottomLeft; // [scene]
  double cameraShiftX = 0;                              // [scene]
  double cameraShiftY = 0;                              // [scene]
  double screenShiftX = 0;                              // [scene]
  double screenShiftY = 0;                              // [scene]
  std::optional<double> sideCameraShare;                // [scene] absent: layout default
  std::optional<double> sideFill;                       // [scene]
  std::optional<double> sideCameraFill;                 // [scene]
  double sideGap = 0.03;                                // [scene]
  std::optional<double> sideRadius;                     // [scene]
  bool sideCameraFirst = false;                         // [scene]
  double screenOnlyPadding = 0.04;                      // [scene]
  double cameraOnlyInset = 0;                           // [scene]
  double cameraOnlyRadius = 0;                          // [scene]

  // ---- camera ----------------------------------------------------------------
  bool mirrorCamera = true;
  bool removeBackground = false;
  bool blurBackground = false;
  double backgroundBlurAmount = 0.6;
  CutoutQuality cutoutQuality = CutoutQuality::balanced;
  double cutoutTightness = 0.35;
  double cutoutSoftness = 0.35;
  bool chromaKey = false;
  uint32_t chromaKeyHex = 0x00B140;
  double chromaTolerance = 0.14;
  double chromaSoftness = 0.08;
  double chromaSpill = 0.6;
  double cameraZoom = 1;
  double cameraOffsetX = 0;
  double cameraOffsetY = 0;
  bool cameraAutoFrame = false;
  double cameraBrightness = 0;
  double cameraContrast = 1;
  double cameraSaturation = 1;
  double cameraWarmth = 0;

  // ---- pointer, zoom, drawing and keys -------------------------------------
  bool autoZoom = true;
  double zoomStrength = 1.8;
  bool highlightClicks = true;
  bool showCursor = true;
  double cursorScale = 1.4;
  bool showKeystrokes = false;
  bool keystrokesShortcutsOnly = true;
  ClickStyle clickStyle = ClickStyle::ripple;
  ClickStyle tapStyle = ClickStyle::touch;
  uint32_t clickColorHex = 0x6BB3FF;
  uint32_t rightClickColorHex = 0xFF8A5B;
  double clickSize = 1;
  double clickDuration = 0.55;  // seconds
  ZoomFeel zoomFeel = ZoomFeel::smooth;
  bool zoomMotionBlur = true;
  uint32_t drawColorHex = 0x6BB3FF;
  double drawFadeAfter = 0;  // seconds; 0 or less keeps strokes until cleared
  uint32_t laserColorHex = 0xFF3B30;
  double laserFadeAfter = 1.2;  // seconds
  LaserKey laserKey = LaserKey::controlOption;
  SceneHotkeyModifier sceneHotkeys = SceneHotkeyModifier::controlShift;

  // ---- capture sources (this machine's devices) ----------------------------
  bool captureSystemAudio = true;                  // [scene]
  CaptureKind captureKind = CaptureKind::display;  // [scene]
  std::optional<uint32_t> displayID;               // [scene]
  std::optional<uint32_t> windowID;                // [scene]
  std::optional<QString> deviceScreenID;           // [scene]
  std::optional<QString> windowApp;                // [scene] finds the window again
  std::optional<QString> windowTitle;              // [scene]
  std::optional<Rect> captureArea;                 // [scene] display points, top-left origin
  bool showAreaOutline = true;
  std::optional<QString> cameraID;                 // [scene]
  std::map<QString, CameraFormatChoice> cameraFormatChoices;  // by camera unique id
  std::optional<QString> microphoneID;             // [scene]
  bool micMuted = false;                           // [scene]

  // ---- presenter, scenes and overlays --------------------------------------
  QString presenterName;
  QString presenterTitle;
  QString awayMessage = QStringLiteral("Back in a few minutes");  // [scene]
  std::optional<QString> awaySubline;  // [scene] absent: name and title
  bool showLowerThird = true;
  std::optional<QString> logoPath;  // older settings only; becomes a watermark overlay when read
  CameraCorner logoCorner = CameraCorner::topRight;
  double logoSize = 0.08;
  uint32_t accentHex = 0x6BB3FF;
  TimerSettings timer;
  std::vector<StudioScene> scenes;
  std::optional<QUuid> activeSceneID;
  std::vector<StageOverlay> overlays;  // [scene]
  std::vector<StageOverlay> globalOverlays;

  // ---- teleprompter, streaming, virtual camera, automation, captions -------
  QString teleprompterScript;
  double teleprompterSpeed = 30;
  double teleprompterFontSize = 28;
  bool teleprompterMirror = false;
  QString streamURL;
  StreamPlatform streamPlatform = StreamPlatform::youtube;
  std::map<QString, QString> streamServers;  // by platform raw value
  QString streamTitle;
  QString youtubePrivacy = QStringLiteral("unlisted");
  bool youtubeUseAccount = true;
  int64_t streamBitrateKbps = 0;  // 0 takes the platform's recommendation
  bool autoVirtualCamera = true;
  VirtualCameraFit virtualCameraFit = VirtualCameraFit::full;
  double virtualCameraMarginX = 0;
  double virtualCameraMarginY = 0;
  bool virtualCameraMarginLinked = true;
  bool showRemoteWhenLive = true;
  QString focusOnShortcut;   // name of a user command run when going on air
  QString focusOffShortcut;  // … and when it finishes
  QString captionLocale = currentLocaleIdentifier();
  CaptionStyle captionStyle;
  bool showPerformanceHUD = false;

  // The user's locale at the moment a record is built ("en_US").
  // The C locale names no language: its texts are English.
  static QString currentLocaleIdentifier() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QStringLiteral("en_US") : locale.name();
  }

  // ---- JSON form (StudioSettingsJson.cpp) ----------------------------------
  // Lenient: starts from the defaults and reads every key on its own; a missing,
  // null or unreadable member keeps its default. Older documents are migrated
  // (logo, custom scenes, timer minutes, single camera margin). Empty only when
  // `j` is not an object.
  static std::optional<StudioSettings> fromJson(const Json& j);
  // Keys in field order; absent optionals left out; a NaN or infinite number is
  // written as its field's default, so writing never fails.
  Json toJson() const;

  // ---- derived values (StudioSettingsDerived.cpp) --------------------------
  // Program frame in pixels: `quality` is the shorter side, the other follows
  // the aspect, rounded to an even number. Not limited: a stored quality of 0 or
  // 100000 gives that; see sanitizedFrameSize() before allocating or encoding.
  Size outputSize() const;
  ScreenLook screenLook() const;
  QString awaySublineText() const;
  bool backdropIsLight() const;
  bool capturesPhone() const;
  LayoutParams layoutParams() const;
  void setLayoutParams(const LayoutParams& params);
  CameraBackground cameraBackground() const;
  void setCameraBackground(CameraBackground background);
  void useCustomGradient(const CustomGradient& gradient);
  void deleteCustomGradient(const QUuid& id);

  // ---- scene operations (StudioSettingsScenes.cpp) -------------------------
  // The SceneSources built from the flat capture fields.
  SceneSources liveSources() const;
  std::optional<std::size_t> activeSceneIndex() const;
  void ensureScenes();
  void apply(const StudioScene& scene);
  bool storeActiveScene();
  void useCameraInAllScenes();
  void useAudioInAllScenes();
  void useScreenInAllScenes();
  // The settings pages' switches and texts that mean every scene, not the
  // current one: the live value and each scene's own.
  void setSystemAudioInAllScenes(bool on);
  void setAwayMessageInAllScenes(const QString& message);
  bool relinkWindows(const std::vector<WindowInfo>& windows);

  // ---- storage and preset data (StudioSettingsStorage.cpp) -----------------
  // The stored settings, or the defaults when missing or unreadable. An
  // unreadable entry is copied aside at once (as save() would), so the run's
  // settings notice tells of it from the start.
  static StudioSettings load();
  // False (the stored bytes kept, a warning logged) when the value could not be
  // encoded. A stored entry that can't be read at all is first copied beside the
  // defaults file ("studioSettings.v1.unreadable-<UTC time>"); when even that
  // fails, nothing is replaced.
  bool save() const;
  // Indented, keys sorted, so equal settings give equal bytes; this machine's
  // devices, stream endpoints and automation commands removed, and with
  // `stripSceneSources` every scene's sources too. Never empty: the writer turns
  // NaN into defaults and bad text into replacement characters.
  QByteArray presetData(bool stripSceneSources) const;
  // The stream servers emptied ("streamServers", "streamURL"): they belong to
  // this machine and an older one may hold a key pasted onto an address. Copies
  // that leave the machine's settings file (presets, take manifests) use this.
  StudioSettings withoutStreamServers() const;
  // False (and nothing changed) when the data is not a settings document.
  [[nodiscard]] bool applyPreset(const QByteArray& data);

  // Every field, in order. A NaN makes a value unequal even to itself.
  friend bool operator==(const StudioSettings&, const StudioSettings&) = default;
};

// The size of a frame that is actually allocated or encoded for a wanted size
// (usually outputSize()). Stored settings can ask for 0, negative or huge frames;
// encoders and pixel buffers need even sides within hardware limits. A sane size
// with even sides comes back unchanged. Otherwise the aspect is kept while the
// longer side is brought down to kMaxFrameSide and the shorter up to
// kMinFrameSide (as far as the other limit allows), then each side is rounded to
// an even number within those limits. A side that is 0, negative or not finite
// gives 1920 x 1080.
inline constexpr double kMinFrameSide = 16;
inline constexpr double kMaxFrameSide = 7680;
Size sanitizedFrameSize(Size size);

}  // namespace qv
