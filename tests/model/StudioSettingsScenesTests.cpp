/*
 * Exercises how a StudioSettings object moves values between its live fields and its list of
 * scenes. Live fields feed new scenes through ensureScenes, a scene is written back onto them by
 * apply, and storeActiveScene saves later live edits into the scene that activeSceneID points at.
 * The helper builders give live settings and scenes clearly different values, so a comparison
 * shows which side a value came from. Many tests copy the settings, change just the fields that
 * should move, and compare whole objects, which also catches unwanted changes elsewhere. The later
 * tests cover operations that write one group of values into all scenes, and the relinking of
 * stored windows to a fresh window listing.
 */
#include "model/StudioSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// Overlays built here differ only in the name passed in. Tests that expect a scene's overlays copy
// them from that same scene object instead of calling this helper again.
StageOverlay overlayNamed(const char* name) {
  StageOverlay o(QString::fromUtf8(name), OverlayKind::shape);
  o.x = 0.3;
  return o;
}

// Settings whose live fields all differ from the defaults, so a copied field shows.
StudioSettings distinctiveSettings() {
  // The scene list and the active id are left untouched, so each test decides whether to call
  // ensureScenes or fill the list itself.
  StudioSettings s;
  s.cameraShape = CameraShape::square;
  s.cameraSize = 0.33;
  s.padding = 0.12;
  s.paddingY = 0.02;
  s.sideFill = 0.9;
  // Image, colour and gradient are all set at once beside the named backdrop, so the tests can
  // check that each is copied or cleared independently of the others.
  s.backdrop = Backdrop::ocean;
  s.backdropImagePath = QStringLiteral("/home/me/back.png");
  s.backdropColorHex = 0x204060;
  CustomGradient g;
  g.name = QStringLiteral("Mine");
  s.backdropGradient = g;
  s.backdropBlur = 0.4;
  s.overlays = {overlayNamed("Badge"), overlayNamed("Logo")};
  s.awayMessage = QStringLiteral("Lunch");
  s.awaySubline = QStringLiteral("See you at two");
  s.screenCornerRadius = 0.05;
  s.screenZoom = 1.5;
  s.captureKind = CaptureKind::window;
  s.displayID = 3;
  s.windowID = 77;
  s.windowApp = QStringLiteral("Editor");
  s.windowTitle = QStringLiteral("notes.txt");
  s.captureArea = Rect{10, 20, 300, 200};
  s.cameraID = QStringLiteral("cam-live");
  s.microphoneID = QStringLiteral("mic-live");
  // Both audio flags are the opposite of those in fullSources (muted true against false, system
  // audio false against true), so it is visible whether apply took the scene's values or kept
  // these.
  s.micMuted = true;
  s.captureSystemAudio = false;
  return s;
}

ScreenLook distinctiveLook() {
  ScreenLook look;
  look.cornerRadius = 0.02;
  look.shadow = false;
  look.deviceFrame = false;
  // Four different crop values make a mix-up between two sides fail the comparison, which equal
  // values would hide. The two offsets below differ in sign for the same reason.
  look.cropLeft = 0.1;
  look.cropRight = 0.11;
  look.cropTop = 0.12;
  look.cropBottom = 0.13;
  look.borderWidth = 0.004;
  look.borderHex = 0xFF0000;
  look.brightness = 0.1;
  look.contrast = 1.2;
  look.saturation = 0.8;
  look.zoom = 2;
  look.offsetX = 0.5;
  look.offsetY = -0.5;
  return look;
}

SceneSources fullSources() {
  SceneSources src;
  // Window, device and area details are all present although the kind is area. Tests can then see
  // that the members are copied regardless of which kind is selected.
  src.captureKind = CaptureKind::area;
  src.displayID = 9;
  src.windowID = 41;
  src.deviceScreenID = QStringLiteral("phone-1");
  src.cameraID = QStringLiteral("cam-scene");
  src.area = Rect{1, 2, 3, 4};
  src.windowApp = QStringLiteral("Browser");
  src.windowTitle = QStringLiteral("Docs");
  src.microphoneID = QStringLiteral("mic-scene");
  src.micMuted = false;
  src.systemAudio = true;
  return src;
}

