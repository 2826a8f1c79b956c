/*
 * Writes the settings as one JSON object and reads them back, filling gaps with defaults. Reading
 * has two stages: first each current key goes into a default-built record, then the migrations
 * fill fields that older documents stored in another shape. The order matters, because the
 * migrations work from fields already read, such as the logo path, the frame size and the layout.
 * Some reads report whether their key was usable, and those results decide which migrations run.
 * The writer uses current keys, so a migrated document is saved in the new shape.
 */
#include "model/StudioSettings.h"

#include "platform/OutsideFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

// The one writer and the one lenient reader of the settings document. The reader
// also carries documents of earlier shapes forward: an old logo becomes an image
// overlay, old custom scenes follow the built-in ones, timer minutes become the
// timer's seconds and a single camera margin becomes the two margins.

namespace qv {
namespace {

// One coordinate that is not finite drops the whole rectangle, since a default for a single side
// would describe an area nobody picked. The missing key then reads back as no area at all.
void writeOptionalRect(Json& j, const char* key, const std::optional<Rect>& rect) {
  if (!rect) return;
  const bool finite = std::isfinite(rect->x) && std::isfinite(rect->y) && std::isfinite(rect->width) &&
                      std::isfinite(rect->height);
  if (finite) j[key] = json::fromRect(*rect);
}

// An empty map is still written, as an empty object. Keys pass through toStdString(), which gives
// UTF-8, and readMap() turns them back with fromStdString().
template <typename V> void writeMap(Json& j, const char* key, const std::map<QString, V>& map) {
  Json object = Json::object();
  for (const auto& [k, v] : map) object[k.toStdString()] = json::encode(v);
  j[key] = std::move(object);
}

// All or nothing: one value that does not decode leaves the field as it was.
template <typename V> bool readMap(const Json& j, const char* key, std::map<QString, V>& field) {
  // Values collect in a separate map that replaces the field only after the last one has decoded,
  // so a failure halfway can't leave a mix of old and new entries. An empty object counts as
  // success and empties the field.
  const Json* v = json::member(j, key);
  if (!v || !v->is_object()) return false;
  std::map<QString, V> out;
  for (auto it = v->begin(); it != v->end(); ++it) {
    auto value = json::decode<V>(it.value());
    if (!value) return false;
    out.insert_or_assign(QString::fromStdString(it.key()), std::move(*value));
  }
  field = std::move(out);
  return true;
}

// Width over height of an image file, or nothing when its size can't be read.
// Opened through the outside-file check, so a path swapped for a FIFO or device
// after the existence test is refused rather than waited on.
std::optional<double> imageAspect(const QString& path) {
  const int fd = openOutsideFile(path);
  if (fd < 0) return std::nullopt;
  QFile file;
  // With AutoCloseHandle, a successful open hands the descriptor to the QFile, which closes it
  // when the function returns. When the open fails the descriptor is still ours, so it is closed
  // by hand.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  // The header is enough; the picture itself is never decoded here.
  const QSize size = QImageReader(&file).size();
  // QImageReader gives an invalid size, with negative sides, for a format it can't read, and the
  // test covers that as well as a zero height. Converting before the division keeps the fraction:
  // 300 by 200 gives 1.5, not 1.
  if (size.width() > 0 && size.height() > 0) return double(size.width()) / double(size.height());
  return std::nullopt;
}

// An old logo image becomes one image overlay on every scene, placed in the
// logo's corner with a margin of 4 % of the shorter side.
void migrateWatermark(StudioSettings& s) {
  // Needs the logo fields and those outputSize() uses (quality, aspect and the custom ratio) to be
  // read already. Either early return leaves both the logo path and the global overlays as they
  // were.
  if (!s.logoPath) return;
  // Older documents may hold a path relative to the working folder.
  const QString path = QFileInfo(*s.logoPath).absoluteFilePath();
  // Only a regular file: reading the size of a FIFO or device would block.
  if (!isReadableOutsideFile(path)) return;

  // The logo is placed in pixels of this frame first, because its margin is the same length on
  // both axes, and turned into shares of the frame at the end.
  const Size frame = s.outputSize();
  const double W = frame.width;
  const double H = frame.height;

  StageOverlay overlay(QStringLiteral("Watermark"), OverlayKind::image);
  overlay.path = path;
  overlay.aspect = imageAspect(*overlay.path);
  // A share of the frame's width. The default logo size 0.08 gives 0.08 * 1.6 * 9 / 16 = 0.072, or
  // 138.24 pixels of 1920. Evaluation runs left to right in doubles; putting 9 / 16 in parentheses
  // would make it an integer division with result 0.
  overlay.width = s.logoSize * 1.6 * 9 / 16;
  overlay.opacity = 0.9;

  // For a 1920 x 1080 frame and an image twice as wide as high, m is 43.2, w is 138.24 and h is
  // 69.12. In the top right corner px becomes 1920 - 43.2 - 138.24 = 1738.56, stored as x of about
  // 0.906, and py stays 43.2, stored as y = 0.04.
  const double m = 0.04 * std::min(W, H);
  const double w = overlay.width * W;
  // An image whose size couldn't be read is placed as if it were square.
  const double h = overlay.aspect ? w / *overlay.aspect : w;
  // The starting values are those of the top left corner, so a corner value outside the four cases
  // would still get a defined place.
  double px = m;
  double py = m;
  switch (s.logoCorner) {
    case CameraCorner::bottomLeft: px = m; py = H - m - h; break;
    case CameraCorner::bottomRight: px = W - m - w; py = H - m - h; break;
    case CameraCorner::topLeft: px = m; py = m; break;
    case CameraCorner::topRight: px = W - m - w; py = m; break;
  }
  // A stored quality of 0 gives a frame with no width or height; the lower bound of 1 keeps these
  // divisions from producing NaN.
  overlay.x = px / std::max(W, 1.0);
  overlay.y = py / std::max(H, 1.0);

  s.globalOverlays = {overlay};
  // Clearing the path completes the move: the next save writes the overlay and no longer the logo
  // path.
  s.logoPath.reset();
}

// Scenes of the time before built-in scenes were stored: the five built-in
// scenes (made from the document's layout and backdrop) come first.
void migrateCustomScenes(StudioSettings& s, const Json& j) {
  // Scenes already read win, and the old key is then ignored. The old list also counts for nothing
  // when none of its elements could be read, so the five built-in scenes are not added here for an
  // empty result.
  if (!s.scenes.empty()) return;
  std::vector<StudioScene> custom;
  if (!json::readElements(j, "customScenes", custom) || custom.empty()) return;

  // A scratch record with default settings, given just the document's layout and its backdrop
  // value. The scenes are built there so that anything else ensureScenes() changes is thrown away
  // with it; only the scene list moves over to the real settings.
  StudioSettings builtIn;
  builtIn.setLayoutParams(s.layoutParams());
  builtIn.backdrop = s.backdrop;
  builtIn.ensureScenes();

  s.scenes = std::move(builtIn.scenes);
  // The old scenes are moved, not copied, so the local list must not be used after this.
  s.scenes.insert(s.scenes.end(), std::make_move_iterator(custom.begin()),
                  std::make_move_iterator(custom.end()));
}

// A whole number of minutes from before the timer had its own record.
void migrateTimerMinutes(StudioSettings& s, const Json& j) {
  // The test is for the key itself, not for a successful read: a document with an unreadable timer
  // record keeps the default timer, and its old minutes are not consulted.
  if (j.contains("timer")) return;
  int64_t minutes = 0;
  if (!json::read(j, "timerMinutes", minutes)) return;
  constexpr int64_t maxMinutes = TimerSettings::maxDurationSeconds / 60;  // 1439
  // Clamp before multiplying so a huge count cannot overflow.
  if (minutes > maxMinutes) {
    s.timer.durationSeconds = TimerSettings::maxDurationSeconds;
  } else {
    // Zero and negative counts become one minute, so 0 gives 60 seconds and 25 gives 1500. The
    // branch above has already taken everything over 1439, so the product is at most 86340 and
    // fits an int.
    s.timer.durationSeconds = static_cast<int>(std::max<int64_t>(minutes, 1) * 60);
  }
}

// One margin for every edge, from before X and Y were separate.
void migrateCameraMargin(StudioSettings& s, const Json& j) {
  double margin = 0;
  if (!json::read(j, "virtualCameraMargin", margin)) return;
  // Each axis gets half of the old value: a stored margin of 0.1 becomes 0.05 for X and 0.05 for
  // Y. Without a readable old margin both keep what the reader gave them.
  s.virtualCameraMarginX = margin * 0.5;
  s.virtualCameraMarginY = margin * 0.5;
}

}  // namespace

Json StudioSettings::toJson() const {
  // Supplies the number written in place of a NaN or an infinity. It is built once, on the first
  // call, and only its numeric fields are used, so a later change of locale doesn't matter here.
  static const StudioSettings d;
  Json j = Json::object();
  // Adding a setting takes three steps: the field in the struct, a line here and a line in
  // fromJson() with the same key. Nothing checks that the keys agree; a mismatch shows up only as
  // a setting that returns to its default after a reload.
  json::write(j, "aspect", aspect);
  json::writeNumber(j, "customAspectWidth", customAspectWidth, d.customAspectWidth);
  json::writeNumber(j, "customAspectHeight", customAspectHeight, d.customAspectHeight);
  json::write(j, "quality", quality);
  json::write(j, "fps", fps);
  json::write(j, "backdrop", backdrop);
  json::write(j, "backdropImagePath", backdropImagePath);
  json::write(j, "backdropColorHex", backdropColorHex);
  json::write(j, "backdropGradient", backdropGradient);
  json::write(j, "customGradients", customGradients);
  json::writeNumber(j, "backdropBlur", backdropBlur, d.backdropBlur);
  json::write(j, "recentBackdropImages", recentBackdropImages);
  json::writeNumber(j, "padding", padding, d.padding);
  // Optional numbers get no replacement value, because absent has its own meaning, here "same as
  // padding". A NaN is therefore left out and not turned into a number.
  json::writeOptionalNumber(j, "paddingY", paddingY);
  json::writeNumber(j, "screenCornerRadius", screenCornerRadius, d.screenCornerRadius);
  json::write(j, "screenShadow", screenShadow);
  json::writeNumber(j, "transitionDuration", transitionDuration, d.transitionDuration);
  json::write(j, "deviceFrame", deviceFrame);
  json::writeNumber(j, "screenCropLeft", screenCropLeft, d.screenCropLeft);
  json::writeNumber(j, "screenCropRight", screenCropRight, d.screenCropRight);
  json::writeNumber(j, "screenCropTop", screenCropTop, d.screenCropTop);
  json::writeNumber(j, "screenCropBottom", screenCropBottom, d.screenCropBottom);
  json::writeNumber(j, "screenBorderWidth", screenBorderWidth, d.screenBorderWidth);
  json::write(j, "screenBorderHex", screenBorderHex);
  json::writeNumber(j, "screenBrightness", screenBrightness, d.screenBrightness);
  json::writeNumber(j, "screenContrast", screenContrast, d.screenContrast);
  json::writeNumber(j, "screenSaturation", screenSaturation, d.screenSaturation);
  json::writeNumber(j, "screenZoom", screenZoom, d.screenZoom);
  json::writeNumber(j, "screenOffsetX", screenOffsetX, d.screenOffsetX);
  json::writeNumber(j, "screenOffsetY", screenOffsetY, d.screenOffsetY);
  json::write(j, "cameraShape", cameraShape);
  json::writeNumber(j, "cameraSize", cameraSize, d.cameraSize);
  json::write(j, "cameraCorner", cameraCorner);
  json::writeNumber(j, "cameraShiftX", cameraShiftX, d.cameraShiftX);
  json::writeNumber(j, "cameraShiftY", cameraShiftY, d.cameraShiftY);
  json::writeNumber(j, "screenShiftX", screenShiftX, d.screenShiftX);
  json::writeNumber(j, "screenShiftY", screenShiftY, d.screenShiftY);
  json::writeOptionalNumber(j, "sideCameraShare", sideCameraShare);
  json::writeOptionalNumber(j, "sideFill", sideFill);
  json::writeOptionalNumber(j, "sideCameraFill", sideCameraFill);
  json::writeNumber(j, "sideGap", sideGap, d.sideGap);
  json::writeOptionalNumber(j, "sideRadius", sideRadius);
  json::write(j, "sideCameraFirst", sideCameraFirst);
  json::writeNumber(j, "screenOnlyPadding", screenOnlyPadding, d.screenOnlyPadding);
  json::writeNumber(j, "cameraOnlyInset", cameraOnlyInset, d.cameraOnlyInset);
  json::writeNumber(j, "cameraOnlyRadius", cameraOnlyRadius, d.cameraOnlyRadius);
  json::write(j, "mirrorCamera", mirrorCamera);
  json::write(j, "removeBackground", removeBackground);
  json::write(j, "blurBackground", blurBackground);
  json::writeNumber(j, "backgroundBlurAmount", backgroundBlurAmount, d.backgroundBlurAmount);
  json::write(j, "cutoutQuality", cutoutQuality);
  json::writeNumber(j, "cutoutTightness", cutoutTightness, d.cutoutTightness);
  json::writeNumber(j, "cutoutSoftness", cutoutSoftness, d.cutoutSoftness);
  json::write(j, "chromaKey", chromaKey);
  json::write(j, "chromaKeyHex", chromaKeyHex);
  json::writeNumber(j, "chromaTolerance", chromaTolerance, d.chromaTolerance);
  json::writeNumber(j, "chromaSoftness", chromaSoftness, d.chromaSoftness);
  json::writeNumber(j, "chromaSpill", chromaSpill, d.chromaSpill);
  json::writeNumber(j, "cameraZoom", cameraZoom, d.cameraZoom);
  json::writeNumber(j, "cameraOffsetX", cameraOffsetX, d.cameraOffsetX);
  json::writeNumber(j, "cameraOffsetY", cameraOffsetY, d.cameraOffsetY);
  json::write(j, "cameraAutoFrame", cameraAutoFrame);
  json::writeNumber(j, "cameraBrightness", cameraBrightness, d.cameraBrightness);
  json::writeNumber(j, "cameraContrast", cameraContrast, d.cameraContrast);
  json::writeNumber(j, "cameraSaturation", cameraSaturation, d.cameraSaturation);
  json::writeNumber(j, "cameraWarmth", cameraWarmth, d.cameraWarmth);
  json::write(j, "autoZoom", autoZoom);
  json::writeNumber(j, "zoomStrength", zoomStrength, d.zoomStrength);
  json::write(j, "highlightClicks", highlightClicks);
  json::write(j, "showCursor", showCursor);
  json::writeNumber(j, "cursorScale", cursorScale, d.cursorScale);
  json::write(j, "showKeystrokes", showKeystrokes);
  json::write(j, "keystrokesShortcutsOnly", keystrokesShortcutsOnly);
  json::write(j, "clickStyle", clickStyle);
  json::write(j, "tapStyle", tapStyle);
  json::write(j, "clickColorHex", clickColorHex);
  json::write(j, "rightClickColorHex", rightClickColorHex);
  json::writeNumber(j, "clickSize", clickSize, d.clickSize);
  json::writeNumber(j, "clickDuration", clickDuration, d.clickDuration);
  json::write(j, "zoomFeel", zoomFeel);
  json::write(j, "zoomMotionBlur", zoomMotionBlur);
  json::write(j, "drawColorHex", drawColorHex);
  json::writeNumber(j, "drawFadeAfter", drawFadeAfter, d.drawFadeAfter);
  json::write(j, "laserColorHex", laserColorHex);
  json::writeNumber(j, "laserFadeAfter", laserFadeAfter, d.laserFadeAfter);
  json::write(j, "laserKey", laserKey);
  json::write(j, "sceneHotkeys", sceneHotkeys);
  json::write(j, "captureSystemAudio", captureSystemAudio);
  // The ids of every kind of source are written whatever the current kind is, so a window choice
  // survives a save made while a display is being captured.
  json::write(j, "captureKind", captureKind);
  json::write(j, "displayID", displayID);
  json::write(j, "windowID", windowID);
  json::write(j, "deviceScreenID", deviceScreenID);
  json::write(j, "windowApp", windowApp);
  json::write(j, "windowTitle", windowTitle);
  writeOptionalRect(j, "captureArea", captureArea);
  json::write(j, "showAreaOutline", showAreaOutline);
  json::write(j, "cameraID", cameraID);
  writeMap(j, "cameraFormatChoices", cameraFormatChoices);
  json::write(j, "microphoneID", microphoneID);
  json::write(j, "micMuted", micMuted);
  json::write(j, "presenterName", presenterName);
  json::write(j, "presenterTitle", presenterTitle);
  json::write(j, "awayMessage", awayMessage);
  json::write(j, "awaySubline", awaySubline);
  json::write(j, "showLowerThird", showLowerThird);
  // Normally absent, since migrateWatermark() clears it. A path that the migration had to leave in
  // place is still written, so a save doesn't lose it.
  json::write(j, "logoPath", logoPath);
  json::write(j, "logoCorner", logoCorner);
  json::writeNumber(j, "logoSize", logoSize, d.logoSize);
  json::write(j, "accentHex", accentHex);
  json::write(j, "timer", timer);
  // The scenes go out as they stand. This function does not call storeActiveScene(), so live edits
  // not yet stored in the active scene are saved in the flat fields only.
  json::write(j, "scenes", scenes);
  json::write(j, "activeSceneID", activeSceneID);
  json::write(j, "overlays", overlays);
  json::write(j, "globalOverlays", globalOverlays);
  json::write(j, "teleprompterScript", teleprompterScript);
  json::writeNumber(j, "teleprompterSpeed", teleprompterSpeed, d.teleprompterSpeed);
  json::writeNumber(j, "teleprompterFontSize", teleprompterFontSize, d.teleprompterFontSize);
  json::write(j, "teleprompterMirror", teleprompterMirror);
  // Nothing is filtered here: the address and the server map are written in full. Copies meant to
  // leave this machine have to drop them separately, through withoutStreamServers() or
  // presetData().
  json::write(j, "streamURL", streamURL);
  json::write(j, "streamPlatform", streamPlatform);
  writeMap(j, "streamServers", streamServers);
  json::write(j, "streamTitle", streamTitle);
  json::write(j, "youtubePrivacy", youtubePrivacy);
  json::write(j, "youtubeUseAccount", youtubeUseAccount);
  json::write(j, "streamBitrateKbps", streamBitrateKbps);
  json::write(j, "autoVirtualCamera", autoVirtualCamera);
  json::write(j, "virtualCameraFit", virtualCameraFit);
  json::writeNumber(j, "virtualCameraMarginX", virtualCameraMarginX, d.virtualCameraMarginX);
  json::writeNumber(j, "virtualCameraMarginY", virtualCameraMarginY, d.virtualCameraMarginY);
  json::write(j, "virtualCameraMarginLinked", virtualCameraMarginLinked);
  json::write(j, "showRemoteWhenLive", showRemoteWhenLive);
  json::write(j, "focusOnShortcut", focusOnShortcut);
  json::write(j, "focusOffShortcut", focusOffShortcut);
  json::write(j, "captionLocale", captionLocale);
  json::write(j, "captionStyle", captionStyle);
  json::write(j, "showPerformanceHUD", showPerformanceHUD);
  return j;
}

std::optional<StudioSettings> StudioSettings::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  // Starts with every default in place, so each read below can only replace its own field and a
  // bad member costs no other.
  StudioSettings s;
  json::read(j, "aspect", s.aspect);
  json::read(j, "customAspectWidth", s.customAspectWidth);
  json::read(j, "customAspectHeight", s.customAspectHeight);
  json::read(j, "quality", s.quality);
  json::read(j, "fps", s.fps);
  json::read(j, "backdrop", s.backdrop);
  json::read(j, "backdropImagePath", s.backdropImagePath);
  json::read(j, "backdropColorHex", s.backdropColorHex);
  json::read(j, "backdropGradient", s.backdropGradient);
  // Read element by element, so one unreadable gradient is dropped and the others stay. The scene
  // and overlay lists below are read the same way.
  json::readElements(j, "customGradients", s.customGradients);
  json::read(j, "backdropBlur", s.backdropBlur);
  json::read(j, "recentBackdropImages", s.recentBackdropImages);
  json::read(j, "padding", s.padding);
  json::read(j, "paddingY", s.paddingY);
  json::read(j, "screenCornerRadius", s.screenCornerRadius);
  json::read(j, "screenShadow", s.screenShadow);
  json::read(j, "transitionDuration", s.transitionDuration);
  json::read(j, "deviceFrame", s.deviceFrame);
  json::read(j, "screenCropLeft", s.screenCropLeft);
  json::read(j, "screenCropRight", s.screenCropRight);
  json::read(j, "screenCropTop", s.screenCropTop);
  json::read(j, "screenCropBottom", s.screenCropBottom);
  json::read(j, "screenBorderWidth", s.screenBorderWidth);
  json::read(j, "screenBorderHex", s.screenBorderHex);
  json::read(j, "screenBrightness", s.screenBrightness);
  json::read(j, "screenContrast", s.screenContrast);
  json::read(j, "screenSaturation", s.screenSaturation);
  json::read(j, "screenZoom", s.screenZoom);
  json::read(j, "screenOffsetX", s.screenOffsetX);
  json::read(j, "screenOffsetY", s.screenOffsetY);
  json::read(j, "cameraShape", s.cameraShape);
  json::read(j, "cameraSize", s.cameraSize);
  json::read(j, "cameraCorner", s.cameraCorner);
  json::read(j, "cameraShiftX", s.cameraShiftX);
  json::read(j, "cameraShiftY", s.cameraShiftY);
  json::read(j, "screenShiftX", s.screenShiftX);
  json::read(j, "screenShiftY", s.screenShiftY);
  json::read(j, "sideCameraShare", s.sideCameraShare);
  json::read(j, "sideFill", s.sideFill);
  json::read(j, "sideCameraFill", s.sideCameraFill);
  json::read(j, "sideGap", s.sideGap);
  json::read(j, "sideRadius", s.sideRadius);
  json::read(j, "sideCameraFirst", s.sideCameraFirst);
  json::read(j, "screenOnlyPadding", s.screenOnlyPadding);
  json::read(j, "cameraOnlyInset", s.cameraOnlyInset);
  json::read(j, "cameraOnlyRadius", s.cameraOnlyRadius);
  json::read(j, "mirrorCamera", s.mirrorCamera);
  // The three background flags are read independently, so a document may have more than one set.
  // cameraBackground() then settles it by its own order: chroma key, then remove, then blur.
  json::read(j, "removeBackground", s.removeBackground);
  json::read(j, "blurBackground", s.blurBackground);
  json::read(j, "backgroundBlurAmount", s.backgroundBlurAmount);
  json::read(j, "cutoutQuality", s.cutoutQuality);
  json::read(j, "cutoutTightness", s.cutoutTightness);
  json::read(j, "cutoutSoftness", s.cutoutSoftness);
  json::read(j, "chromaKey", s.chromaKey);
  json::read(j, "chromaKeyHex", s.chromaKeyHex);
  json::read(j, "chromaTolerance", s.chromaTolerance);
  json::read(j, "chromaSoftness", s.chromaSoftness);
  json::read(j, "chromaSpill", s.chromaSpill);
  json::read(j, "cameraZoom", s.cameraZoom);
  json::read(j, "cameraOffsetX", s.cameraOffsetX);
  json::read(j, "cameraOffsetY", s.cameraOffsetY);
  json::read(j, "cameraAutoFrame", s.cameraAutoFrame);
  json::read(j, "cameraBrightness", s.cameraBrightness);
  json::read(j, "cameraContrast", s.cameraContrast);
  json::read(j, "cameraSaturation", s.cameraSaturation);
  json::read(j, "cameraWarmth", s.cameraWarmth);
  json::read(j, "autoZoom", s.autoZoom);
  json::read(j, "zoomStrength", s.zoomStrength);
  json::read(j, "highlightClicks", s.highlightClicks);
  json::read(j, "showCursor", s.showCursor);
  json::read(j, "cursorScale", s.cursorScale);
  json::read(j, "showKeystrokes", s.showKeystrokes);
  json::read(j, "keystrokesShortcutsOnly", s.keystrokesShortcutsOnly);
  json::read(j, "clickStyle", s.clickStyle);
  json::read(j, "tapStyle", s.tapStyle);
  json::read(j, "clickColorHex", s.clickColorHex);
  json::read(j, "rightClickColorHex", s.rightClickColorHex);
  json::read(j, "clickSize", s.clickSize);
  json::read(j, "clickDuration", s.clickDuration);
  json::read(j, "zoomFeel", s.zoomFeel);
  json::read(j, "zoomMotionBlur", s.zoomMotionBlur);
  json::read(j, "drawColorHex", s.drawColorHex);
  json::read(j, "drawFadeAfter", s.drawFadeAfter);
  json::read(j, "laserColorHex", s.laserColorHex);
  json::read(j, "laserFadeAfter", s.laserFadeAfter);
  json::read(j, "laserKey", s.laserKey);
  json::read(j, "sceneHotkeys", s.sceneHotkeys);
  json::read(j, "captureSystemAudio", s.captureSystemAudio);
  json::read(j, "captureKind", s.captureKind);
  json::read(j, "displayID", s.displayID);
  json::read(j, "windowID", s.windowID);
  json::read(j, "deviceScreenID", s.deviceScreenID);
  json::read(j, "windowApp", s.windowApp);
  json::read(j, "windowTitle", s.windowTitle);
  json::read(j, "captureArea", s.captureArea);
  json::read(j, "showAreaOutline", s.showAreaOutline);
  json::read(j, "cameraID", s.cameraID);
  // The map is empty at this point, so a single choice that doesn't decode leaves the document
  // without any stored camera formats.
  readMap(j, "cameraFormatChoices", s.cameraFormatChoices);
  json::read(j, "microphoneID", s.microphoneID);
  json::read(j, "micMuted", s.micMuted);
  json::read(j, "presenterName", s.presenterName);
  json::read(j, "presenterTitle", s.presenterTitle);
  json::read(j, "awayMessage", s.awayMessage);
  json::read(j, "awaySubline", s.awaySubline);
  json::read(j, "showLowerThird", s.showLowerThird);
  json::read(j, "logoPath", s.logoPath);
  json::read(j, "logoCorner", s.logoCorner);
  json::read(j, "logoSize", s.logoSize);
  json::read(j, "accentHex", s.accentHex);
  json::read(j, "timer", s.timer);
  // If no scene can be read the list stays empty, which is also the condition for
  // migrateCustomScenes() to look at the older key.
  json::readElements(j, "scenes", s.scenes);
  // Taken as stored, without a check against the list above, so it can name a scene that was
  // dropped as unreadable.
  json::read(j, "activeSceneID", s.activeSceneID);
  json::readElements(j, "overlays", s.overlays);
  // A usable key marks a document from after the logo became an overlay. The result is kept
  // because the list alone can't tell "no overlays" from "not stored yet", and an emptied list
  // must not bring an old logo back.
  const bool hadGlobalOverlays = json::readElements(j, "globalOverlays", s.globalOverlays);
  json::read(j, "teleprompterScript", s.teleprompterScript);
  json::read(j, "teleprompterSpeed", s.teleprompterSpeed);
  json::read(j, "teleprompterFontSize", s.teleprompterFontSize);
  json::read(j, "teleprompterMirror", s.teleprompterMirror);
  json::read(j, "streamURL", s.streamURL);
  // The result matters as much as the value, since the default platform looks the same as a stored
  // YouTube. The fallback further down also needs the stream address, which is read just above.
  const bool hadPlatform = json::read(j, "streamPlatform", s.streamPlatform);
  readMap(j, "streamServers", s.streamServers);
  json::read(j, "streamTitle", s.streamTitle);
  json::read(j, "youtubePrivacy", s.youtubePrivacy);
  json::read(j, "youtubeUseAccount", s.youtubeUseAccount);
  json::read(j, "streamBitrateKbps", s.streamBitrateKbps);
  json::read(j, "autoVirtualCamera", s.autoVirtualCamera);
  json::read(j, "virtualCameraFit", s.virtualCameraFit);
  // X stands for both margins, because the writer puts out the two together. The migration sets
  // both at once, so running it on a document that has them would overwrite the user's values.
  const bool hadMarginX = json::read(j, "virtualCameraMarginX", s.virtualCameraMarginX);
  json::read(j, "virtualCameraMarginY", s.virtualCameraMarginY);
  json::read(j, "virtualCameraMarginLinked", s.virtualCameraMarginLinked);
  json::read(j, "showRemoteWhenLive", s.showRemoteWhenLive);
  json::read(j, "focusOnShortcut", s.focusOnShortcut);
  json::read(j, "focusOffShortcut", s.focusOffShortcut);
  // The default is not a fixed text: a document without this key takes the locale in force while
  // it is being read.
  json::read(j, "captionLocale", s.captionLocale);
  json::read(j, "captionStyle", s.captionStyle);
  json::read(j, "showPerformanceHUD", s.showPerformanceHUD);

  // Before the platform was stored, a server address meant a custom server.
  if (!hadPlatform) s.streamPlatform = s.streamURL.isEmpty() ? StreamPlatform::youtube : StreamPlatform::custom;

  // Each migration touches its own fields and reads only what was read above.
  if (!hadGlobalOverlays) migrateWatermark(s);
  // This migration and the two after it get the document as well, because their old keys have no
  // field in the record. toJson() never writes those keys, so they disappear with the next save.
  migrateCustomScenes(s, j);
  migrateTimerMinutes(s, j);
  if (!hadMarginX) migrateCameraMargin(s, j);
  return s;
}

}  // namespace qv
