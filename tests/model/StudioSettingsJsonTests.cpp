/*
 * Checks how StudioSettings is written to and read from its JSON document: the keys and their
 * order, the fallback for unreadable members, the migration of older members, and equality. Many
 * tests take the document of changedSettings(), alter one place, decode it and compare through
 * sameSettings(), so a side effect on another field is reported by key. Text goes in through
 * decode() or, where a number may not fit a double, through decodeStored(). The key and field
 * tables at the top are shared by the writing, reading and non-finite tests. The watermark tests
 * also need real files in a temporary directory.
 */
#include "model/StudioSettings.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace qv {
namespace {

using test::parseJson;

// Keys come out in the iteration order of Json, which lets the writing tests compare order as well
// as presence. Only the top level is listed, and an empty object gives an empty list.
std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// The document's keys in field order: a file format, so written out here rather
// than derived from the code under test.
const std::vector<std::string> kAllKeys = {
    "aspect", "customAspectWidth", "customAspectHeight", "quality", "fps", "backdrop", "backdropImagePath",
    "backdropColorHex", "backdropGradient", "customGradients", "backdropBlur", "recentBackdropImages", "padding",
    "paddingY", "screenCornerRadius", "screenShadow", "transitionDuration", "deviceFrame", "screenCropLeft",
    "screenCropRight", "screenCropTop", "screenCropBottom", "screenBorderWidth", "screenBorderHex",
    "screenBrightness", "screenContrast", "screenSaturation", "screenZoom", "screenOffsetX", "screenOffsetY",
    "cameraShape", "cameraSize", "cameraCorner", "cameraShiftX", "cameraShiftY", "screenShiftX", "screenShiftY",
    "sideCameraShare", "sideFill", "sideCameraFill", "sideGap", "sideRadius", "sideCameraFirst",
    "screenOnlyPadding", "cameraOnlyInset", "cameraOnlyRadius", "mirrorCamera", "removeBackground",
    "blurBackground", "backgroundBlurAmount", "cutoutQuality", "cutoutTightness", "cutoutSoftness", "chromaKey",
    "chromaKeyHex", "chromaTolerance", "chromaSoftness", "chromaSpill", "cameraZoom", "cameraOffsetX",
    "cameraOffsetY", "cameraAutoFrame", "cameraBrightness", "cameraContrast", "cameraSaturation", "cameraWarmth",
    "autoZoom", "zoomStrength", "highlightClicks", "showCursor", "cursorScale", "showKeystrokes",
    "keystrokesShortcutsOnly", "clickStyle", "tapStyle", "clickColorHex", "rightClickColorHex", "clickSize",
    "clickDuration", "zoomFeel", "zoomMotionBlur", "drawColorHex", "drawFadeAfter", "laserColorHex",
    "laserFadeAfter", "laserKey", "sceneHotkeys", "captureSystemAudio", "captureKind", "displayID", "windowID",
    "deviceScreenID", "windowApp", "windowTitle", "captureArea", "showAreaOutline", "cameraID",
    "cameraFormatChoices", "microphoneID", "micMuted", "presenterName", "presenterTitle", "awayMessage",
    "awaySubline", "showLowerThird", "logoPath", "logoCorner", "logoSize", "accentHex", "timer", "scenes",
    "activeSceneID", "overlays", "globalOverlays", "teleprompterScript", "teleprompterSpeed",
    "teleprompterFontSize", "teleprompterMirror", "streamURL", "streamPlatform", "streamServers", "streamTitle",
    "youtubePrivacy", "youtubeUseAccount", "streamBitrateKbps", "autoVirtualCamera", "virtualCameraFit",
    "virtualCameraMarginX", "virtualCameraMarginY", "virtualCameraMarginLinked", "showRemoteWhenLive",
    "focusOnShortcut", "focusOffShortcut", "captionLocale", "captionStyle", "showPerformanceHUD",
};

// The fields that may hold no value; they are left out of the document then.
const std::vector<std::string> kOptionalKeys = {
    "backdropImagePath", "backdropColorHex", "backdropGradient", "paddingY", "sideCameraShare", "sideFill",
    "sideCameraFill", "sideRadius", "displayID", "windowID", "deviceScreenID", "windowApp", "windowTitle",
    "captureArea", "cameraID", "microphoneID", "awaySubline", "logoPath", "activeSceneID",
};

// Every double field, for the non-finite number cases.
const std::vector<double StudioSettings::*> kDoubleFields = {
    &StudioSettings::customAspectWidth, &StudioSettings::customAspectHeight, &StudioSettings::backdropBlur,
    &StudioSettings::padding, &StudioSettings::screenCornerRadius, &StudioSettings::transitionDuration,
    &StudioSettings::screenCropLeft, &StudioSettings::screenCropRight, &StudioSettings::screenCropTop,
    &StudioSettings::screenCropBottom, &StudioSettings::screenBorderWidth, &StudioSettings::screenBrightness,
    &StudioSettings::screenContrast, &StudioSettings::screenSaturation, &StudioSettings::screenZoom,
    &StudioSettings::screenOffsetX, &StudioSettings::screenOffsetY, &StudioSettings::cameraSize,
    &StudioSettings::cameraShiftX, &StudioSettings::cameraShiftY, &StudioSettings::screenShiftX,
    &StudioSettings::screenShiftY, &StudioSettings::sideGap, &StudioSettings::screenOnlyPadding,
    &StudioSettings::cameraOnlyInset, &StudioSettings::cameraOnlyRadius, &StudioSettings::backgroundBlurAmount,
    &StudioSettings::cutoutTightness, &StudioSettings::cutoutSoftness, &StudioSettings::chromaTolerance,
    &StudioSettings::chromaSoftness, &StudioSettings::chromaSpill, &StudioSettings::cameraZoom,
    &StudioSettings::cameraOffsetX, &StudioSettings::cameraOffsetY, &StudioSettings::cameraBrightness,
    &StudioSettings::cameraContrast, &StudioSettings::cameraSaturation, &StudioSettings::cameraWarmth,
    &StudioSettings::zoomStrength, &StudioSettings::cursorScale, &StudioSettings::clickSize,
    &StudioSettings::clickDuration, &StudioSettings::drawFadeAfter, &StudioSettings::laserFadeAfter,
    &StudioSettings::logoSize, &StudioSettings::teleprompterSpeed, &StudioSettings::teleprompterFontSize,
    &StudioSettings::virtualCameraMarginX, &StudioSettings::virtualCameraMarginY,
};

// Kept apart from kDoubleFields because the pointer type differs and because the default here is
// no value: a non-finite number in one of these must make its key vanish from the document. Each
// of the five is therefore also in kOptionalKeys.
const std::vector<std::optional<double> StudioSettings::*> kOptionalDoubleFields = {
    &StudioSettings::paddingY, &StudioSettings::sideCameraShare, &StudioSettings::sideFill,
    &StudioSettings::sideCameraFill, &StudioSettings::sideRadius,
};

// Members other than name and base, the id included, stay as a default StudioScene has them. A
// test that must recognise a scene by id sets the id itself or keeps the scene it built.
StudioScene sceneNamed(const QString& name, StageScene base) {
  StudioScene s;
  s.name = name;
  s.base = base;
  return s;
}

// Every one of the 136 fields away from its default, so a member that is lost,
// misspelt or read into the wrong field shows up.
StudioSettings changedSettings() {
  // A new field needs a line here and a key in kAllKeys. If toJson writes a key that is missing
  // from kAllKeys, EncodeWritesEveryKeyInFieldOrder fails; once the key is listed,
  // ChangedFixtureDiffersFromTheDefaultsInEveryField fails until the field is moved here.
  StudioSettings s;
  s.aspect = StageAspect::custom;
  s.customAspectWidth = 18;
  s.customAspectHeight = 7.5;
  s.quality = 720;
  s.fps = 60;
  s.backdrop = Backdrop::ocean;
  s.backdropImagePath = QStringLiteral("/home/me/Pictures/wall.jpg");
  s.backdropColorHex = 0x123456;
  CustomGradient g;
  g.name = QStringLiteral("Sunrise");
  g.kind = CustomGradient::Kind::radial;
  g.colors = {0x112233, 0x445566, 0x778899};
  g.angle = 120;
  s.backdropGradient = g;
  // The second entry is left at its defaults, so a gradient with nothing set must survive the
  // round trip next to a filled one.
  s.customGradients = {g, CustomGradient{}};
  s.backdropBlur = 0.4;
  s.recentBackdropImages = {QStringLiteral("/tmp/a.png"), QStringLiteral("/tmp/b.heic")};
  s.padding = 0.12;
  s.paddingY = 0.05;
  s.screenCornerRadius = 0.02;
  s.screenShadow = false;
  s.transitionDuration = 0.8;
  s.deviceFrame = false;
  // The four sides get four different values, 0.01 to 0.04, because equal ones would hide a swap
  // of left and right or of top and bottom.
  s.screenCropLeft = 0.01;
  s.screenCropRight = 0.02;
  s.screenCropTop = 0.03;
  s.screenCropBottom = 0.04;
  s.screenBorderWidth = 0.005;
  s.screenBorderHex = 0xFF0000;
  s.screenBrightness = 0.1;
  s.screenContrast = 1.1;
  s.screenSaturation = 0.9;
  s.screenZoom = 1.5;
  s.screenOffsetX = -0.25;
  s.screenOffsetY = 0.75;
  s.cameraShape = CameraShape::rounded;
  s.cameraSize = 0.33;
  s.cameraCorner = CameraCorner::topLeft;
  s.cameraShiftX = 0.01;
  s.cameraShiftY = -0.02;
  s.screenShiftX = 0.03;
  s.screenShiftY = -0.04;
  s.sideCameraShare = 0.4;
  s.sideFill = 0.8;
  s.sideCameraFill = 0.7;
  s.sideGap = 0.05;
  s.sideRadius = 0.02;
  s.sideCameraFirst = true;
  s.screenOnlyPadding = 0.06;
  s.cameraOnlyInset = 0.1;
  s.cameraOnlyRadius = 0.03;
  s.mirrorCamera = false;
  s.removeBackground = true;
  s.blurBackground = true;
  s.backgroundBlurAmount = 0.3;
  s.cutoutQuality = CutoutQuality::best;
  s.cutoutTightness = 0.5;
  s.cutoutSoftness = 0.2;
  s.chromaKey = true;
  s.chromaKeyHex = 0x00FF00;
  s.chromaTolerance = 0.2;
  s.chromaSoftness = 0.1;
  s.chromaSpill = 0.4;
  s.cameraZoom = 1.3;
  s.cameraOffsetX = 0.2;
  s.cameraOffsetY = -0.1;
  s.cameraAutoFrame = true;
  s.cameraBrightness = -0.05;
  s.cameraContrast = 1.05;
  s.cameraSaturation = 1.2;
  s.cameraWarmth = 0.3;
  s.autoZoom = false;
  s.zoomStrength = 2.5;
  s.highlightClicks = false;
  s.showCursor = false;
  s.cursorScale = 2;
  s.showKeystrokes = true;
  s.keystrokesShortcutsOnly = false;
  s.clickStyle = ClickStyle::halo;
  s.tapStyle = ClickStyle::ring;
  s.clickColorHex = 0x010203;
  s.rightClickColorHex = 0x040506;
  s.clickSize = 1.5;
  s.clickDuration = 0.9;
  s.zoomFeel = ZoomFeel::snappy;
  s.zoomMotionBlur = false;
  s.drawColorHex = 0x070809;
  s.drawFadeAfter = 3;
  s.laserColorHex = 0x0A0B0C;
  s.laserFadeAfter = 2.5;
  s.laserKey = LaserKey::optionCommand;
  s.sceneHotkeys = SceneHotkeyModifier::control;
  s.captureSystemAudio = false;
  s.captureKind = CaptureKind::area;
  s.displayID = 69733382;
  s.windowID = 4021;
  s.deviceScreenID = QStringLiteral("00008110-001A2B3C");
  s.windowApp = QStringLiteral("Notes");
  s.windowTitle = QStringLiteral("Plan · 2024");
  // Goes into the document as an origin pair and a size pair, [[10.5, 20], [640, 360.25]], which
  // EncodeUsesTheDocumentForms checks.
  s.captureArea = Rect{10.5, 20, 640, 360.25};
  s.showAreaOutline = false;
  s.cameraID = QStringLiteral("usb-0000:00:14.0-1");
  // One choice has shape, long side and frame rate, the other the long side alone. The second must
  // be written as {"longSide": 1920}, with its absent members left out.
  s.cameraFormatChoices = {
      {QStringLiteral("usb-0000:00:14.0-1"), CameraFormatChoice{QStringLiteral("4:3"), 1280, 25}},
      {QStringLiteral("usb-0000:00:14.0-2"), CameraFormatChoice{std::nullopt, 1920, std::nullopt}},
  };
  s.microphoneID = QStringLiteral("alsa_input.usb-mic");
  s.micMuted = true;
  s.presenterName = QStringLiteral("Ada Lovelace");
  s.presenterTitle = QStringLiteral("Analyst");
  s.awayMessage = QStringLiteral("Lunch");
  // Empty text is still a value: the key has to be written, and it must read back as empty text
  // rather than as absent.
  s.awaySubline = QStringLiteral("");
  s.showLowerThird = false;
  // The path has to survive decoding. The written document holds globalOverlays, which keeps the
  // watermark migration from turning the logo into an overlay and clearing this field.
  s.logoPath = QStringLiteral("/nonexistent/logo.png");
  s.logoCorner = CameraCorner::bottomRight;
  s.logoSize = 0.1;
  s.accentHex = 0xABCDEF;
  s.timer.durationSeconds = 1800;
  s.timer.mode = TimerMode::countUp;
  StudioScene scene = sceneNamed(QStringLiteral("Demo"), StageScene::sideBySide);
  SceneSources sources;
  sources.captureKind = CaptureKind::window;
  sources.windowID = 77;
  sources.cameraID = QStringLiteral("cam");
  // The first scene has its own sources, look and blur and the second has none, so both the
  // present and the absent form of these members go through each round trip.
  scene.sources = sources;
  scene.screenLook = ScreenLook{};
  scene.backdropBlur = 0.2;
  s.scenes = {scene, sceneNamed(QStringLiteral("Break"), StageScene::away)};
  // The list above holds a copy of this scene with the same id, so the active id names its first
  // entry.
  s.activeSceneID = scene.id;
  s.overlays = {StageOverlay(QStringLiteral("Title"), OverlayKind::text)};
  s.globalOverlays = {StageOverlay(QStringLiteral("Badge"), OverlayKind::shape)};
  s.teleprompterScript = QStringLiteral("Hello\nworld");
  s.teleprompterSpeed = 45;
  s.teleprompterFontSize = 32;
  s.teleprompterMirror = true;
  // The address is not empty while the platform is named. When the platform becomes unreadable the
  // address decides and gives custom, an outcome ANumberBeyondADoubleCostsOnlyItsOwnField expects
  // for this fixture.
  s.streamURL = QStringLiteral("rtmp://live.example.org/app");
  s.streamPlatform = StreamPlatform::twitch;
  s.streamServers = {{QStringLiteral("twitch"), QStringLiteral("rtmp://ingest.example.org/app")}};
  s.streamTitle = QStringLiteral("Weekly demo");
  s.youtubePrivacy = QStringLiteral("public");
  s.youtubeUseAccount = false;
  s.streamBitrateKbps = 6000;
  s.autoVirtualCamera = false;
  s.virtualCameraFit = VirtualCameraFit::center43;
  s.virtualCameraMarginX = 0.05;
  s.virtualCameraMarginY = 0.07;
  s.virtualCameraMarginLinked = false;
  s.showRemoteWhenLive = false;
  s.focusOnShortcut = QStringLiteral("Focus on");
  s.focusOffShortcut = QStringLiteral("Focus off");
  s.captionLocale = QStringLiteral("is_IS");
  s.captionStyle.weight = CaptionStyle::Weight::heavy;
  s.captionStyle.size = 0.05;
  s.showPerformanceHUD = true;
  return s;
}

// Equality with a readable failure: the keys whose encoded values differ.
::testing::AssertionResult sameSettings(const StudioSettings& actual, const StudioSettings& expected) {
  // Equality alone decides; the documents are built just to explain a failure. A difference that
  // the document can't show, such as a NaN that is written as the default, therefore still fails,
  // but with no key listed.
  if (actual == expected) return ::testing::AssertionSuccess();
  const Json a = actual.toJson();
  const Json e = expected.toJson();
  auto failure = ::testing::AssertionFailure() << "settings differ in:";
  for (const auto& key : kAllKeys) {
    // Used for a key that one side left out, because a const Json must not be indexed by a missing
    // key. The missing member then shows up as null in the message.
    const Json none;
    const Json& av = a.contains(key) ? a[key] : none;
    const Json& ev = e.contains(key) ? e[key] : none;
    if (av != ev) failure << "\n  " << key << ": " << av.dump() << " instead of " << ev.dump();
  }
  return failure;
}

StudioSettings decode(const std::string& text) {
  // A failed decode is recorded as a test failure and the caller goes on with default settings.
  // ASSERT_TRUE can't be used here, since it returns without a value and this function has to
  // return one.
  auto s = StudioSettings::fromJson(parseJson(text));
  EXPECT_TRUE(s) << text;
  return s.value_or(StudioSettings{});
}

// Looks at all depths. A range-for over a Json object visits its values, so one loop serves lists
// and objects alike, and an empty one counts as free of nulls.
bool containsNull(const Json& j) {
  if (j.is_null()) return true;
  if (j.is_structured())
    for (const auto& e : j)
      if (containsNull(e)) return true;
  return false;
}

// ---- defaults and failure ----------------------------------------------------

TEST(StudioSettingsJson, EmptyObjectDecodesToTheDefaults) {
  const StudioSettings s = decode("{}");
  EXPECT_TRUE(sameSettings(s, StudioSettings{}));
  // Comparing with StudioSettings{} would still pass if the defaults themselves changed, so some
  // are named here. No built-in scenes are made for an empty document, and with no server address
  // the platform is youtube.
  EXPECT_TRUE(s.scenes.empty());
  EXPECT_FALSE(s.activeSceneID);
  EXPECT_EQ(s.streamPlatform, StreamPlatform::youtube);
  EXPECT_TRUE(s.globalOverlays.empty());
  EXPECT_EQ(s.timer, TimerSettings{});
}

// An empty list is not taken for an empty object, although {} itself decodes to the defaults. A
// fault inside an object is treated differently: it costs a field, as the lenient reading tests
// show, and not the whole document.
TEST(StudioSettingsJson, TopLevelThatIsNoObjectFails) {
  for (const char* text : {"[1]", "[]", "\"settings\"", "42", "true", "null"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(StudioSettings::fromJson(parseJson(text)));
  }
}

TEST(StudioSettingsJson, UnknownMembersAreIgnored) {
  // Keys must match exactly. A trailing space or a capital letter makes an unknown key, so 720
  // must not reach the quality field through either spelling.
  EXPECT_TRUE(sameSettings(decode(R"({"futureKey": 1, "quality ": 720, "Quality": 720})"), StudioSettings{}));
}

// ---- writing -------------------------------------------------------------------

TEST(StudioSettingsJson, EncodeWritesEveryKeyInFieldOrder) {
  // The changed settings are used because their optional fields all hold a value, so no key may be
  // left out. Comparing whole lists also catches an extra or misplaced key.
  const Json j = changedSettings().toJson();
  EXPECT_EQ(keysOf(j), kAllKeys);
}

// The expected list is kAllKeys without the optional ones, still in field order: 136 - 19 = 117
// keys.
TEST(StudioSettingsJson, EncodeLeavesAbsentOptionalsOut) {
  const Json j = StudioSettings{}.toJson();
  std::vector<std::string> expected;
  for (const auto& key : kAllKeys)
    if (std::find(kOptionalKeys.begin(), kOptionalKeys.end(), key) == kOptionalKeys.end()) expected.push_back(key);
  EXPECT_EQ(keysOf(j), expected);
  // The key comparison covers the top level only; this also looks inside nested records such as
  // the timer and the caption style.
  EXPECT_FALSE(containsNull(j));
}

TEST(StudioSettingsJson, EncodeUsesTheDocumentForms) {
  const StudioSettings s = changedSettings();
  const Json j = s.toJson();
  EXPECT_EQ(j["aspect"], "custom");
  // Colours are plain integers in the document, not hex text: 0xABCDEF is stored as 11259375. The
  // default accent below is written in decimal, 7058431 or 0x6BB3FF, so a changed default is
  // noticed.
  EXPECT_EQ(j["accentHex"], 0xABCDEF);
  EXPECT_EQ(StudioSettings{}.toJson()["accentHex"], 7058431);
  EXPECT_EQ(j["captureArea"], parseJson("[[10.5, 20], [640, 360.25]]"));
  // Ids are stored in upper case without braces. QUuid::toString gives lower case, with braces
  // unless told otherwise, so both conversions belong to the format.
  EXPECT_EQ(j["activeSceneID"], s.activeSceneID->toString(QUuid::WithoutBraces).toUpper().toStdString());
  EXPECT_EQ(j["streamServers"], parseJson(R"({"twitch": "rtmp://ingest.example.org/app"})"));
  EXPECT_EQ(j["cameraFormatChoices"]["usb-0000:00:14.0-2"], parseJson(R"({"longSide": 1920})"));
  EXPECT_EQ(j["displayID"], 69733382);
  EXPECT_TRUE(j["timer"].is_object());
  EXPECT_TRUE(j["captionStyle"].is_object());
}

// The fixture above must really move every field: each key of its document holds
// something other than the default document's value for that key.
TEST(StudioSettingsJson, ChangedFixtureDiffersFromTheDefaultsInEveryField) {
  const Json changed = changedSettings().toJson();
  const Json defaults = StudioSettings{}.toJson();
  for (const auto& key : kAllKeys) {
    SCOPED_TRACE(key);
    // An optional key that the default document lacks only has to be present here. Stopping at the
    // first missing key also keeps the const lookup below from using a key that isn't there.
    ASSERT_TRUE(changed.contains(key));
    if (defaults.contains(key)) {
      EXPECT_NE(changed[key], defaults[key]);
    }
  }
}

TEST(StudioSettingsJson, EncodeThenDecodeGivesAnEqualValue) {
  // Going through text rather than handing the Json value over tests number formatting as well:
  // equality has no tolerance, so a double such as 0.12 must parse back to exactly the same value.
  for (const StudioSettings& original : {StudioSettings{}, changedSettings()}) {
    const std::string text = original.toJson().dump();
    SCOPED_TRACE(text.substr(0, 200));
    EXPECT_TRUE(sameSettings(decode(text), original));
  }
}

// A NaN or infinity can't be written as a JSON number: the field's default is
// written instead, so saving never fails and never writes null.
TEST(StudioSettingsJson, NonFiniteNumbersAreWrittenAsTheFieldDefaults) {
  const double nonFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
  const Json defaults = StudioSettings{}.toJson();
  for (double bad : nonFinite) {
    SCOPED_TRACE(bad);
    StudioSettings s;
    for (auto field : kDoubleFields) s.*field = bad;
    for (auto field : kOptionalDoubleFields) s.*field = bad;
    // One non-finite part is enough to drop the whole rectangle. The field is optional, so its
    // default is a missing key and not a rectangle of zeros.
    s.captureArea = Rect{0, 0, bad, 100};
    const Json j = s.toJson();
    EXPECT_FALSE(containsNull(j));
    // containsNull can't see a NaN held in a Json, because it still counts as a number and only
    // turns into null when dumped. Comparing with the default document closes that gap, as a NaN
    // equals nothing.
    EXPECT_EQ(j, defaults);
    EXPECT_TRUE(sameSettings(decode(j.dump()), StudioSettings{}));
  }
}

TEST(StudioSettingsJson, OneNonFiniteFieldLeavesTheOthersAsTheyAre) {
  const StudioSettings changed = changedSettings();
  StudioSettings s = changed;
  // The two fields stand for the two outcomes: zoomStrength has a number as its default and goes
  // back to that, while sideFill is optional and loses its value. The fixture's other values must
  // come through unchanged.
  s.zoomStrength = std::numeric_limits<double>::quiet_NaN();
  s.sideFill = std::numeric_limits<double>::infinity();
  const StudioSettings back = decode(s.toJson().dump());
  StudioSettings expected = changed;
  expected.zoomStrength = StudioSettings{}.zoomStrength;
  expected.sideFill.reset();
  EXPECT_TRUE(sameSettings(back, expected));
}

// ---- lenient reading -------------------------------------------------------------

struct CorruptCase {
  const char* name;
  const char* key;
  // JSON text that replaces the member's value, so a text value carries its own quotes, as in
  // "high".
  const char* badValue;
  std::function<void(StudioSettings&)> expectDefault;  // puts the one field back to its default
};

// One unreadable member costs only its own field; everything else still reads.
TEST(StudioSettingsJson, AnUnreadableMemberTakesItsDefaultAndLeavesTheOthers) {
  // The functions in the table capture this by reference, so it has to be declared before the
  // table and outlive it.
  const StudioSettings d;
  // Each row puts a wrong type, range or spelling into one key. Numbers, text and booleans are not
  // converted into each other, and enum names are case-sensitive. The colour 4294967296 is 2^32,
  // one more than 32 bits can hold. Lists and maps of plain values are given up as a whole: in
  // ["/a.png", 3] the good path is lost too.
  const std::vector<CorruptCase> cases = {
      {"quality as text", "quality", R"("high")", [&](StudioSettings& s) { s.quality = d.quality; }},
      {"fractional fps", "fps", "29.5", [&](StudioSettings& s) { s.fps = d.fps; }},
      {"unknown aspect", "aspect", R"("cinema")", [&](StudioSettings& s) { s.aspect = d.aspect; }},
      {"number for a bool", "micMuted", "1", [&](StudioSettings& s) { s.micMuted = d.micMuted; }},
      {"bool for a number", "padding", "true", [&](StudioSettings& s) { s.padding = d.padding; }},
      {"aspect in other case", "aspect", R"("Landscape")", [&](StudioSettings& s) { s.aspect = d.aspect; }},
      {"negative colour", "accentHex", "-1", [&](StudioSettings& s) { s.accentHex = d.accentHex; }},
      {"colour above 32 bits", "chromaKeyHex", "4294967296",
       [&](StudioSettings& s) { s.chromaKeyHex = d.chromaKeyHex; }},
      {"display number as text", "displayID", R"("1")", [&](StudioSettings& s) { s.displayID.reset(); }},
      {"malformed uuid", "activeSceneID", R"("not-a-uuid")", [&](StudioSettings& s) { s.activeSceneID.reset(); }},
      {"short rectangle", "captureArea", "[[1, 2]]", [&](StudioSettings& s) { s.captureArea.reset(); }},
      {"timer as number", "timer", "5", [&](StudioSettings& s) { s.timer = d.timer; }},
      {"caption style as list", "captionStyle", "[]", [&](StudioSettings& s) { s.captionStyle = d.captionStyle; }},
      {"recent images with a number", "recentBackdropImages", R"(["/a.png", 3])",
       [&](StudioSettings& s) { s.recentBackdropImages = d.recentBackdropImages; }},
      {"format choice that is no object", "cameraFormatChoices", R"({"cam": {"longSide": 720}, "other": 5})",
       [&](StudioSettings& s) { s.cameraFormatChoices = d.cameraFormatChoices; }},
      {"server that is no text", "streamServers", R"({"twitch": "rtmp://a", "custom": 1})",
       [&](StudioSettings& s) { s.streamServers = d.streamServers; }},
      {"gradient as text", "backdropGradient", R"("sunset")", [&](StudioSettings& s) { s.backdropGradient.reset(); }},
      {"null", "showCursor", "null", [&](StudioSettings& s) { s.showCursor = d.showCursor; }},
  };
  const StudioSettings changed = changedSettings();
  const Json good = changed.toJson();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each row keeps one bad value from leaking into the next case.
    Json doc = good;
    doc[c.key] = parseJson(c.badValue);
    StudioSettings expected = changed;
    c.expectDefault(expected);
    EXPECT_TRUE(sameSettings(decode(doc.dump()), expected));
  }
}

TEST(StudioSettingsJson, MembersReadAloneOverDefaults) {
  // 60.0 is a whole number in decimal form and goes into an integer field, unlike 29.5 in the
  // table above. 4294967295 is the largest unsigned 32-bit number and must not turn negative. A
  // stored paddingY of 0 has to read as a value of 0, not as absent.
  const StudioSettings s = decode(R"({"quality": 1440, "fps": 60.0, "aspect": "portrait", "micMuted": true,
                                      "displayID": 4294967295, "paddingY": 0})");
  StudioSettings expected;
  expected.quality = 1440;
  expected.fps = 60;
  expected.aspect = StageAspect::portrait;
  expected.micMuted = true;
  expected.displayID = 4294967295u;
  expected.paddingY = 0.0;
  EXPECT_TRUE(sameSettings(s, expected));
}

// ---- numbers beyond the stored types ----------------------------------------------

// Through the project's parser, as every stored document is read.
StudioSettings decodeStored(const std::string& text) {
  // If the parser refuses the text, value_or passes a null document on, which fromJson refuses in
  // turn. Both checks then report a failure and the caller gets default settings instead of a
  // crash.
  const auto document = json::parse(text);
  EXPECT_TRUE(document.has_value()) << text.substr(0, 200);
  auto s = StudioSettings::fromJson(document.value_or(Json()));
  EXPECT_TRUE(s) << text.substr(0, 200);
  return s.value_or(StudioSettings{});
}

// `doc` as text with the member `key` holding the number text `number` (which a
// Json value may not be able to hold, such as 1e400).
std::string withNumber(Json doc, const std::string& key, const std::string& number) {
  // The document is taken by value, so the caller's copy stays intact. The marker is dumped as
  // quoted text and then replaced together with its quotes: {"fps":"@number@"} becomes
  // {"fps":1e400}. It must not occur elsewhere in the document, since the first match is the one
  // replaced.
  doc[key] = "@number@";
  std::string text = doc.dump();
  const std::string placeholder = "\"@number@\"";
  text.replace(text.find(placeholder), placeholder.size(), number);
  return text;
}

// A number too large for a double is one unreadable member: every member of the
// document in turn holds 1e400, and only that member's field is lost.
TEST(StudioSettingsJson, ANumberBeyondADoubleCostsOnlyItsOwnField) {
  const StudioSettings changed = changedSettings();
  const Json good = changed.toJson();
  const Json defaults = StudioSettings{}.toJson();
  for (const auto& key : kAllKeys) {
    SCOPED_TRACE(key);
    const StudioSettings s = decodeStored(withNumber(good, key, "1e400"));
    // An unreadable member has to act exactly like a missing one, so the second document simply
    // lacks the key. For globalOverlays this relies on the fixture's logo path naming no file;
    // otherwise the logo would be migrated.
    Json without = good;
    without.erase(key);
    EXPECT_TRUE(sameSettings(s, decodeStored(without.dump())));
    Json read = s.toJson();
    // The comparison above would miss a loss that both documents share, so the other 135 members
    // are also held against the values that were written.
    for (const auto& other : kAllKeys) {
      if (other != key) {
        EXPECT_EQ(read[other], good[other]) << "lost " << other;
      }
    }
    // The field itself is back at its default; without a stored platform the
    // server address decides it.
    if (key == "streamPlatform") {
      EXPECT_EQ(s.streamPlatform, StreamPlatform::custom);
    } else {
      // An optional field must vanish from the rewritten document, while the others must be there
      // again. Presence is compared first, because the default document can't be indexed by a key
      // it lacks.
      EXPECT_EQ(read.contains(key), defaults.contains(key));
      if (defaults.contains(key)) {
        EXPECT_EQ(read[key], defaults[key]);
      }
    }
  }
}

TEST(StudioSettingsJson, NumbersBeyondADoubleInsideNestedRecordsAndLegacyMembers) {
  const StudioSettings d;
  const StudioSettings changed = changedSettings();
  struct Case {
    const char* name;
    std::string text;
    // Returns void because the ASSERT macros used inside these functions need that. A failed one
    // ends only its own check, and the loop goes on with the next case.
    std::function<void(const StudioSettings&)> check;
  };
  // withNumber can only replace a top-level member, so for numbers inside nested records the
  // marker is placed by hand and exchanged by the huge function below.
  Json sceneBlur = changed.toJson();
  sceneBlur["scenes"][0]["backdropBlur"] = "@number@";
  Json overlayWidth = changed.toJson();
  overlayWidth["overlays"][0]["width"] = "@number@";
  Json choice = changed.toJson();
  choice["cameraFormatChoices"]["usb-0000:00:14.0-1"]["longSide"] = "@number@";
  const auto huge = [](const Json& doc) {
    std::string text = doc.dump();
    // 10 is the length of the marker with its two quotes. The number is negative here, so overflow
    // towards minus infinity is covered as well as 1e400.
    text.replace(text.find("\"@number@\""), 10, "-1.5e999");
    return text;
  };
  const std::vector<Case> cases = {
      {"scene member", huge(sceneBlur),
       [&](const StudioSettings& s) {
         ASSERT_EQ(s.scenes.size(), changed.scenes.size());
         // The scene stays in the list and loses just its blur, which was 0.2. A fault inside an
         // element is thus milder than an element that is no object at all, which is dropped.
         EXPECT_FALSE(s.scenes[0].backdropBlur);
         EXPECT_EQ(s.scenes[0].name, changed.scenes[0].name);
         EXPECT_EQ(s.scenes[0].sources, changed.scenes[0].sources);
         EXPECT_EQ(s.scenes[1], changed.scenes[1]);
       }},
      {"overlay member", huge(overlayWidth),
       [&](const StudioSettings& s) {
         ASSERT_EQ(s.overlays.size(), 1u);
         EXPECT_EQ(s.overlays[0].width, StageOverlay{}.width);
         EXPECT_EQ(s.overlays[0].name, changed.overlays[0].name);
         EXPECT_EQ(s.overlays[0].id, changed.overlays[0].id);
       }},
      {"format choice member", huge(choice),
       [&](const StudioSettings& s) {
         // The entry itself must stay in the map, or at() throws. Compare the case of a choice
         // that is no object, where the whole map goes back to its default.
         const CameraFormatChoice& c = s.cameraFormatChoices.at(QStringLiteral("usb-0000:00:14.0-1"));
         EXPECT_FALSE(c.longSide);
         EXPECT_EQ(c.shape, QStringLiteral("4:3"));
         EXPECT_EQ(c.frameRate, 25);
       }},
      // Present but unreadable: the timer-minute migration does not run.
      {"timer beside timer minutes", R"({"timer": 1e400, "timerMinutes": 5, "quality": 720})",
       [&](const StudioSettings& s) {
         EXPECT_EQ(s.timer, d.timer);
         EXPECT_EQ(s.quality, 720);
       }},
      {"timer minutes", R"({"timerMinutes": 1e400, "fps": 60})",
       [&](const StudioSettings& s) {
         EXPECT_EQ(s.timer, d.timer);
         EXPECT_EQ(s.fps, 60);
       }},
      // An unreadable new margin lets the single old margin through.
      {"margin beside the old margin", R"({"virtualCameraMarginX": 1e400, "virtualCameraMargin": 0.1})",
       [&](const StudioSettings& s) {
         // The old margin of 0.1 is halved, giving 0.05 on each axis.
         EXPECT_DOUBLE_EQ(s.virtualCameraMarginX, 0.05);
         EXPECT_DOUBLE_EQ(s.virtualCameraMarginY, 0.05);
       }},
      {"old margin", R"({"virtualCameraMargin": 1e400, "virtualCameraMarginY": 0.3})",
       [&](const StudioSettings& s) {
         // An old margin that can't be read is not split, so the stored Y of 0.3 stays and X keeps
         // its default.
         EXPECT_EQ(s.virtualCameraMarginX, d.virtualCameraMarginX);
         EXPECT_DOUBLE_EQ(s.virtualCameraMarginY, 0.3);
       }},
      {"list element", R"({"recentBackdropImages": ["/a.png", 1e400], "presenterName": "Ada"})",
       [&](const StudioSettings& s) {
         // One bad element costs the whole list, just as a wrong type does: "/a.png" must not be
         // kept on its own.
         EXPECT_EQ(s.recentBackdropImages, d.recentBackdropImages);
         EXPECT_EQ(s.presenterName, QStringLiteral("Ada"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(decodeStored(c.text));
  }
}

// Integers are 64-bit: their extremes are kept; 2^63 and beyond cost only the field.
TEST(StudioSettingsJson, IntegerFieldsKeep64BitValues) {
  using Field = int64_t StudioSettings::*;
  const StudioSettings d;
  const StudioSettings changed = changedSettings();
  struct Key {
    const char* key;
    Field field;
  };
  const std::vector<Key> keys = {{"quality", &StudioSettings::quality},
                                 {"fps", &StudioSettings::fps},
                                 {"streamBitrateKbps", &StudioSettings::streamBitrateKbps}};
  struct Value {
    const char* text;
    std::optional<int64_t> expected;  // none: the field's default
  };
  // 2147483648 is 2^31 and 4294967297 is 2^32 + 1, which would come out as 1 if cut to 32 bits.
  // 9223372036854775808 is 2^63, one above the largest value kept. 9.3e18 is a valid double but
  // also above 2^63, about 9.22e18, so it must be refused and not forced into range.
  const std::vector<Value> values = {
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {"2147483648", int64_t{1} << 31},
      {"4294967297", (int64_t{1} << 32) + 1},
      {"-2147483649", -(int64_t{1} << 31) - 1},
      {"9223372036854775808", std::nullopt},
      {"18446744073709551616", std::nullopt},
      {"9.3e18", std::nullopt},
      {"1e400", std::nullopt},
  };
  for (const auto& k : keys) {
    for (const auto& v : values) {
      SCOPED_TRACE(std::string(k.key) + " = " + v.text);
      // The number goes in as text because a Json value can't hold each of these exactly, 2^64 for
      // one.
      const StudioSettings s = decodeStored(withNumber(changed.toJson(), k.key, v.text));
      StudioSettings expected = changed;
      expected.*k.field = v.expected.value_or(d.*k.field);
      EXPECT_TRUE(sameSettings(s, expected));
      if (v.expected) {
        // Reading alone wouldn't show a writer that goes through a double: there 2^63 - 1 would
        // round up to 2^63 and be lost on the next read.
        EXPECT_EQ(decodeStored(s.toJson().dump()).*k.field, *v.expected) << "written back";
      }
    }
  }
}

// One unreadable element of these lists costs only that element.
TEST(StudioSettingsJson, UnreadableListElementsAreDroppedAndTheRestKept) {
  struct Case {
    const char* key;
    // The four lists have different element types, so each row brings its own way to count the
    // elements and to get a name. nameAt doesn't check the index and is called only after the
    // count is known to be 2.
    std::function<size_t(const StudioSettings&)> count;
    std::function<QString(const StudioSettings&, size_t)> nameAt;
  };
  const std::vector<Case> cases = {
      {"scenes", [](const StudioSettings& s) { return s.scenes.size(); },
       [](const StudioSettings& s, size_t i) { return s.scenes[i].name; }},
      {"overlays", [](const StudioSettings& s) { return s.overlays.size(); },
       [](const StudioSettings& s, size_t i) { return s.overlays[i].name; }},
      {"globalOverlays", [](const StudioSettings& s) { return s.globalOverlays.size(); },
       [](const StudioSettings& s, size_t i) { return s.globalOverlays[i].name; }},
      {"customGradients", [](const StudioSettings& s) { return s.customGradients.size(); },
       [](const StudioSettings& s, size_t i) { return s.customGradients[i].name; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Json doc = Json::object();
    // A name alone makes a readable element. The number, the text, the empty list and the null are
    // dropped, so 2 of the 6 remain, in their original order.
    doc[c.key] = parseJson(R"([{"name": "first"}, 5, "text", [], null, {"name": "second"}])");
    doc["quality"] = 720;
    const StudioSettings s = decode(doc.dump());
    ASSERT_EQ(c.count(s), 2u);
    EXPECT_EQ(c.nameAt(s, 0), "first");
    EXPECT_EQ(c.nameAt(s, 1), "second");
    EXPECT_EQ(s.quality, 720);
  }
}

TEST(StudioSettingsJson, AnUnreadableSceneIsDroppedWithTheOthersIntact) {
  const StudioSettings written = changedSettings();
  Json doc = written.toJson();
  Json scenes = Json::array();
  scenes.push_back(doc["scenes"][0]);
  // The bad element stands between two good ones, so the test would notice a reader that stops at
  // the first fault or leaves a default scene in its place.
  scenes.push_back(Json::array({1, 2}));
  scenes.push_back(doc["scenes"][1]);
  doc["scenes"] = scenes;
  const StudioSettings s = decode(doc.dump());
  EXPECT_EQ(s.scenes, written.scenes);
  // The ids came through as well, so the active scene id still names the first scene.
  EXPECT_TRUE(sameSettings(s, written));
}

// ---- stream platform ---------------------------------------------------------------

TEST(StudioSettingsJson, StreamPlatformFollowsTheServerAddressWhenNotReadable) {
  struct Case {
    const char* doc;
    StreamPlatform expected;
  };
  // A readable platform wins whatever the address is. Otherwise a non-empty address means custom,
  // and an empty, missing or unreadable address means youtube. "Twitch" with a capital letter
  // counts as unreadable, so the address decides there too.
  const std::vector<Case> cases = {
      {R"({"streamURL": "rtmp://a.example/live"})", StreamPlatform::custom},
      {R"({"streamURL": "rtmp://a.example/live", "streamPlatform": "twitch"})", StreamPlatform::twitch},
      {R"({"streamURL": "rtmp://a.example/live", "streamPlatform": 3})", StreamPlatform::custom},
      {R"({"streamURL": "rtmp://a.example/live", "streamPlatform": null})", StreamPlatform::custom},
      {R"({"streamURL": "rtmp://a.example/live", "streamPlatform": "Twitch"})", StreamPlatform::custom},
      {R"({"streamURL": ""})", StreamPlatform::youtube},
      {R"({"streamURL": "", "streamPlatform": "linkedin"})", StreamPlatform::linkedin},
      {R"({"streamURL": 7})", StreamPlatform::youtube},
      {R"({})", StreamPlatform::youtube},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    EXPECT_EQ(decode(c.doc).streamPlatform, c.expected);
  }
}

// ---- legacy members ----------------------------------------------------------------

TEST(StudioSettingsJson, TimerMinutesBecomeTheTimerDuration) {
  struct Case {
    const char* doc;
    int expectedSeconds;
  };
  // Taken from a default TimerSettings rather than written as a number, so the rows without a
  // migration stay right if that default changes.
  const int untouched = TimerSettings{}.durationSeconds;
  // Minutes times 60, held between 60 and 86399 seconds. 1439 gives 86340, but 1440 would give
  // 86400 and is cut to 86399; 0 and -20 are raised to 60. The largest 64-bit number must hit the
  // same upper limit, although multiplying it by 60 would overflow. 5.0 counts as an integer and
  // 5.5 does not.
  const std::vector<Case> cases = {
      {R"({"timerMinutes": 0})", 60},
      {R"({"timerMinutes": -20})", 60},
      {R"({"timerMinutes": 5})", 300},
      {R"({"timerMinutes": 5.0})", 300},
      {R"({"timerMinutes": 1439})", 86340},
      {R"({"timerMinutes": 1440})", 86399},
      {R"({"timerMinutes": 1000000000})", 86399},
      {R"({"timerMinutes": 9223372036854775807})", 86399},
      // Not an integer: no migration.
      {R"({"timerMinutes": 5.5})", untouched},
      {R"({"timerMinutes": "5"})", untouched},
      {R"({"timerMinutes": 1e300})", untouched},
      // Any "timer" member, even null or unreadable, wins.
      {R"({"timer": null, "timerMinutes": 5})", untouched},
      {R"({"timer": "soon", "timerMinutes": 5})", untouched},
      {R"({"timer": {"durationSeconds": 90}, "timerMinutes": 5})", 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    const StudioSettings s = decode(c.doc);
    EXPECT_EQ(s.timer.durationSeconds, c.expectedSeconds);
    // With the duration put back, the rest must equal the defaults, which shows that the migration
    // touches nothing else in the timer.
    TimerSettings rest = s.timer;
    rest.durationSeconds = untouched;
    EXPECT_EQ(rest, TimerSettings{});
  }
}

TEST(StudioSettingsJson, SingleCameraMarginIsSplitOverBothMargins) {
  struct Case {
    const char* doc;
    double x;
    double y;
  };
  // A readable X margin means the new members are used as they stand, so a missing Y stays 0.
  // Without one, a readable old margin is halved onto both axes and even replaces a stored Y: in
  // the third row 0.3 becomes 0.05. An old margin given as text is ignored.
  const std::vector<Case> cases = {
      {R"({"virtualCameraMargin": 0.1})", 0.05, 0.05},
      {R"({"virtualCameraMargin": 0.1, "virtualCameraMarginX": 0.2})", 0.2, 0},
      {R"({"virtualCameraMargin": 0.1, "virtualCameraMarginX": "wide", "virtualCameraMarginY": 0.3})", 0.05, 0.05},
      {R"({"virtualCameraMargin": 0.1, "virtualCameraMarginX": null})", 0.05, 0.05},
      {R"({"virtualCameraMargin": "0.1"})", 0, 0},
      {R"({"virtualCameraMarginY": 0.3})", 0, 0.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    const StudioSettings s = decode(c.doc);
    EXPECT_DOUBLE_EQ(s.virtualCameraMarginX, c.x);
    EXPECT_DOUBLE_EQ(s.virtualCameraMarginY, c.y);
    EXPECT_TRUE(s.virtualCameraMarginLinked);
  }
}

// Both "scenes" and "customScenes" hold this form, so the tests below also use it for stored
// scenes. The id is set by the caller, so a scene can be recognised after decoding.
Json legacyScene(const QString& name, const QUuid& id) {
  StudioScene s = sceneNamed(name, StageScene::cameraOnly);
  s.id = id;
  return s.toJson();
}

TEST(StudioSettingsJson, CustomScenesFollowTheBuiltInScenes) {
  const QUuid legacyId = QUuid::createUuid();
  Json doc = parseJson(R"({"cameraSize": 0.4, "cameraCorner": "topRight", "paddingY": 0.02,
                           "sideGap": 0.06, "backdrop": "ocean", "screenZoom": 2})");
  // With no "scenes" member beside it, this list makes the decoder build the scenes: the built-in
  // ones first, then these.
  doc["customScenes"] = Json::array({legacyScene(QStringLiteral("Interview"), legacyId)});
  const StudioSettings s = decode(doc.dump());

  struct BuiltIn {
    StageScene base;
    const char* name;
  };
  const std::vector<BuiltIn> builtIns = {
      {StageScene::screenAndCamera, "Screen + camera"}, {StageScene::sideBySide, "Side by side"},
      {StageScene::cameraOnly, "Camera only"},          {StageScene::screenOnly, "Screen only"},
      {StageScene::away, "Away card"},
  };
  // Five built-in scenes and the one custom scene make 6. This has to stop the test on a mismatch,
  // because the loop indexes the list.
  ASSERT_EQ(s.scenes.size(), builtIns.size() + 1);
  // The document's layout fields are copied into each built-in scene. The parameters it doesn't
  // mention, such as padding, are expected at the defaults of LayoutParams.
  LayoutParams expectedParams;
  expectedParams.cameraSize = 0.4;
  expectedParams.cameraCorner = CameraCorner::topRight;
  expectedParams.paddingY = 0.02;
  expectedParams.sideGap = 0.06;
  for (size_t i = 0; i < builtIns.size(); ++i) {
    SCOPED_TRACE(builtIns[i].name);
    EXPECT_EQ(s.scenes[i].base, builtIns[i].base);
    EXPECT_EQ(s.scenes[i].name, builtIns[i].name);
    EXPECT_EQ(s.scenes[i].params, expectedParams);
    EXPECT_EQ(s.scenes[i].backdrop, Backdrop::ocean);
    // A built-in scene must not take the id of the custom scene, or that id would no longer name a
    // single entry.
    EXPECT_NE(s.scenes[i].id, legacyId);
  }
  EXPECT_EQ(s.scenes.back().id, legacyId);
  EXPECT_EQ(s.scenes.back().name, "Interview");
  EXPECT_FALSE(s.activeSceneID);  // left as read
  EXPECT_EQ(s.screenZoom, 2);     // the document's own fields are untouched
}

TEST(StudioSettingsJson, CustomScenesAreUsedOnlyWithoutStoredScenes) {
  const QUuid legacyId = QUuid::createUuid();
  const QUuid storedId = QUuid::createUuid();
  const Json legacy = Json::array({legacyScene(QStringLiteral("Legacy"), legacyId)});
  struct Case {
    const char* name;
    Json scenes;  // null: no "scenes" member
    Json customScenes;
    std::vector<QUuid> expectedTail;  // ids after the built-in scenes, or all ids when none built
    bool builtInsExpected;
  };
  // An empty or unreadable "scenes" counts as not stored. The built-in scenes are added only if at
  // least one custom scene can be read, so an empty list or a plain text gives no scenes at all.
  // In the last row the 5 is dropped and the remaining scene is enough.
  const std::vector<Case> cases = {
      {"stored scenes win", Json::array({legacyScene(QStringLiteral("Stored"), storedId)}), legacy, {storedId}, false},
      {"empty stored list", Json::array(), legacy, {legacyId}, true},
      {"unreadable stored list", Json("scenes"), legacy, {legacyId}, true},
      {"empty legacy list", Json(), Json::array(), {}, false},
      {"legacy not a list", Json(), Json("Legacy"), {}, false},
      {"unreadable legacy element dropped", Json(), Json::array({5, legacy[0]}), {legacyId}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json doc = Json::object();
    if (!c.scenes.is_null()) doc["scenes"] = c.scenes;
    doc["customScenes"] = c.customScenes;
    const StudioSettings s = decode(doc.dump());
    // The five built-in scenes come first, so the expected ids are looked up behind them; with
    // none built the offset is 0 and all ids are compared.
    const size_t builtInCount = c.builtInsExpected ? 5 : 0;
    ASSERT_EQ(s.scenes.size(), builtInCount + c.expectedTail.size());
    for (size_t i = 0; i < c.expectedTail.size(); ++i) EXPECT_EQ(s.scenes[builtInCount + i].id, c.expectedTail[i]);
  }
}

// ---- watermark ---------------------------------------------------------------------

class WatermarkMigration : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    logo = dir.filePath(QStringLiteral("logo.png"));
    // A real picture is needed because the migration reads the image's size from the file. 64x32
    // pixels give the aspect of 2 that the placement numbers below depend on.
    const int rc = QProcess::execute(QStringLiteral("convert"),
                                     {QStringLiteral("-size"), QStringLiteral("64x32"), QStringLiteral("xc:red"), logo});
    ASSERT_EQ(rc, 0) << "ImageMagick's convert is needed (scripts/install-deps.sh --test)";
    ASSERT_TRUE(QFile::exists(logo));
  }

  // Leaves out "globalOverlays" on purpose, because a stored list, even an empty one, stops the
  // migration. Landscape at quality 1080 gives the 1920 x 1080 output used in the worked numbers.
  Json docWithLogo(const QString& path, const char* corner) const {
    Json doc = parseJson(R"({"aspect": "landscape", "quality": 1080, "logoSize": 0.08})");
    doc["logoCorner"] = corner;
    doc["logoPath"] = path.toStdString();
    return doc;
  }

  // Each test gets its own fixture and so its own directory, which is removed with its contents
  // when the fixture goes away.
  QTemporaryDir dir;
  QString logo;
};

TEST_F(WatermarkMigration, LogoBecomesAnImageOverlayInItsCorner) {
  struct Case {
    const char* corner;
    // The overlay's top left corner, as fractions of the output's width and height.
    double x;
    double y;
  };
  // 1920 x 1080, margin 43.2, overlay 138.24 x 69.12 pixels (a 2:1 image).
  const std::vector<Case> cases = {
      {"topRight", 0.9055, 0.04},
      {"bottomLeft", 0.0225, 0.896},
      {"bottomRight", 0.9055, 0.896},
      {"topLeft", 0.0225, 0.04},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.corner);
    const StudioSettings s = decode(docWithLogo(logo, c.corner).dump());
    // Stops the test on a wrong count, because the next line takes a reference into the list.
    ASSERT_EQ(s.globalOverlays.size(), 1u);
    const StageOverlay& o = s.globalOverlays[0];
    EXPECT_EQ(o.name, "Watermark");
    EXPECT_EQ(o.kind, OverlayKind::image);
    EXPECT_EQ(o.path, logo);
    ASSERT_TRUE(o.aspect);
    EXPECT_DOUBLE_EQ(*o.aspect, 2.0);
    // 138.24 of 1920 pixels is 0.072.
    EXPECT_NEAR(o.width, 0.072, 1e-12);
    // Left is 43.2 / 1920 = 0.0225 and right is (1920 - 43.2 - 138.24) / 1920 = 0.9055.
    EXPECT_NEAR(o.x, c.x, 1e-12);
    // Top is 43.2 / 1080 = 0.04 and bottom is (1080 - 43.2 - 69.12) / 1080 = 0.896.
    EXPECT_NEAR(o.y, c.y, 1e-12);
    EXPECT_DOUBLE_EQ(o.opacity, 0.9);
    // The height field is not set by the migration. The 69.12 pixels used for the placement come
    // from the width and the aspect, 138.24 / 2.
    EXPECT_DOUBLE_EQ(o.height, StageOverlay{}.height);
    // The path is given up once the logo has become an overlay, while the corner and the size stay
    // as stored.
    EXPECT_FALSE(s.logoPath);
    EXPECT_EQ(rawValue(s.logoCorner), c.corner);
    EXPECT_DOUBLE_EQ(s.logoSize, 0.08);
  }
}

TEST_F(WatermarkMigration, PlacementFollowsTheOutputShape) {
  // Portrait 1080 x 1920: margin 43.2, overlay 77.76 x 38.88 pixels.
  Json doc = docWithLogo(logo, "topRight");
  doc["aspect"] = "portrait";
  const StudioSettings s = decode(doc.dump());
  ASSERT_EQ(s.globalOverlays.size(), 1u);
  // The margin is 43.2 pixels as in landscape, but the width follows the output: 0.072 * 1080 =
  // 77.76. The left edge is then 1080 - 43.2 - 77.76 = 959.04.
  EXPECT_NEAR(s.globalOverlays[0].x, 959.04 / 1080, 1e-12);
  EXPECT_NEAR(s.globalOverlays[0].y, 43.2 / 1920, 1e-12);
}

TEST_F(WatermarkMigration, AnImageOfUnknownSizeIsPlacedAsASquare) {
  const QString notAnImage = dir.filePath(QStringLiteral("logo-text.png"));
  QFile f(notAnImage);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a picture");
  // Closing writes the buffered text out before the decoder opens the file. The path names an
  // existing regular file, so the migration goes ahead and only the size is missing.
  f.close();
  // 138.24 x 138.24 pixels: bottom edge at 1080 - 43.2.
  const StudioSettings s = decode(docWithLogo(notAnImage, "bottomLeft").dump());
  ASSERT_EQ(s.globalOverlays.size(), 1u);
  EXPECT_FALSE(s.globalOverlays[0].aspect);
  EXPECT_NEAR(s.globalOverlays[0].x, 0.0225, 1e-12);
  // With no aspect the height is taken to equal the width: (1080 - 43.2 - 138.24) / 1080 = 0.832.
  EXPECT_NEAR(s.globalOverlays[0].y, (1080 - 43.2 - 138.24) / 1080, 1e-12);
}

TEST_F(WatermarkMigration, RelativePathIsMadeAbsolute) {
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const StudioSettings s = decode(docWithLogo(QStringLiteral("logo.png"), "topRight").dump());
  // The current directory belongs to the whole process. It is put back before the checks, because
  // a failing ASSERT would return early and leave later tests in a directory that is about to be
  // removed.
  QDir::setCurrent(previous);
  ASSERT_EQ(s.globalOverlays.size(), 1u);
  EXPECT_EQ(s.globalOverlays[0].path, QFileInfo(logo).absoluteFilePath());
}

TEST_F(WatermarkMigration, NothingMigratesWithoutAFileOrWithStoredGlobalOverlays) {
  const QString fifo = dir.filePath(QStringLiteral("logo.fifo"));
  // A FIFO exists as a path but is no regular file, so a mere check for existence would let it
  // through.
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  struct Case {
    const char* name;
    QString path;
    Json globalOverlays;  // null: no member
    size_t expectedOverlays;
  };
  const std::vector<Case> cases = {
      {"missing file", dir.filePath(QStringLiteral("gone.png")), Json(), 0},
      {"a folder", dir.path(), Json(), 0},
      // Reading a FIFO's size would block the decoder forever.
      {"a fifo", fifo, Json(), 0},
      {"empty stored list", logo, Json::array(), 0},
      {"stored list", logo, Json::array({StageOverlay(QStringLiteral("Badge"), OverlayKind::shape).toJson()}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json doc = docWithLogo(c.path, "topRight");
    if (!c.globalOverlays.is_null()) doc["globalOverlays"] = c.globalOverlays;
    const StudioSettings s = decode(doc.dump());
    // When nothing is migrated the logo path must be left as it was stored, even if it names no
    // usable file.
    EXPECT_EQ(s.logoPath, c.path);
    ASSERT_EQ(s.globalOverlays.size(), c.expectedOverlays);
    if (c.expectedOverlays) {
      EXPECT_EQ(s.globalOverlays[0].name, "Badge");
    }
  }
}

// The logo path is checked and then opened; a path that turns into a FIFO between
// the two must be refused, not waited on for a writer that never comes. A second
// thread keeps exchanging the logo with a FIFO while the documents are read.
TEST_F(WatermarkMigration, ALogoSwappedForAFifoIsNeverWaitedOn) {
  // The system calls below need the name as the bytes the file system uses, not as a QString.
  const QByteArray logoName = QFile::encodeName(logo);
  const QByteArray fifoName = QFile::encodeName(dir.filePath(QStringLiteral("swap.fifo")));
  ASSERT_EQ(::mkfifo(fifoName.constData(), 0600), 0);
  // A trial exchange before the threads start, so an unsupported file system skips the test
  // instead of passing it without a swap. The exchange is atomic: both names exist at all times,
  // and the reader can find the picture or the FIFO but never a missing file. After this call the
  // logo name already holds the FIFO.
  if (::renameat2(AT_FDCWD, logoName.constData(), AT_FDCWD, fifoName.constData(), RENAME_EXCHANGE) != 0)
    GTEST_SKIP() << "this file system can't exchange names: " << std::strerror(errno);

  constexpr int kReads = 3000;
  std::atomic<int> reads{0};
  std::atomic<bool> done{false};
  std::atomic<bool> stop{false};
  // These two need no atomics: only the reader thread changes them, and they are looked at after
  // it has been joined.
  int migrated = 0;
  int withAspect = 0;
  std::thread reader([&] {
    // Checking stop here lets a reader that was freed from a wait leave early instead of running
    // into the FIFO again.
    for (int i = 0; i < kReads && !stop; ++i) {
      const StudioSettings s = decode(docWithLogo(logo, "topRight").dump());
      if (!s.globalOverlays.empty()) {
        ++migrated;
        // Counted apart from the migrations, because the aspect is present only when the picture's
        // size could be read.
        if (s.globalOverlays[0].aspect) ++withAspect;
      }
      reads.fetch_add(1);
    }
    // Set after an early stop as well, so the watching loop ends in both cases.
    done = true;
  });
  std::atomic<bool> swapping{true};
  std::thread swapper([&] {
    while (swapping) ::renameat2(AT_FDCWD, logoName.constData(), AT_FDCWD, fifoName.constData(), RENAME_EXCHANGE);
  });

  // A reader that stops making progress is waiting on the FIFO: stop it, and let
  // it go by opening the FIFO for writing (both names, whichever it is now).
  bool stalled = false;
  // No count is ever -1, so the first poll counts as progress and starts the three seconds afresh.
  int seen = -1;
  auto lastProgress = std::chrono::steady_clock::now();
  while (!done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int now = reads.load();
    if (now != seen) {
      seen = now;
      lastProgress = std::chrono::steady_clock::now();
    }
    // One read takes well under a millisecond; seconds without one is a wait.
    if (!stalled && std::chrono::steady_clock::now() - lastProgress < std::chrono::seconds(3)) continue;
    // Stays set until the reader is done, so from here on each round tries to free it again: with
    // the names still being exchanged, one attempt may miss the FIFO.
    stalled = true;
    // Must come before the FIFO is opened, so that the freed reader sees it when it returns to its
    // loop.
    stop = true;
    for (const QByteArray& name : {logoName, fifoName}) {
      // Opening for writing completes the open that the reader waits in, and closing gives it an
      // end of file. With O_NONBLOCK the call fails at once if nobody is reading, so this thread
      // can't get stuck as well. If the name holds the picture, opening and closing leaves it
      // unchanged.
      const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }
  // Both threads are joined before the first ASSERT, since an early return would destroy a running
  // std::thread and end the process. They also use this function's variables and the fixture's
  // directory.
  swapping = false;
  swapper.join();
  reader.join();

  ASSERT_FALSE(stalled) << "the migration waited on a FIFO after " << reads.load() << " reads";
  EXPECT_EQ(reads.load(), kReads);
  // Some reads found the picture, and it was read for real.
  EXPECT_GT(withAspect, 0);
  // An aspect is counted only inside a migration, so it can't be the larger number.
  EXPECT_LE(withAspect, migrated);
}

TEST_F(WatermarkMigration, UnreadableGlobalOverlaysDoNotBlockIt) {
  Json doc = docWithLogo(logo, "topRight");
  // A value that is no list counts as not stored and lets the migration run, whereas an empty list
  // stops it.
  doc["globalOverlays"] = "none";
  const StudioSettings s = decode(doc.dump());
  ASSERT_EQ(s.globalOverlays.size(), 1u);
  EXPECT_EQ(s.globalOverlays[0].name, "Watermark");
}

// A written document always holds "globalOverlays", so a stored logo survives.
TEST_F(WatermarkMigration, WrittenDocumentKeepsItsLogoPath) {
  StudioSettings s;
  // The file exists here, so it is the empty globalOverlays list in the written document that
  // holds the migration back.
  s.logoPath = logo;
  EXPECT_TRUE(sameSettings(decode(s.toJson().dump()), s));
}

// ---- equality ----------------------------------------------------------------------

TEST(StudioSettingsEquality, ComparesEveryFieldWithoutTolerance) {
  StudioSettings a;
  StudioSettings b;
  b.streamServers[QStringLiteral("twitch")] = QStringLiteral("rtmp://t");
  b.streamServers[QStringLiteral("custom")] = QStringLiteral("rtmp://c");
  a.streamServers[QStringLiteral("custom")] = QStringLiteral("rtmp://c");
  a.streamServers[QStringLiteral("twitch")] = QStringLiteral("rtmp://t");
  EXPECT_EQ(a, b);  // the order entries were added in doesn't matter

  const StudioScene one = sceneNamed(QStringLiteral("One"), StageScene::away);
  const StudioScene two = sceneNamed(QStringLiteral("Two"), StageScene::cameraOnly);
  a.scenes = {one, two};
  b.scenes = {two, one};
  EXPECT_NE(a, b);  // scene order does

  StudioSettings c;
  StudioSettings e;
  // The next double towards 2.0, the smallest step possible, so the test fails if equality allows
  // even a tiny tolerance.
  e.cameraZoom = std::nextafter(c.cameraZoom, 2.0);
  EXPECT_NE(c, e);

  StudioSettings n;
  n.zoomStrength = std::numeric_limits<double>::quiet_NaN();
  // A NaN differs from itself, and so do settings that hold one. Settings to be compared through
  // sameSettings must therefore be free of NaN on both sides.
  EXPECT_FALSE(n == n);
}

TEST(StudioSettingsEquality, AbsentOptionalDiffersFromZero) {
  StudioSettings a;
  StudioSettings b;
  b.paddingY = 0.0;
  EXPECT_NE(a, b);
  // The difference has to outlast storage too: 0 is written as a member and reads back as a value,
  // while an absent optional leaves no key behind.
  EXPECT_NE(decode(b.toJson().dump()), a);
}

}  // namespace
}  // namespace qv