// A scene with every optional member present.
StudioScene fullScene() {
  // Each call starts from a new StudioScene with an id of its own. A test therefore keeps one
  // scene object and uses it both for the call and for the expected result.
  StudioScene scene;
  scene.name = QStringLiteral("Demo");
  scene.base = StageScene::sideBySide;
  LayoutParams p;
  p.cameraShape = CameraShape::rounded;
  p.cameraSize = 0.2;
  p.sideCameraShare = 0.35;
  p.cameraShift = {0.01, 0.02};
  scene.params = p;
  scene.backdrop = Backdrop::mint;
  scene.backdropImagePath = QStringLiteral("/img/scene.jpg");
  scene.backdropColorHex = 0xEEEEEE;
  scene.backdropBlur = 0.7;
  CustomGradient g;
  g.name = QStringLiteral("Scene gradient");
  scene.backdropGradient = g;
  scene.overlays = {overlayNamed("Scene overlay")};
  scene.awayMessage = QStringLiteral("Brb");
  scene.awaySubline = QStringLiteral("Scene subline");
  scene.sources = fullSources();
  scene.screenLook = distinctiveLook();
  return scene;
}

// ---- activeSceneIndex -------------------------------------------------------------

TEST(StudioSettingsActiveScene, FindsTheFirstSceneWithTheId) {
  // Default construction has to give each scene a different id, or the "second" case below would
  // find index 0 instead of 1.
  const StudioScene a;
  const StudioScene b;
  StudioScene bTwin;
  // The twin shares only the id with b. With the list a, b, bTwin the search must stop at index 1
  // and not carry on to index 2.
  bTwin.id = b.id;
  struct Case {
    std::string label;
    std::vector<StudioScene> scenes;
    std::optional<QUuid> active;
    std::optional<std::size_t> expected;
  };
  const std::vector<Case> cases = {
      {"no active id", {a, b}, std::nullopt, std::nullopt},
      {"empty list", {}, a.id, std::nullopt},
      {"unknown id", {a, b}, QUuid::createUuid(), std::nullopt},
      {"first", {a, b}, a.id, 0},
      {"second", {a, b}, b.id, 1},
      {"first of duplicates", {a, b, bTwin}, b.id, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StudioSettings s;
    s.scenes = c.scenes;
    s.activeSceneID = c.active;
    EXPECT_EQ(s.activeSceneIndex(), c.expected);
  }
}

// ---- ensureScenes -----------------------------------------------------------------

TEST(StudioSettingsEnsureScenes, MakesTheFiveBuiltInScenesFromTheLiveFields) {
  StudioSettings s = distinctiveSettings();
  s.ensureScenes();

  // The order is part of the contract: the first entry becomes the active scene, and another test
  // picks the built-in scene at index 2 by position.
  const std::vector<std::pair<StageScene, QString>> expected = {
      {StageScene::screenAndCamera, "Screen + camera"}, {StageScene::sideBySide, "Side by side"},
      {StageScene::cameraOnly, "Camera only"},          {StageScene::screenOnly, "Screen only"},
      {StageScene::away, "Away card"},
  };
  // A fatal assertion, because the loop below indexes s.scenes by the expected count and would
  // read past the end of a shorter list.
  ASSERT_EQ(s.scenes.size(), expected.size());
  std::set<QUuid> ids;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].second.toStdString());
    const StudioScene& scene = s.scenes[i];
    EXPECT_EQ(scene.base, expected[i].first);
    EXPECT_EQ(scene.name, expected[i].second);
    EXPECT_FALSE(scene.id.isNull());
    // The set drops duplicates, so five insertions leave five entries only if the ids are all
    // different. A shared id would make activeSceneIndex return the earlier scene.
    ids.insert(scene.id);
    EXPECT_EQ(scene.params, s.layoutParams());
    EXPECT_EQ(scene.backdrop, Backdrop::ocean);
    EXPECT_EQ(scene.backdropImagePath, QStringLiteral("/home/me/back.png"));
    // The colour, gradient and blur stay the settings' own, not the scenes'.
    EXPECT_FALSE(scene.backdropColorHex);
    EXPECT_FALSE(scene.backdropBlur);
    EXPECT_FALSE(scene.backdropGradient);
    EXPECT_EQ(scene.overlays, s.overlays);
    EXPECT_EQ(scene.awayMessage, QStringLiteral("Lunch"));
    EXPECT_EQ(scene.awaySubline, QStringLiteral("See you at two"));
    // New scenes hold no sources and no screen look of their own. Applying one therefore leaves
    // the live capture and look alone until a store fills these members in.
    EXPECT_FALSE(scene.sources);
    EXPECT_FALSE(scene.screenLook);
  }
  EXPECT_EQ(ids.size(), expected.size());
  EXPECT_EQ(s.activeSceneID, s.scenes.front().id);
}

