/*
 * Makes the background mode picker and the camera sliders from whatever settings binding the
 * caller passes, so the same controls can work on different settings. The picker maps a mode onto
 * the whole settings record, while the sliders are described by a table with one row per
 * CameraSlider value. makeCameraSlider looks up a row and binds the field it names. Nothing is
 * kept here between calls apart from that constant table.
 */
#include "app/inspector/CameraLookRows.h"

#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "inspector/ValueTexts.h"
#include "platform/Localization.h"

namespace qv {

namespace {

// Label callback for the picker. A value outside the four modes falls through to an empty string.
QString cameraBackgroundLabel(const CameraBackground& b) {
  switch (b) {
    case CameraBackground::original: return QStringLiteral(QV_TEXT("Original"));
    case CameraBackground::blur: return QStringLiteral(QV_TEXT("Blur"));
    case CameraBackground::remove: return QStringLiteral("Remove");
    case CameraBackground::chromaKey: return QStringLiteral(QV_TEXT("Chroma key"));
  }
  return {};
}

// Help texts for the same modes; a new mode needs a case here, one in cameraBackgroundLabel and a
// place in the picker's list.
QString cameraBackgroundHelp(const CameraBackground& b) {
  switch (b) {
    case CameraBackground::original: return QStringLiteral(QV_TEXT("Show the camera exactly as it is"));
    case CameraBackground::blur: return QStringLiteral(QV_TEXT("Blur the room behind you"));
    case CameraBackground::remove: return QStringLiteral(QV_TEXT("Cut you out and show the backdrop behind you"));
    case CameraBackground::chromaKey:
      return QStringLiteral(QV_TEXT("Cut out a flat colored backdrop, like a green screen, for the cleanest edges"));
  }
  return {};
}

// The pointer to member says which double of StudioSettings a slider edits, so one function can
// build them all. Title and help stay plain untranslated text until a row is made.
struct SliderRowShape {
  double StudioSettings::* field;
  const char* title;
  ClosedRange range;
  SliderRow::Format format;
  const char* help;
};

// In the order of CameraSlider.
const SliderRowShape& shapeOf(CameraSlider slider) {
  // Built on the first call and kept for the life of the program, so returned references stay
  // valid. The first two rows share cameraZoom and its range of 1 to 3 and differ in title and
  // help alone.
  static const SliderRowShape shapes[] = {
      {&StudioSettings::cameraZoom, QV_TEXT("Zoom"), {1, 3}, factorText, QV_TEXT("Crop in on the camera image")},
      {&StudioSettings::cameraZoom, QV_TEXT("Min. zoom"), {1, 3}, factorText,
       QV_TEXT("The least auto-frame will crop in on your face")},
      {&StudioSettings::cameraOffsetX, "Left/right", {-1, 1}, signedHundredthsText,
       QV_TEXT("Shift the camera framing left or right")},
      {&StudioSettings::cameraOffsetY, "Up/down", {-1, 1}, signedHundredthsText,
       QV_TEXT("Shift the camera framing up or down")},
      {&StudioSettings::cameraBrightness, QV_TEXT("Brightness"), {-0.3, 0.3}, signedBrightnessText,
       QV_TEXT("Make the camera image lighter or darker")},
      {&StudioSettings::cameraContrast, QV_TEXT("Contrast"), {0.6, 1.5}, signedFactorText,
       QV_TEXT("Increase or soften the camera's contrast")},
      {&StudioSettings::cameraSaturation, QV_TEXT("Saturation"), {0, 2}, signedFactorText,
       QV_TEXT("Make colors more vivid or more muted")},
      {&StudioSettings::cameraWarmth, QV_TEXT("Warmth"), {-1, 1}, signedHundredthsText,
       QV_TEXT("Shift the image toward warm orange or cool blue")},
  };
  // The enum value is the index, without a range check. Adding or moving a CameraSlider value
  // therefore means doing the same in the table, or sliders would edit the wrong field.
  return shapes[static_cast<int>(slider)];
}

}  // namespace

// The caller owns the returned control, which has no parent until it is put in a layout.
SegmentedTrack* makeCameraBackgroundPicker(const Binding<StudioSettings>& settings) {
  // Both lambdas copy the settings binding, because the reference parameter may be gone when the
  // user clicks.
  Binding<CameraBackground> background{[settings] { return settings.get().cameraBackground(); },
                                       [settings](const CameraBackground& b) {
                                         // Starts from a fresh read, so fields changed since the
                                         // picker was built are kept. The new mode is then stored
                                         // in one set, with no half-changed state in between.
                                         StudioSettings changed = settings.get();
                                         changed.setCameraBackground(b);
                                         settings.set(changed);
                                       }};
  return new Segmented<CameraBackground>(
      {CameraBackground::original, CameraBackground::blur, CameraBackground::remove, CameraBackground::chromaKey},
      std::move(background), cameraBackgroundLabel, false, 26, cameraBackgroundHelp);
}

// An empty title means the table's own: CameraSlider::warmth gives "Warmth" over -1 to 1. A given
// title replaces just the label; field, range, format and help still come from the table.
SliderRow* makeCameraSlider(CameraSlider slider, const Binding<StudioSettings>& settings, const QString& title) {
  const SliderRowShape& s = shapeOf(slider);
  return new SliderRow(title.isEmpty() ? QString::fromUtf8(s.title) : title, fieldOf(settings, s.field), s.range,
                       s.format, QString::fromUtf8(s.help));
}

}  // namespace qv
