// The source pickers' rules: the kind selector's writes, the chooser's size
// and search, the area block's display switch and texts, the area preview's
// placement, and the camera and device names and menus.
#include "inspector/SourceChoices.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The pickers' rules are free functions that get a StudioSettings and the list of displays,
// windows or devices as arguments, so the tests decide what is plugged in or open. Functions that
// choose something write to the settings, and setScreenSourceKind also returns what the caller
// should open next. The others derive a name, a size, a menu or a selection from settings and list
// without storing a fallback. Tests that need scenes build them with withScenes, which makes the
// first scene active, or none if the count is 0.
StudioSettings withScenes(int count) {
  StudioSettings s;
  // Drops whatever scenes a new StudioSettings may bring, so the count is exact.
  s.scenes.clear();
  for (int i = 0; i < count; ++i) {
    StudioScene scene;
    scene.name = QStringLiteral("Scene %1").arg(i + 1);
    s.scenes.push_back(scene);
  }
  // The empty case is split off because front() on an empty vector is undefined. The id is read
  // from the stored scene, so it matches an entry of the list.
  s.activeSceneID = s.scenes.empty() ? std::nullopt : std::optional<QUuid>(s.scenes.front().id);
  return s;
}

// Shared by the kind, search and choosing tests, and its order counts: 11 comes first and is the
// fallback. For the search "mail", 11 and 14 match by app and 12 by the "Email" in its title,
// while 13 matches nowhere. 14 has no title at all.
const std::vector<WindowInfo> windows{
    {11, QStringLiteral("Inbox"), QStringLiteral("Mail")},
    {12, QStringLiteral("Email drafts"), QStringLiteral("Editor")},
    {13, QStringLiteral("Budget"), QStringLiteral("Sheets")},
    {14, QString(), QStringLiteral("mailroom")},
};