// The two away texts behave differently: the message has a default text, which is copied into each
// scene, while the subline is optional and its absence is copied as absence.
TEST(StudioSettingsEnsureScenes, AbsentSublineStaysAbsent) {
  StudioSettings s;
  s.ensureScenes();
  for (const auto& scene : s.scenes) {
    EXPECT_FALSE(scene.awaySubline);
    EXPECT_EQ(scene.awayMessage, QStringLiteral("Back in a few minutes"));
  }
}

TEST(StudioSettingsEnsureScenes, UnknownActiveIdOnAnEmptyListPicksTheFirstNewScene) {
  StudioSettings s;
  // An id that matches nothing must not survive. The new scenes get their own ids, and the active
  // id is moved to the first of them.
  s.activeSceneID = QUuid::createUuid();
  s.ensureScenes();
  ASSERT_EQ(s.scenes.size(), 5u);
  EXPECT_EQ(s.activeSceneID, s.scenes[0].id);
  EXPECT_EQ(s.scenes[0].name, QStringLiteral("Screen + camera"));
}

TEST(StudioSettingsEnsureScenes, AnExistingListIsKeptAndOnlyALostActiveSceneRepaired) {
  const StudioScene first = fullScene();
  const StudioScene second;
  struct Case {
    std::string label;
    std::optional<QUuid> active;
    std::optional<QUuid> expected;
  };
  const std::vector<Case> cases = {
      {"valid active scene", second.id, second.id},
      {"unknown active id", QUuid::createUuid(), first.id},
      {"no active id", std::nullopt, first.id},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StudioSettings s = distinctiveSettings();
    s.scenes = {first, second};
    s.activeSceneID = c.active;
    // Copied before the call with only the active id replaced, so the comparison also proves that
    // no built-in scene was added and neither existing scene was altered.
    StudioSettings expected = s;
    expected.activeSceneID = c.expected;
    s.ensureScenes();
    EXPECT_EQ(s, expected);
  }
}

// ---- apply ------------------------------------------------------------------------

