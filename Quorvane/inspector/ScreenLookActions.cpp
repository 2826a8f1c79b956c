/*
 * Resets groups of screen settings in place, tells from a look whether a group differs from its
 * neutral values, and words the notices about the active scene. The resets write the live fields
 * of the settings, while the tests read a `ScreenLook`. Only the every-scene action writes into
 * the scenes themselves.
 */
#include "inspector/ScreenLookActions.h"

#include "inspector/LayoutFormValues.h"
#include "platform/Localization.h"

namespace qv {

void resetScreenFrame(StudioSettings& s) {
  s.screenCornerRadius = 0.012;
  s.screenShadow = true;
  s.deviceFrame = true;
  s.screenBorderWidth = 0;
}

void resetScreenFraming(StudioSettings& s) {
  // The pan goes back with the zoom, though `screenIsZoomed` looks at the zoom alone.
  s.screenZoom = 1;
  s.screenOffsetX = 0;
  s.screenOffsetY = 0;
}

void resetScreenCrop(StudioSettings& s) {
  s.screenCropLeft = s.screenCropRight = s.screenCropTop = s.screenCropBottom = 0;
}

void resetScreenImage(StudioSettings& s) {
  s.screenBrightness = 0;
  s.screenContrast = 1;
  s.screenSaturation = 1;
}

void useScreenLookInEveryScene(StudioSettings& s) {
  // Taken once before the loop, so each scene gets the same look.
  const ScreenLook look = s.screenLook();
  for (StudioScene& scene : s.scenes) scene.screenLook = look;
}

bool screenIsZoomed(const ScreenLook& look) { return look.zoom > 1.001; }

bool screenIsCropped(const ScreenLook& look) {
  return look.cropLeft > 0 || look.cropRight > 0 || look.cropTop > 0 || look.cropBottom > 0;
}

bool screenImageChanged(const ScreenLook& look) {
  // Exact comparison works after a reset, which writes exactly 0, 1 and 1.
  return look.brightness != 0 || look.contrast != 1 || look.saturation != 1;
}

bool layoutShowsScreen(StageScene layout) {
  return layout == StageScene::screenAndCamera || layout == StageScene::sideBySide ||
         layout == StageScene::screenOnly;
}

namespace {

// The fallback stands in when no scene is active. Callers pass it in the case their sentence
// needs: "This scene" opens one, "this scene" sits inside one.
QString sceneNameOr(const StudioSettings& settings, const char* fallback) {
  const QString name = localizedName(activeSceneName(settings));
  return settings.activeSceneIndex() ? name : localized(QString::fromUtf8(fallback));
}

}  // namespace

QString screenNoticeText(const StudioSettings& settings, const QString& layoutName) {
  return localizedFormat(QString::fromUtf8("\u201C%1$@\u201D uses the %2$@ layout, which doesn't show the screen. "
                                           "The source above is used when you switch to a layout with the screen."),
                         {sceneNameOr(settings, "This scene"), layoutName});
}

QString everySceneHintText(const StudioSettings& settings) {
  return localizedFormat(QString::fromUtf8("These settings belong to \u201C%1$@\u201D. Other scenes keep their own."),
                         {sceneNameOr(settings, "this scene")});
}

}  // namespace qv