// Cable and mirroring share the phone case, so the selector alone can't tell which of them is
// stored.
TEST(ScreenSourceKinds, EveryStoredKindShowsItsSelectorCase) {
  const std::pair<CaptureKind, ScreenSourceKind> cases[] = {
      {CaptureKind::display, ScreenSourceKind::display}, {CaptureKind::window, ScreenSourceKind::window},
      {CaptureKind::device, ScreenSourceKind::phone},    {CaptureKind::mirroring, ScreenSourceKind::phone},
      {CaptureKind::area, ScreenSourceKind::area},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(screenSourceKind(stored), shown) << int(stored);
}

TEST(ScreenSourceKinds, SetKindWritesWhatEachCaseSays) {
  struct Case {
    const char* name;
    CaptureKind from;
    std::optional<uint32_t> windowID;
    std::optional<Rect> area;
    ScreenSourceKind to;
    // The windows open at the moment of the switch; the stored id is checked against them.
    std::vector<WindowInfo> listed;
    CaptureKind kind;
    std::optional<uint32_t> storedWindow;
    // Compared only in rows that open the chooser.
    std::optional<QString> storedApp;
    // The first flag opens the chooser, the second starts picking an area. An empty pair of braces
    // means neither.
    KindChange change;
  };
  const Rect area{10, 20, 640, 360};
  // Window 99 is not in the list, so the first one, 11 from Mail, is stored and the chooser opens.
  // Window 13 is listed and stays without further ado. With an empty list even a remembered 12 is
  // cleared. Switching to a display leaves the remembered window 12 alone, so it can be found
  // again later. The phone case turns into mirroring unless the cable is already stored.
  const Case cases[] = {
      {"display keeps the display unset", CaptureKind::window, 12, {}, ScreenSourceKind::display, windows,
       CaptureKind::display, 12, std::nullopt, {}},
      {"window still listed: only the kind", CaptureKind::display, 13, {}, ScreenSourceKind::window, windows,
       CaptureKind::window, 13, std::nullopt, {}},
      {"window gone: the first listed, chooser opens", CaptureKind::display, 99, {}, ScreenSourceKind::window, windows,
       CaptureKind::window, 11, QStringLiteral("Mail"), {true, false}},
      {"no window remembered: the first listed", CaptureKind::area, {}, {}, ScreenSourceKind::window, windows,
       CaptureKind::window, 11, QStringLiteral("Mail"), {true, false}},
      {"window again re-checks", CaptureKind::window, 99, {}, ScreenSourceKind::window, windows, CaptureKind::window,
       11, QStringLiteral("Mail"), {true, false}},
      {"no windows at all: fields cleared", CaptureKind::display, 12, {}, ScreenSourceKind::window, {},
       CaptureKind::window, std::nullopt, std::nullopt, {true, false}},
      {"area without an area picks one", CaptureKind::display, {}, {}, ScreenSourceKind::area, windows,
       CaptureKind::area, std::nullopt, std::nullopt, {false, true}},
      {"area with an area opens nothing", CaptureKind::display, {}, area, ScreenSourceKind::area, windows,
       CaptureKind::area, std::nullopt, std::nullopt, {}},
      {"phone from a display: mirroring", CaptureKind::display, {}, {}, ScreenSourceKind::phone, windows,
       CaptureKind::mirroring, std::nullopt, std::nullopt, {}},
      {"phone on cable keeps the cable", CaptureKind::device, {}, {}, ScreenSourceKind::phone, windows,
       CaptureKind::device, std::nullopt, std::nullopt, {}},
      {"phone on mirroring keeps it", CaptureKind::mirroring, {}, {}, ScreenSourceKind::phone, windows,
       CaptureKind::mirroring, std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the kind, window id and area are set, and the rest keeps its defaults, so a row depends
    // on nothing but its own columns.
    StudioSettings s;
    s.captureKind = c.from;
    s.windowID = c.windowID;
    s.captureArea = c.area;
    const KindChange change = setScreenSourceKind(s, c.to, c.listed);
    EXPECT_EQ(s.captureKind, c.kind);
    EXPECT_EQ(s.windowID, c.storedWindow);
    // When a remembered window is kept, only the kind has to change, so the table makes no claim
    // about the app name there.
    if (c.change.opensChooser) {
      EXPECT_EQ(s.windowApp, c.storedApp);
    }
    EXPECT_EQ(change.opensChooser, c.change.opensChooser);
    EXPECT_EQ(change.picksArea, c.change.picksArea);
    // Switching kinds must leave the chosen area as it was, also when it is unset and the caller
    // is told to pick one.
    EXPECT_EQ(s.captureArea, c.area);
  }
}

TEST(ScreenSourceChooser, SizeFollowsTheKindAndTheNumberOfDisplays) {
  // The height is 60 plus 210 for each display, capped at 480: one display gives 270, two give
  // exactly 480, and three would give 690 and stay at 480.
  const std::pair<size_t, int> heights[] = {{0, 60}, {1, 270}, {2, 480}, {3, 480}, {12, 480}};
  for (const auto& [count, height] : heights) EXPECT_EQ(chooserSize(false, count), QSize(340, height)) << count;
  // For windows the size is fixed, and the count has no effect.
  EXPECT_EQ(chooserSize(true, 0), QSize(460, 460));
  EXPECT_EQ(chooserSize(true, 5), QSize(460, 460));
}

TEST(ScreenSourceChooser, SearchTrimsBlanksAndMatchesTheDisplayNameWithoutCase) {
  // Reduces the result to ids in the order found, so the comparison also checks that filtering
  // keeps the order of the list.
  const auto ids = [](const std::vector<WindowInfo>& found) {
    std::vector<uint32_t> out;
    for (const auto& w : found) out.push_back(w.id);
    return out;
  };
  // The search looks in one combined text made of app, separator and title, which is why a search
  // can span both parts. Blanks and tabs at the ends are removed first, so a search of nothing
  // else lists every window.
  const std::pair<QString, std::vector<uint32_t>> cases[] = {
      {QString(), {11, 12, 13, 14}},
      {QStringLiteral("  "), {11, 12, 13, 14}},
      {QStringLiteral("\t \t"), {11, 12, 13, 14}},
      {QStringLiteral("mail"), {11, 12, 14}},
      {QStringLiteral("  MAIL\t"), {11, 12, 14}},
      {QStringLiteral("Mail \u2014 Inbox"), {11}},  // across app and title, with the separator
      {QStringLiteral("Mail Inbox"), {}},            // without it: nothing
      {QStringLiteral("budget"), {13}},
      {QStringLiteral("mail\n"), {}},  // a line break is not trimmed
  };
  for (const auto& [search, expected] : cases) EXPECT_EQ(ids(filteredWindows(windows, search)), expected) << search.toStdString();
  EXPECT_EQ(noWindowsText(QString()), QStringLiteral("No windows found."));
  // The message quotes the search with its outer blanks, although the filter ignores them.
  EXPECT_EQ(noWindowsText(QStringLiteral(" zz ")), QStringLiteral("No windows match \u201c zz \u201d."));
  // Another program's title is shown as typed, placeholders and all.
  EXPECT_EQ(noWindowsText(QStringLiteral("%1$@ %@")), QStringLiteral("No windows match \u201c%1$@ %@\u201d."));
}

TEST(ScreenSourceChoices, ChoosingADisplayOrAWindowStoresItWithItsKind) {
  StudioSettings s;
  // Choosing a window writes four fields together: the kind, the id, the app and the title.
  chooseWindow(s, windows[1]);
  EXPECT_EQ(s.captureKind, CaptureKind::window);
  EXPECT_EQ(s.windowID, std::optional<uint32_t>(12));
  EXPECT_EQ(s.windowApp, std::optional<QString>(QStringLiteral("Editor")));
  EXPECT_EQ(s.windowTitle, std::optional<QString>(QStringLiteral("Email drafts")));
  // Starts from a stored window, so the kind has to be switched back as well as the display id
  // written.
  chooseDisplay(s, DisplayInfo{7, QStringLiteral("Side"), {1920, 1080}});
  EXPECT_EQ(s.captureKind, CaptureKind::display);
  EXPECT_EQ(s.displayID, std::optional<uint32_t>(7));
}

TEST(ScreenSourceChoices, TheAreaDisplayMenuClearsTheAreaOnlyOnAChange) {
  const Rect area{1, 2, 300, 200};
  struct Case {
    std::optional<uint32_t> stored;
    uint32_t chosen;
    bool keepsArea;
  };
  // Choosing the stored display again keeps the area. An unset display counts as a change even
  // though nothing was stored before, so the area is cleared there too.
  for (const Case& c : {Case{5, 5, true}, Case{5, 6, false}, Case{std::nullopt, 5, false}}) {
    StudioSettings s;
    s.displayID = c.stored;
    s.captureArea = area;
    setAreaDisplay(s, c.chosen);
    EXPECT_EQ(s.displayID, std::optional<uint32_t>(c.chosen));
    EXPECT_EQ(s.captureArea.has_value(), c.keepsArea) << c.chosen;
  }
}

TEST(ScreenSourceChoices, CurrentDisplayIsTheStoredOneElseTheFirstListed) {
  const std::vector<DisplayInfo> displays{{3, QStringLiteral("A"), {}}, {4, QStringLiteral("B"), {}}};
  StudioSettings s;
  // Nothing is stored, so the first listed display, 3, is in use. With an empty list there is none
  // to fall back on, and the result is empty.
  EXPECT_EQ(currentDisplayID(s, displays), std::optional<uint32_t>(3));
  EXPECT_EQ(currentDisplayID(s, {}), std::nullopt);
  s.displayID = 9;  // not listed: still the one in use
  EXPECT_EQ(currentDisplayID(s, displays), std::optional<uint32_t>(9));
}

TEST(ScreenSourceTexts, SizesDropTheirFractions) {
  // Fractions are cut, not rounded: 640.7 gives 640, and below 99.999 gives 99 and 0.4 gives 0.
  // The area text adds the unit, the plain size text does not.
  EXPECT_EQ(areaSizeText(Rect{0, 0, 640.7, 360.2}), QStringLiteral("640 \u00d7 360 pt"));
  EXPECT_EQ(areaSizeText(Rect{0, 0, 99.999, 0.4}), QStringLiteral("99 \u00d7 0 pt"));
  EXPECT_EQ(sizeText(2560.9, 1440), QStringLiteral("2560 \u00d7 1440"));
}

TEST(AreaPreviewPlacement, TheDisplayIsFittedAndTheAreaScaledFromItsTopLeft) {
  // The scale is the smaller of 300/1920 = 0.156 and 140/1080 = 0.1296. The display becomes 248.89
  // wide and 140 high, and the 51.11 left over is split to put it at x = 25.56.
  const auto p = areaPreviewPlacement(Size{1920, 1080}, Rect{960, 0, 960, 540}, Size{300, 140});
  EXPECT_NEAR(p.fit.width, 248.89, 0.01);
  EXPECT_NEAR(p.fit.height, 140, 1e-9);
  EXPECT_NEAR(p.fit.x, 25.56, 0.01);
  EXPECT_NEAR(p.fit.y, 0, 1e-9);
  EXPECT_NEAR(p.scale, 248.89 / 1920, 1e-5);
  ASSERT_TRUE(p.area);
  // Measured from the fitted display, not from the frame: 960 * 0.1296 = 124.44. Whoever draws it
  // adds fit.x, which gives 150, the middle of the frame.
  EXPECT_NEAR(p.area->x, 124.44, 0.01);
  EXPECT_NEAR(p.area->y, 0, 1e-9);
  EXPECT_NEAR(p.area->width, 124.44, 0.01);
  EXPECT_NEAR(p.area->height, 70, 1e-9);
  // A display of no height still gives a finite placement.
  const auto flat = areaPreviewPlacement(Size{16, 0}, std::nullopt, Size{300, 140});
  // A height of 0 would be a divisor when the scale is worked out, so the result must not become
  // infinite or NaN.
  EXPECT_TRUE(std::isfinite(flat.scale));
  EXPECT_FALSE(flat.area);
}

TEST(CameraChoices, CurrentCameraAndItsNameFollowTheStoredIdAndTheList) {
  const std::vector<MediaDeviceInfo> cameras{{QStringLiteral("cam-a"), QStringLiteral("Desk camera")},
                                             {QStringLiteral("cam-b"), QStringLiteral("Room camera")}};
  struct Case {
    const char* name;
    std::optional<QString> stored;
    std::vector<MediaDeviceInfo> listed;
    // A stored id always wins, listed or not. The first camera is used only while none is stored.
    std::optional<QString> current;
    // The name depends on the list first: with no cameras it is "No camera found" even for a
    // stored id. Only a stored id missing from a list with entries asks to choose a camera.
    QString shown;
  };
  const Case cases[] = {
      {"nothing at all", std::nullopt, {}, std::nullopt, QStringLiteral("No camera found")},
      {"none stored: the first", std::nullopt, cameras, QStringLiteral("cam-a"), QStringLiteral("Desk camera")},
      {"stored and listed", QStringLiteral("cam-b"), cameras, QStringLiteral("cam-b"), QStringLiteral("Room camera")},
      {"stored but unplugged stays current", QStringLiteral("gone"), cameras, QStringLiteral("gone"),
       QStringLiteral("Choose a camera")},
      {"stored, nothing listed", QStringLiteral("gone"), {}, QStringLiteral("gone"), QStringLiteral("No camera found")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudioSettings s;
    s.cameraID = c.stored;
    EXPECT_EQ(currentCameraID(s, c.listed), c.current);
    EXPECT_EQ(currentCameraName(s, c.listed), c.shown);
  }
}

TEST(CameraChoices, TheTileHelpNamesTheSceneAsTyped) {
  // Without scenes there is no name to quote, so the help falls back to "this scene", while
  // activeSceneName itself stays empty.
  StudioSettings none = withScenes(0);
  EXPECT_EQ(cameraTileHelp(none),
            QStringLiteral("Click to pick another camera for \u201cthis scene\u201d. Each scene can use a different one"));
  EXPECT_EQ(activeSceneName(none), QString());
  StudioSettings one = withScenes(1);
  // The name contains a format placeholder, which must come through unchanged and not be filled in
  // or swallowed when the help text is put together.
  one.scenes[0].name = QStringLiteral("Intro %1$@");
  EXPECT_EQ(cameraTileHelp(one),
            QStringLiteral("Click to pick another camera for \u201cIntro %1$@\u201d. Each scene can use a different one"));
  EXPECT_EQ(activeSceneName(one), QStringLiteral("Intro %1$@"));
}

TEST(SceneChoices, EverySceneButtonsNeedTwoScenes) {
  // One scene is not enough, since applying a choice to every scene would then do nothing more
  // than applying it to the current one.
  for (const auto& [count, offered] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}, std::pair{5, true}})
    EXPECT_EQ(offersEveryScene(withScenes(count)), offered) << count;
}

TEST(DeviceMenus, APlaceholderStandsAloneAndTheSelectionShowsTheFirstWithoutAStoredId) {
  const std::vector<MediaDeviceInfo> mics{{QStringLiteral("m1"), QStringLiteral("Headset")},
                                          {QStringLiteral("m2"), QStringLiteral("Desk mic")}};
  auto items = deviceMenuItems({}, std::nullopt, QStringLiteral("No microphone found"));
  // Fatal, because the next lines index into the list.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].placeholder);
  EXPECT_EQ(items[0].title, QStringLiteral("No microphone found"));
  // The placeholder's value is the stored id, or an empty string without one. deviceSelection
  // gives the same empty string for no id and no devices, so the placeholder is the selected
  // entry.
  EXPECT_EQ(items[0].value, QString());
  EXPECT_EQ(deviceSelection(std::nullopt, {}), QString());
  items = deviceMenuItems({}, QStringLiteral("old"), QStringLiteral("None found"));
  EXPECT_EQ(items[0].value, QStringLiteral("old"));  // so it shows as selected
  items = deviceMenuItems(mics, std::nullopt, QStringLiteral("No microphone found"));
  // With real devices the placeholder is gone, and the entries keep the order of the list.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FALSE(items[0].placeholder || items[1].placeholder);
  EXPECT_EQ(items[1].value, QStringLiteral("m2"));
  // Showing the first device is only a choice of display here: the function gets the stored id by
  // value of its argument list and returns a selection. A stored id that is not listed is returned
  // as it is, as the next line shows.
  EXPECT_EQ(deviceSelection(std::nullopt, mics), QStringLiteral("m1"));
  EXPECT_EQ(deviceSelection(QStringLiteral("x"), mics), QStringLiteral("x"));
}

}  // namespace
}  // namespace qv