TEST(StudioSettingsApply, WritesEveryPresentSceneFieldIntoTheLiveFields) {
  StudioSettings s = distinctiveSettings();
  const StudioScene scene = fullScene();
  // The scene is not in s.scenes here. The call works from its argument alone and still sets
  // activeSceneID to that scene's id, without checking the list.
  s.apply(scene);

  StudioSettings expected = distinctiveSettings();
  expected.activeSceneID = scene.id;
  // Layout values go through the setter, so this test checks that apply agrees with
  // setLayoutParams and leaves the mapping of the single layout fields to that method.
  expected.setLayoutParams(scene.params);
  expected.backdrop = Backdrop::mint;
  expected.backdropImagePath = QStringLiteral("/img/scene.jpg");
  expected.backdropColorHex = 0xEEEEEE;
  expected.backdropGradient = scene.backdropGradient;
  expected.backdropBlur = 0.7;
  expected.overlays = scene.overlays;
  expected.awayMessage = QStringLiteral("Brb");
  expected.awaySubline = QStringLiteral("Scene subline");
  const ScreenLook look = distinctiveLook();
  expected.screenCornerRadius = look.cornerRadius;
  expected.screenShadow = look.shadow;
  expected.deviceFrame = look.deviceFrame;
  expected.screenCropLeft = look.cropLeft;
  expected.screenCropRight = look.cropRight;
  expected.screenCropTop = look.cropTop;
  expected.screenCropBottom = look.cropBottom;
  expected.screenBorderWidth = look.borderWidth;
  expected.screenBorderHex = look.borderHex;
  expected.screenBrightness = look.brightness;
  expected.screenContrast = look.contrast;
  expected.screenSaturation = look.saturation;
  expected.screenZoom = look.zoom;
  expected.screenOffsetX = look.offsetX;
  expected.screenOffsetY = look.offsetY;
  const SceneSources src = fullSources();
  // Two names differ between the scene's sources and the flat settings: area becomes captureArea,
  // and systemAudio becomes captureSystemAudio.
  expected.captureKind = src.captureKind;
  expected.displayID = src.displayID;
  expected.windowID = src.windowID;
  expected.deviceScreenID = src.deviceScreenID;
  expected.captureArea = src.area;
  expected.windowApp = src.windowApp;
  expected.windowTitle = src.windowTitle;
  expected.cameraID = src.cameraID;
  expected.microphoneID = src.microphoneID;
  expected.micMuted = false;
  expected.captureSystemAudio = true;
  EXPECT_EQ(s, expected);
}

TEST(StudioSettingsApply, AbsentSceneMembersFallBackOrKeepTheLiveValues) {
  StudioSettings s = distinctiveSettings();
  StudioScene scene = fullScene();
  // An absent member has one of three effects. Image, colour, gradient and subline are cleared;
  // blur and away message go back to a default; screen look and sources leave the live values as
  // they are.
  scene.backdropImagePath.reset();
  scene.backdropColorHex.reset();
  scene.backdropGradient.reset();
  scene.backdropBlur.reset();
  scene.awayMessage.reset();
  scene.awaySubline.reset();
  scene.screenLook.reset();
  scene.sources.reset();
  s.apply(scene);

  StudioSettings expected = distinctiveSettings();
  expected.activeSceneID = scene.id;
  expected.setLayoutParams(scene.params);
  expected.backdrop = Backdrop::mint;
  expected.backdropImagePath.reset();
  expected.backdropColorHex.reset();
  expected.backdropGradient.reset();
  // Blur is a plain number in the settings, so an absent scene value turns into 0. The earlier
  // live 0.4 must not leak into the scene being shown.
  expected.backdropBlur = 0;
  expected.overlays = scene.overlays;
  expected.awayMessage = QStringLiteral("Back in a few minutes");
  expected.awaySubline.reset();
  // No look and no sources: the live screen look and capture fields stay.
  EXPECT_EQ(s, expected);
}

TEST(StudioSettingsApply, ScreenSourcesAreTakenWholeCameraAndAudioOnlyWhenNamed) {
  StudioSettings s = distinctiveSettings();
  StudioScene scene = fullScene();
  // A present but nearly empty SceneSources is a different case from no sources at all: it still
  // replaces the screen part, whereas missing sources would keep display 3 and window 77.
  SceneSources src;
  src.captureKind = CaptureKind::display;  // every other member absent
  scene.sources = src;
  s.apply(scene);

  EXPECT_EQ(s.captureKind, CaptureKind::display);
  EXPECT_FALSE(s.displayID);  // absent display: the first display, not the old one
  EXPECT_FALSE(s.windowID);
  EXPECT_FALSE(s.deviceScreenID);
  EXPECT_FALSE(s.captureArea);
  EXPECT_FALSE(s.windowApp);
  EXPECT_FALSE(s.windowTitle);
  // For camera and audio an absent value means "keep the live one", so these four still hold what
  // distinctiveSettings gave them. The screen fields above were cleared by the same kind of
  // absence.
  EXPECT_EQ(s.cameraID, QStringLiteral("cam-live"));
  EXPECT_EQ(s.microphoneID, QStringLiteral("mic-live"));
  EXPECT_TRUE(s.micMuted);
  EXPECT_FALSE(s.captureSystemAudio);
}

// ---- storeActiveScene -------------------------------------------------------------

TEST(StudioSettingsStoreActiveScene, RightAfterApplyingAFullSceneNothingChanges) {
  StudioSettings s = distinctiveSettings();
  const StudioScene scene = fullScene();
  // The extra scene in front puts the active one at index 1, so a store that wrote to the first
  // scene instead of the active one would be noticed.
  s.scenes = {StudioScene(), scene};
  s.apply(scene);
  const StudioSettings before = s;
  // The return value tells whether the scene changed. As fullScene has all its optional members,
  // apply followed by a store yields the same scene, and the result is false.
  EXPECT_FALSE(s.storeActiveScene());
  EXPECT_EQ(s, before);
}

TEST(StudioSettingsStoreActiveScene, FirstStoreOfADefaultSceneFillsItFromTheLiveFields) {
  StudioSettings s = distinctiveSettings();
  s.ensureScenes();
  // A copy, not a reference, because the store below rewrites s.scenes[2] and the original is
  // needed for the comparison.
  const StudioScene original = s.scenes[2];
  s.apply(original);

  // True even though no live field was edited after apply: members that were absent in the
  // built-in scene now become explicit values, and that counts as a change.
  EXPECT_TRUE(s.storeActiveScene());
  const StudioScene& stored = s.scenes[2];
  EXPECT_EQ(stored.id, original.id);
  EXPECT_EQ(stored.name, original.name);
  EXPECT_EQ(stored.base, original.base);
  // The live blur starts at 0.4, the scene has none, so apply sets it to 0 and the store records
  // that 0 explicitly. The old 0.4 never reaches the scene.
  EXPECT_EQ(stored.backdropBlur, 0.0);
  EXPECT_EQ(stored.sources, s.liveSources());
  EXPECT_EQ(stored.screenLook, s.screenLook());
  EXPECT_EQ(stored.awayMessage, s.awayMessage);
  // The other scenes are not touched, and a second store finds nothing to do.
  for (std::size_t i : {0u, 1u, 3u, 4u}) EXPECT_FALSE(s.scenes[i].sources);
  EXPECT_FALSE(s.storeActiveScene());
}

TEST(StudioSettingsStoreActiveScene, StoresEveryLiveSceneField) {
  StudioSettings s = distinctiveSettings();
  const StudioScene scene = fullScene();
  s.scenes = {scene};
  s.apply(scene);
  // Padding has no scene member of its own in this test; it reaches the scene through
  // layoutParams, which is why the expected params are read from s.
  s.padding = 0.2;
  s.backdrop = Backdrop::noir;
  // Clearing is tested along with overwriting. A store that copied only present values would leave
  // the scene's old image, gradient, subline or camera behind.
  s.backdropImagePath.reset();
  s.backdropColorHex = 0x010101;
  s.backdropGradient.reset();
  s.backdropBlur = 0.1;
  s.overlays.clear();
  s.awayMessage = QStringLiteral("Gone");
  s.awaySubline.reset();
  s.cameraID.reset();
  s.screenZoom = 3;
  EXPECT_TRUE(s.storeActiveScene());

  // Starting from the applied scene fixes id, name and base: storing live values must not change
  // which scene this is.
  StudioScene expected = scene;
  expected.params = s.layoutParams();
  expected.backdrop = Backdrop::noir;
  expected.backdropImagePath.reset();
  expected.backdropColorHex = 0x010101;
  expected.backdropGradient.reset();
  expected.backdropBlur = 0.1;
  expected.overlays.clear();
  expected.awayMessage = QStringLiteral("Gone");
  expected.awaySubline.reset();
  // The earlier apply made the live capture fields equal to fullSources, so after the camera is
  // cleared the stored sources differ from it only in cameraID.
  SceneSources sources = fullSources();
  sources.cameraID.reset();
  expected.sources = sources;
  ScreenLook look = distinctiveLook();
  look.zoom = 3;
  expected.screenLook = look;
  EXPECT_EQ(s.scenes, std::vector<StudioScene>{expected});
}

TEST(StudioSettingsStoreActiveScene, WithoutAnActiveSceneNothingIsStored) {
  StudioSettings s = distinctiveSettings();
  s.scenes = {StudioScene()};
  // The id matches no scene in the list. Unlike ensureScenes, a store does not fall back to the
  // first scene, which would overwrite it with values that belong elsewhere.
  s.activeSceneID = QUuid::createUuid();
  const StudioSettings before = s;
  EXPECT_FALSE(s.storeActiveScene());
  EXPECT_EQ(s, before);
}

TEST(StudioSettingsLiveSources, MapsTheFlatCaptureFields) {
  const StudioSettings s = distinctiveSettings();
  // deviceScreenID stays unset because the live settings have none. The audio flags are expected
  // as present values, so system audio comes out as an explicit false and not as absent.
  SceneSources expected;
  expected.captureKind = CaptureKind::window;
  expected.displayID = 3;
  expected.windowID = 77;
  expected.windowApp = QStringLiteral("Editor");
  expected.windowTitle = QStringLiteral("notes.txt");
  expected.area = Rect{10, 20, 300, 200};
  expected.cameraID = QStringLiteral("cam-live");
  expected.microphoneID = QStringLiteral("mic-live");
  expected.micMuted = true;
  expected.systemAudio = false;
  EXPECT_EQ(s.liveSources(), expected);
}

// ---- use … in all scenes ------------------------------------------------------------

// Three scenes: without sources, with every member, and with only a capture kind.
StudioSettings settingsWithThreeScenes() {
  StudioSettings s = distinctiveSettings();
  s.cameraID.reset();  // an absent live camera must be copied as absent
  StudioScene bare;
  StudioScene full = fullScene();
  StudioScene minimal;
  SceneSources deviceOnly;
  deviceOnly.captureKind = CaptureKind::device;
  minimal.sources = deviceOnly;
  // The positions matter: 0 has no sources, 1 has all members, 2 has only a kind. The expected
  // lists in the test below follow the same order.
  s.scenes = {bare, full, minimal};
  return s;
}

TEST(StudioSettingsUseInAllScenes, CameraAudioAndScreen) {
  const StudioSettings base = settingsWithThreeScenes();
  const SceneSources live = base.liveSources();
  // Reading through the optional is valid only for scenes 1 and 2; scene 0 has no sources, so its
  // expected result is built from the live ones.
  const SceneSources full = *base.scenes[1].sources;
  const SceneSources minimal = *base.scenes[2].sources;

  struct Case {
    std::string label;
    // A pointer to member function lets the three operations share one loop and the same checks on
    // what must stay unchanged.
    void (StudioSettings::*operation)();
    std::vector<SceneSources> expected;
  };
  SceneSources fullCamera = full;
  // The live camera is absent, so using it everywhere has to remove "cam-scene" from this scene,
  // not skip the copy because there is no value.
  fullCamera.cameraID.reset();
  SceneSources minimalCamera = minimal;
  minimalCamera.cameraID.reset();

  SceneSources fullAudio = full;
  // Microphone, mute state and system audio travel together as one group, while the scene's camera
  // and screen choice stay its own.
  fullAudio.microphoneID = QStringLiteral("mic-live");
  fullAudio.micMuted = true;
  fullAudio.systemAudio = false;
  SceneSources minimalAudio = minimal;
  minimalAudio.microphoneID = QStringLiteral("mic-live");
  minimalAudio.micMuted = true;
  minimalAudio.systemAudio = false;

  // Screen from the live fields; camera and audio as each scene had them
  // (absent ones included), or the live ones where the scene had no sources.
  SceneSources fullScreen = live;
  fullScreen.cameraID = full.cameraID;
  fullScreen.microphoneID = full.microphoneID;
  fullScreen.micMuted = full.micMuted;
  fullScreen.systemAudio = full.systemAudio;
  SceneSources minimalScreen = live;
  // The copy of the live sources brought in a microphone, a mute state and a system audio value.
  // The scene had none of these, and a screen change must not give it fixed ones.
  minimalScreen.cameraID.reset();
  minimalScreen.microphoneID.reset();
  minimalScreen.micMuted.reset();
  minimalScreen.systemAudio.reset();

  // Scene 0 expects the complete live sources in all three cases. Writing a single group would
  // create sources that are otherwise empty, so the rest is filled from the live fields as well.
  const std::vector<Case> cases = {
      {"camera", &StudioSettings::useCameraInAllScenes, {live, fullCamera, minimalCamera}},
      {"audio", &StudioSettings::useAudioInAllScenes, {live, fullAudio, minimalAudio}},
      {"screen", &StudioSettings::useScreenInAllScenes, {live, fullScreen, minimalScreen}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StudioSettings s = base;
    (s.*c.operation)();
    ASSERT_EQ(s.scenes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(s.scenes[i].sources, c.expected[i]);
      StudioScene otherFields = s.scenes[i];
      // Putting the old sources back before comparing cancels the expected difference, so any
      // other changed member of the scene makes the check fail.
      otherFields.sources = base.scenes[i].sources;
      EXPECT_EQ(otherFields, base.scenes[i]);
    }
    StudioSettings liveFields = s;
    liveFields.scenes = base.scenes;
    EXPECT_EQ(liveFields, base);
  }
}

// ---- values the settings pages set for every scene --------------------------------

TEST(StudioSettingsEveryScene, SystemAudioAndTheAwayMessageReachEveryScene) {
  StudioSettings s;
  s.ensureScenes();
  ASSERT_GE(s.scenes.size(), 3u);
  SceneSources own;
  own.systemAudio = true;
  s.scenes[1].sources = own;  // a scene with sources of its own
  // Having sources without a system audio value must end up as an explicit false, unlike scene 0,
  // which keeps having no sources at all.
  s.scenes[2].sources = SceneSources{};  // sources without a system-audio value
  s.scenes[1].awayMessage = QStringLiteral("Lunch");
  // Taken after the three scenes are prepared, so the final loop compares with this setup and not
  // with the untouched built-in scenes.
  const StudioSettings before = s;

  s.setSystemAudioInAllScenes(false);
  EXPECT_FALSE(s.captureSystemAudio);
  EXPECT_FALSE(s.scenes[0].sources.has_value()) << "a scene without sources keeps following the live value";
  EXPECT_EQ(s.scenes[1].sources->systemAudio, std::optional<bool>(false));
  EXPECT_EQ(s.scenes[2].sources->systemAudio, std::optional<bool>(false));
  // Switching scenes brings back no other value.
  for (const StudioScene& scene : s.scenes) {
    // apply changes the live fields and the active id, so it runs on a copy and each scene starts
    // from the same settings.
    StudioSettings shown = s;
    shown.apply(scene);
    EXPECT_FALSE(shown.captureSystemAudio) << scene.name.toStdString();
  }

  // This also replaces the "Lunch" that scene 1 had for itself. The check goes through apply
  // because a scene left without a message would show the default text there.
  s.setAwayMessageInAllScenes(QStringLiteral("Back at two"));
  for (const StudioScene& scene : s.scenes) {
    StudioSettings shown = s;
    shown.apply(scene);
    EXPECT_EQ(shown.awayMessage, QStringLiteral("Back at two")) << scene.name.toStdString();
  }
  // Nothing else of a scene changes.
  for (std::size_t i = 0; i < s.scenes.size(); ++i) {
    StudioScene other = s.scenes[i];
    other.sources = before.scenes[i].sources;
    other.awayMessage = before.scenes[i].awayMessage;
    EXPECT_EQ(other, before.scenes[i]);
  }
}

// ---- relinkWindows ----------------------------------------------------------------

WindowInfo window(uint32_t id, const char* app, const char* title) {
  // The parameters come as app then title, but WindowInfo is filled as id, title, app. Swapping
  // them would make the matching tests compare titles with app names.
  return {id, QString::fromUtf8(title), QString::fromUtf8(app)};
}

StudioSettings followingAWindow() {
  // Window 10 of "Editor" is the stored link that the listings in the tests either still contain,
  // offer under a new number, or lack.
  StudioSettings s;
  s.captureKind = CaptureKind::window;
  s.windowID = 10;
  s.windowApp = QStringLiteral("Editor");
  s.windowTitle = QStringLiteral("notes.txt");
  return s;
}

TEST(StudioSettingsRelinkWindows, FindsTheLiveWindowAgain) {
  struct Case {
    std::string label;
    std::vector<WindowInfo> windows;
    bool changed;
    std::optional<uint32_t> windowID;
    std::optional<QString> windowTitle;
  };
  // The cases fix the order of matching. A listed number wins even if its title differs; next
  // comes the same app and title, so 21 is chosen over 20; then the same app alone, so 31 is
  // taken. With no match the old link stays and the result is false.
  const std::vector<Case> cases = {
      {"empty list", {}, false, 10, QStringLiteral("notes.txt")},
      {"number still listed, other title",
       {window(10, "Editor", "other.txt"), window(11, "Editor", "notes.txt")},
       false,
       10,
       QStringLiteral("notes.txt")},
      {"same app and title",
       {window(20, "Editor", "draft.txt"), window(21, "Editor", "notes.txt")},
       true,
       21,
       QStringLiteral("notes.txt")},
      {"same app, other title", {window(30, "Browser", "x"), window(31, "Editor", "draft.txt")}, true, 31,
       QStringLiteral("draft.txt")},
      {"app gone", {window(40, "Browser", "notes.txt")}, false, 10, QStringLiteral("notes.txt")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StudioSettings s = followingAWindow();
    EXPECT_EQ(s.relinkWindows(c.windows), c.changed);
    EXPECT_EQ(s.windowID, c.windowID);
    // The stored title changes only when the match was by app alone, as in notes.txt to draft.txt.
    // When number 10 is still listed, its new title is not taken over.
    EXPECT_EQ(s.windowTitle, c.windowTitle);
    EXPECT_EQ(s.windowApp, QStringLiteral("Editor"));
  }
}

TEST(StudioSettingsRelinkWindows, LeavesOtherCaptureKindsAlone) {
  StudioSettings s = followingAWindow();
  s.captureKind = CaptureKind::display;
  const StudioSettings before = s;
  // The listed window has the same app and title as the stored one, so only the display capture
  // kind keeps it from being linked to 99.
  EXPECT_FALSE(s.relinkWindows({window(99, "Editor", "notes.txt")}));
  EXPECT_EQ(s, before);
}

TEST(StudioSettingsRelinkWindows, UpdatesScenesThatFollowAWindow) {
  StudioSettings s;  // the live capture is a display
  SceneSources follows;
  follows.captureKind = CaptureKind::window;
  follows.windowID = 5;
  follows.windowApp = QStringLiteral("Slides");
  follows.windowTitle = QStringLiteral("Deck");
  // All window details are kept and only the kind differs, so this scene shows that the kind
  // decides, not the presence of a window id.
  SceneSources displayKind = follows;
  displayKind.captureKind = CaptureKind::display;
  SceneSources noApp = follows;
  // The title "Deck" is still there and matches a listed window, yet without an app name the scene
  // must keep its old number 5.
  noApp.windowApp.reset();

  StudioScene a, b, c, d;
  a.sources = follows;
  b.sources = displayKind;
  c.sources = noApp;
  s.scenes = {a, b, c, d};

  // The window that matches by app alone comes first on purpose: the scene must pass over 6 and
  // take 7, whose title matches too.
  const std::vector<WindowInfo> windows = {window(6, "Slides", "Other"), window(7, "Slides", "Deck")};
  // The result is true although only a scene changed; the live capture has no window to relink.
  EXPECT_TRUE(s.relinkWindows(windows));

  SceneSources relinked = follows;
  relinked.windowID = 7;
  EXPECT_EQ(s.scenes[0].sources, relinked);
  EXPECT_EQ(s.scenes[1].sources, displayKind);
  EXPECT_EQ(s.scenes[2].sources, noApp);
  EXPECT_FALSE(s.scenes[3].sources);
  EXPECT_FALSE(s.windowID);
  // Linked now: the next listing changes nothing.
  EXPECT_FALSE(s.relinkWindows(windows));
}

}  // namespace
}  // namespace qv
