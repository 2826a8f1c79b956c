/*
 * Pins the JSON form of a studio scene, the short text that describes its sources, and the search
 * that finds a stored window again. The JSON tests mostly take the tree written for fullScene(),
 * damage one part, decode it and compare whole scenes, so a change that leaks into another field
 * fails as well. Decoding is forgiving inside an object, where a bad member falls back and the
 * scene survives, but a value that is not an object is refused. The summary and window tests are
 * tables run against small fixed lists, and the tests share no mutable state.
 */
#include "model/StudioScene.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

// Returns the keys in iteration order, not sorted, because the tests below compare the order in
// which toJson() writes them as well as the set of names.
std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Fixed ids, so two builds of the same scene compare equal.
StageOverlay namedOverlay(const char* name, OverlayKind kind, const char* id) {
  StageOverlay o(name, kind);
  o.id = QUuid::fromString(QString::fromLatin1(id));
  o.x = 0.3;
  return o;
}

// Every field set and away from the decoder's defaults.
StudioScene fullScene() {
  // Callers build this scene several times in one test and compare the results, so the scene, its
  // gradient and both overlays all need fixed ids.
  StudioScene s;
  s.id = QUuid::fromString(QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
  s.name = QString::fromUtf8("Interview \xE2\x80\x93 wide");
  s.base = StageScene::sideBySide;
  s.params.cameraSize = 0.4;
  s.params.sideGap = 0.05;
  s.backdrop = Backdrop::ocean;
  s.backdropImagePath = "/home/me/Pictures/wall.png";
  s.backdropColorHex = 0x112233;
  s.backdropBlur = 12.5;
  CustomGradient g;
  g.id = QUuid::fromString(QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
  g.name = "Warm";
  g.colors = {0xFF0000, 0x00FF00, 0x0000FF};
  s.backdropGradient = g;
  s.overlays = {namedOverlay("Title", OverlayKind::text, "11111111-2222-3333-4444-555555555555"),
                namedOverlay("Badge", OverlayKind::shape, "66666666-7777-8888-9999-AAAAAAAAAAAA")};
  s.awayMessage = "Back soon";
  s.awaySubline = "Grabbing coffee";
  SceneSources src;
  src.captureKind = CaptureKind::window;
  src.windowID = 9;
  src.windowApp = "Notes";
  src.windowTitle = "Plan";
  src.cameraID = "cam-1";
  s.sources = src;
  // Only zoom and cropLeft are set here; the remaining look fields keep the ScreenLook defaults
  // and still have to survive the round trip.
  ScreenLook look;
  look.zoom = 1.5;
  look.cropLeft = 0.1;
  s.screenLook = look;
  return s;
}

// Two decodes of the same empty object must differ in id: a missing id is replaced by a newly
// generated one, not by null or a shared constant. Without that, two scenes stored without ids
// could not be told apart.
TEST(StudioSceneJson, EmptyObjectGivesTheDecoderDefaults) {
  const auto a = StudioScene::fromJson(Json::object());
  const auto b = StudioScene::fromJson(Json::object());
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->id.isNull());
  EXPECT_NE(a->id, b->id);
  EXPECT_EQ(a->name, "Scene");
  EXPECT_EQ(a->base, StageScene::screenAndCamera);
  EXPECT_EQ(a->params, LayoutParams{});
  EXPECT_EQ(a->backdrop, Backdrop::dusk);
  EXPECT_FALSE(a->backdropImagePath);
  EXPECT_FALSE(a->backdropColorHex);
  EXPECT_FALSE(a->backdropBlur);
  EXPECT_FALSE(a->backdropGradient);
  EXPECT_TRUE(a->overlays.empty());
  EXPECT_FALSE(a->awayMessage);
  EXPECT_FALSE(a->awaySubline);
  EXPECT_FALSE(a->sources);
  EXPECT_FALSE(a->screenLook);
}

// A scene list is strict where the overlay list inside a scene is lenient. In [{"name": "A"}, 3]
// the 3 makes the whole decode fail, while the empty object in the second list counts as a scene
// made of defaults, giving a size of 2.
TEST(StudioSceneJson, NonObjectFailsAndFailsTheListHoldingIt) {
  for (const char* text : {"null", "[]", "\"Scene\"", "7", "true"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(StudioScene::fromJson(test::parseJson(text)));
  }
  EXPECT_FALSE(json::decode<std::vector<StudioScene>>(test::parseJson(R"([{"name": "A"}, 3])")));
  const auto list = json::decode<std::vector<StudioScene>>(test::parseJson(R"([{"name": "A"}, {}])"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 2u);
}

// An unset optional must leave its key out altogether rather than write null. Comparing the full
// key list catches both an extra key and a changed order.
TEST(StudioSceneJson, SceneWithoutOptionalsWritesExactlySixKeys) {
  StudioScene s;
  s.overlays = {namedOverlay("Only", OverlayKind::text, "0A0B0C0D-0E0F-1011-1213-141516171819")};
  const Json j = s.toJson();
  EXPECT_EQ(keysOf(j), (std::vector<std::string>{"id", "name", "base", "params", "backdrop", "overlays"}));
  const QString idText = QString::fromStdString(j["id"].get<std::string>());
  // 36 characters are 32 hex digits plus 4 hyphens, so this also rules out the braces that
  // QUuid::toString() adds by default, which would make 38.
  EXPECT_EQ(idText.size(), 36);
  EXPECT_EQ(idText, idText.toUpper());
  EXPECT_EQ(QUuid::fromString(idText), s.id);
  EXPECT_EQ(j["base"], "screenAndCamera");
  EXPECT_EQ(j["backdrop"], "dusk");
  EXPECT_TRUE(j["params"].is_object());
  EXPECT_EQ(j["overlays"].size(), 1u);
  // A scene with no overlays still writes an empty array, so the key stays among the six that are
  // present without optionals.
  EXPECT_TRUE(StudioScene{}.toJson()["overlays"].is_array());
}

// Going through dump() and the parser tests the text form, not just the tree in memory. The colour
// is written as a plain number, so 0x112233 appears in the text as 1122867.
TEST(StudioSceneJson, FullSceneWritesFourteenKeysInOrderAndDecodesBack) {
  const StudioScene s = fullScene();
  const Json j = s.toJson();
  EXPECT_EQ(keysOf(j), (std::vector<std::string>{"id", "name", "base", "params", "backdrop", "backdropImagePath",
                                                 "backdropColorHex", "backdropBlur", "backdropGradient", "overlays",
                                                 "awayMessage", "awaySubline", "sources", "screenLook"}));
  EXPECT_EQ(j["id"], "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
  EXPECT_EQ(j["base"], "sideBySide");
  EXPECT_EQ(j["backdrop"], "ocean");
  EXPECT_EQ(j["backdropColorHex"], 0x112233);
  const auto back = StudioScene::fromJson(test::parseJson(j.dump()));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, s);
}

// Lower case is accepted on reading although writing is upper case. QUuid::fromString() alone
// would also take the braced form, so the decoder has to be stricter than Qt to refuse it.
TEST(StudioSceneJson, IdAcceptsOnlyCanonicalUuidText) {
  const auto lower = StudioScene::fromJson(test::parseJson(R"({"id": "e621e1f8-c36c-495a-93fc-0c247a3e6e5f"})"));
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->id, fullScene().id);
  for (const char* bad : {R"("{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}")", R"("E621E1F8C36C495A93FC0C247A3E6E5F")",
                          R"("scene-1")", "42"}) {
    SCOPED_TRACE(bad);
    Json j = fullScene().toJson();
    j["id"] = test::parseJson(bad);
    // A refused id does not fail the scene. It gets a new random id, so the checks can only say
    // that it is neither null nor the original.
    const auto got = StudioScene::fromJson(j);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->id.isNull());
    EXPECT_NE(got->id, fullScene().id);
    // The random id is overwritten with the known one so that the remaining fields can be compared
    // in a single equality check.
    StudioScene rest = *got;
    rest.id = fullScene().id;
    EXPECT_EQ(rest, fullScene());  // every other key kept
  }
}

// `j` with `key` holding 1e400, through the parser every stored document goes through.
Json withHugeNumber(Json j, const char* key) {
  // 1e400 exceeds the range of a double and cannot be put into the tree directly, so a marker
  // string goes in first and is swapped for the bare number in the text. The length 10 is the 8
  // characters of the marker plus its two quotes; leaving the quotes behind would produce a string
  // instead of a number.
  j[key] = "@number@";
  std::string text = j.dump();
  text.replace(text.find("\"@number@\""), 10, "1e400");
  auto parsed = json::parse(text);
  EXPECT_TRUE(parsed.has_value());
  // If parsing fails, the null returned here makes StudioScene::fromJson() fail too, so the caller
  // stops at its own assertion instead of dereferencing an empty result.
  return parsed.value_or(Json());
}

// Each key is read on its own: a missing, null or unreadable member takes its own
// default and leaves every other field as written.
TEST(StudioSceneJson, UnreadableMemberTakesItsOwnDefaultOnly) {
  struct Case {
    const char* key;
    Json bad;
    // Applies to a full scene the one change that the damaged key is expected to cause.
    std::function<void(StudioScene&)> reset;
  };
  // The key "id" is absent because its fallback is random and has its own test. Enum names must
  // match exactly, so "SideBySide" and "Ocean" count as unreadable. Sources are all or nothing: a
  // missing captureKind, or a displayID given as text, drops the whole member, unlike params,
  // where single bad fields are replaced. A negative colour is refused rather than wrapped to a
  // large unsigned value.
  const std::vector<Case> cases{
      {"name", 5, [](StudioScene& s) { s.name = "Scene"; }},
      {"base", "SideBySide", [](StudioScene& s) { s.base = StageScene::screenAndCamera; }},
      {"base", "pictureInPicture", [](StudioScene& s) { s.base = StageScene::screenAndCamera; }},
      {"params", "wide", [](StudioScene& s) { s.params = LayoutParams{}; }},
      {"params", Json::array(), [](StudioScene& s) { s.params = LayoutParams{}; }},
      {"backdrop", "Ocean", [](StudioScene& s) { s.backdrop = Backdrop::dusk; }},
      {"backdrop", 3, [](StudioScene& s) { s.backdrop = Backdrop::dusk; }},
      {"backdropImagePath", 1, [](StudioScene& s) { s.backdropImagePath.reset(); }},
      {"backdropColorHex", "#112233", [](StudioScene& s) { s.backdropColorHex.reset(); }},
      {"backdropColorHex", -1, [](StudioScene& s) { s.backdropColorHex.reset(); }},
      {"backdropBlur", "12", [](StudioScene& s) { s.backdropBlur.reset(); }},
      {"backdropGradient", "Warm", [](StudioScene& s) { s.backdropGradient.reset(); }},
      {"overlays", "none", [](StudioScene& s) { s.overlays.clear(); }},
      {"overlays", Json::object(), [](StudioScene& s) { s.overlays.clear(); }},
      {"awayMessage", false, [](StudioScene& s) { s.awayMessage.reset(); }},
      {"awaySubline", Json::array({"a"}), [](StudioScene& s) { s.awaySubline.reset(); }},
      {"sources", Json{{"displayID", 1}}, [](StudioScene& s) { s.sources.reset(); }},
      {"sources", Json{{"captureKind", "display"}, {"displayID", "2"}}, [](StudioScene& s) { s.sources.reset(); }},
      {"sources", Json{{"captureKind", "Window"}}, [](StudioScene& s) { s.sources.reset(); }},
      {"screenLook", Json::array(), [](StudioScene& s) { s.screenLook.reset(); }},
  };
  // The 20 rows each run in four ways, giving 80 decodes. The last three ways ignore the row's bad
  // value, so keys listed more than once simply repeat them.
  for (const auto& c : cases) {
    // "huge": 1e400, valid JSON but no double, read through the project's parser.
    for (const char* how : {"bad", "null", "missing", "huge"}) {
      SCOPED_TRACE(std::string(c.key) + " " + how + " " + c.bad.dump());
      Json j = fullScene().toJson();
      if (std::string(how) == "bad") j[c.key] = c.bad;
      else if (std::string(how) == "null") j[c.key] = nullptr;
      else if (std::string(how) == "missing") j.erase(c.key);
      else j = withHugeNumber(j, c.key);
      // Built anew on each pass, so that resets from earlier rows do not pile up in the expected
      // scene.
      StudioScene expected = fullScene();
      c.reset(expected);
      const auto got = StudioScene::fromJson(j);
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, expected);
    }
  }
}

// The replacement object has no sideGap, so the 0.05 set by fullScene() must not show through:
// params are decoded from defaults, not merged into an earlier value. The two unreadable members
// fall back singly while cameraSize keeps 0.33.
TEST(StudioSceneJson, ParamsAreReadLeniently) {
  Json j = fullScene().toJson();
  j["params"] = Json{{"cameraSize", 0.33}, {"padding", "wide"}, {"cameraShape", "Square"}};
  const auto got = StudioScene::fromJson(j);
  ASSERT_TRUE(got);
  LayoutParams expected;
  expected.cameraSize = 0.33;
  EXPECT_EQ(got->params, expected);
  EXPECT_EQ(got->name, fullScene().name);
}

// An empty object means a look that is present with default values, which differs from no look at
// all. The table above shows the other case, where an array clears the optional.
TEST(StudioSceneJson, EmptyScreenLookGivesTheDefaultLook) {
  Json j = fullScene().toJson();
  j["screenLook"] = Json::object();
  const auto got = StudioScene::fromJson(j);
  ASSERT_TRUE(got && got->screenLook);
  const ScreenLook& look = *got->screenLook;
  EXPECT_DOUBLE_EQ(look.cornerRadius, 0.012);
  EXPECT_TRUE(look.shadow);
  EXPECT_TRUE(look.deviceFrame);
  EXPECT_EQ(look.cropRect(), (Rect{0, 0, 1, 1}));
  EXPECT_EQ(look.borderWidth, 0);
  EXPECT_EQ(look.contrast, 1);
  EXPECT_EQ(look.saturation, 1);
  EXPECT_EQ(look.zoom, 1);
}

// Five entries go in and two come out: the number, the string and the null are skipped without
// disturbing their neighbours, and the survivors close up in their original order.
TEST(StudioSceneJson, OneUnreadableOverlayKeepsTheOthers) {
  const StudioScene s = fullScene();
  Json j = s.toJson();
  Json list = Json::array();
  list.push_back(s.overlays[0].toJson());
  list.push_back(5);
  list.push_back("stray");
  list.push_back(nullptr);
  list.push_back(s.overlays[1].toJson());
  j["overlays"] = list;
  const auto got = StudioScene::fromJson(j);
  ASSERT_TRUE(got);
  ASSERT_EQ(got->overlays.size(), 2u);
  EXPECT_EQ(got->overlays[0], s.overlays[0]);  // order kept
  EXPECT_EQ(got->overlays[1], s.overlays[1]);
  EXPECT_EQ(*got, s);
}

// JSON has no way to write NaN, so the optional is dropped on encoding. The search for "null"
// makes sure that it was not written in that form either.
TEST(StudioSceneJson, NonFiniteBlurIsLeftOut) {
  StudioScene s = fullScene();
  s.backdropBlur = std::numeric_limits<double>::quiet_NaN();
  const Json j = s.toJson();
  EXPECT_FALSE(j.contains("backdropBlur"));
  EXPECT_EQ(j.dump().find("null"), std::string::npos);
}

// The ids here decide what counts as listed: display 7, camera "gone" and window 10 in the table
// below are deliberately not among them.
std::vector<DisplayInfo> displays() { return {{1, "Built-in Display", {3024, 1964}}, {2, "Display 2", {3840, 2160}}}; }
std::vector<MediaDeviceInfo> cameras() { return {{"cam-1", "Desk Camera"}, {"cam-2", "Phone Camera"}}; }
std::vector<WindowInfo> windows() { return {{9, "Plan", "Notes"}, {11, "", "Terminal"}}; }

TEST(StudioSceneSummary, DescribesScreenThenCamera) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* label;
    std::optional<SceneSources> sources;
    std::optional<std::string> expected;  // UTF-8 bytes
  };
  // The fill step may be omitted, which leaves an empty std::function that would throw if called;
  // hence the check before the call.
  auto src = [](CaptureKind kind, std::function<void(SceneSources&)> fill = {}) {
    SceneSources s;
    s.captureKind = kind;
    if (fill) fill(s);
    return std::optional<SceneSources>(s);
  };
  // Anything not found in the lists is left out instead of being shown by its raw id or stored
  // name. Area sides are cut, not rounded, so 800.999 gives 800, and a side that is NaN, infinite
  // or too large for a signed 64-bit integer (1e19 is above about 9.2e18) removes the size but
  // keeps "of Display 2". Literals are split after \x97 because a hex escape would otherwise
  // swallow the digits that follow.
  const std::vector<Case> cases{
      {"no sources", std::nullopt, std::nullopt},
      {"listed display and camera",
       src(CaptureKind::display, [](auto& s) { s.displayID = 2; s.cameraID = "cam-1"; }),
       "Display 2 \xC2\xB7 Desk Camera"},
      {"unlisted display, no camera", src(CaptureKind::display, [](auto& s) { s.displayID = 7; }), std::nullopt},
      {"no display id, unlisted camera", src(CaptureKind::display, [](auto& s) { s.cameraID = "gone"; }),
       std::nullopt},
      {"unlisted display, listed camera",
       src(CaptureKind::display, [](auto& s) { s.displayID = 7; s.cameraID = "cam-2"; }), "Phone Camera"},
      {"area on an unlisted display drops the fractions",
       src(CaptureKind::area, [](auto& s) { s.displayID = 7; s.area = Rect{5, 5, 640.7, 360.2}; }),
       "Area 640\xC3\x97" "360"},
      {"area on a listed display",
       src(CaptureKind::area, [](auto& s) { s.displayID = 2; s.area = Rect{0, 0, 1280, 720}; }),
       "Area 1280\xC3\x97" "720 of Display 2"},
      {"area without a rectangle", src(CaptureKind::area, [](auto& s) { s.displayID = 2; }), "Area"},
      {"area with camera",
       src(CaptureKind::area, [](auto& s) { s.area = Rect{0, 0, 800.999, 600}; s.cameraID = "cam-1"; }),
       "Area 800\xC3\x97" "600 \xC2\xB7 Desk Camera"},
      {"area that is not a number leaves out the size",
       src(CaptureKind::area, [nan](auto& s) { s.area = Rect{0, 0, nan, 600}; }), "Area"},
      {"infinite area on a listed display",
       src(CaptureKind::area, [inf](auto& s) { s.displayID = 2; s.area = Rect{0, 0, 800, inf}; }),
       "Area of Display 2"},
      {"area beyond 64-bit integers", src(CaptureKind::area, [](auto& s) { s.area = Rect{0, 0, 1e19, 1e30}; }),
       "Area"},
      {"mirroring with an unlisted camera", src(CaptureKind::mirroring, [](auto& s) { s.cameraID = "gone"; }),
       "iPhone"},
      {"device with a listed camera", src(CaptureKind::device, [](auto& s) { s.cameraID = "cam-2"; }),
       "iPhone \xC2\xB7 Phone Camera"},
      {"listed window", src(CaptureKind::window, [](auto& s) { s.windowID = 9; s.cameraID = "cam-1"; }),
       "Notes \xE2\x80\x94 Plan \xC2\xB7 Desk Camera"},
      {"untitled window", src(CaptureKind::window, [](auto& s) { s.windowID = 11; }), "Terminal"},
      {"window that is gone", src(CaptureKind::window, [](auto& s) { s.windowID = 10; s.windowApp = "Notes"; }),
       std::nullopt},
      {"window kind without a number", src(CaptureKind::window), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StudioScene scene;
    scene.sources = c.sources;
    const auto got = scene.sourceSummary(cameras(), displays(), windows());
    // Both sides must agree on having a value before either is dereferenced. A mismatch ends the
    // test at this row, so the rows after it are not run.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << (got ? got->toStdString() : "none");
    if (got) {
      EXPECT_EQ(got->toUtf8().toStdString(), *c.expected);
    }
  }
}

// With nothing listed, a display and a camera both vanish and no text remains. Changing the kind
// to device then yields "iPhone" from the kind alone, and the stored camera still adds nothing.
TEST(StudioSceneSummary, EmptyListsGiveOnlyThePhoneAndAreaTexts) {
  StudioScene scene;
  SceneSources s;
  s.captureKind = CaptureKind::display;
  s.displayID = 1;
  s.cameraID = "cam-1";
  scene.sources = s;
  EXPECT_FALSE(scene.sourceSummary({}, {}, {}));
  scene.sources->captureKind = CaptureKind::device;
  EXPECT_EQ(scene.sourceSummary({}, {}, {}), QString("iPhone"));
}

TEST(MatchingWindow, FindsTheStoredWindowAgain) {
  // Two spellings of the same word: é as one code point, and e followed by the combining accent
  // U+0301. They differ under plain QString equality, so the matching has to normalise them.
  const QString cafeComposed = QString::fromUtf8("Caf\xC3\xA9");
  const QString cafeDecomposed = QString::fromUtf8("Cafe\xCC\x81");
  const WindowInfo ideas{7, "Ideas", "Notes"};
  const WindowInfo plan{9, "Plan", "Notes"};
  const WindowInfo draft{12, "Draft", "Notes"};
  const WindowInfo mail{5, "Inbox", "Mail"};
  const WindowInfo cafeMenu{20, "Menu", cafeDecomposed};
  const WindowInfo cafeTitle{21, cafeDecomposed, "Notes"};
  struct Case {
    const char* label;
    std::optional<uint32_t> id;
    std::optional<QString> app;
    std::optional<QString> title;
    std::vector<WindowInfo> list;
    std::optional<WindowInfo> expected;
  };
  // The result is a replacement for a lost window, so it is empty while the stored number is still
  // listed, even if that number now belongs to another app, as 5 does to Mail. Otherwise an exact
  // app and title match comes first, then the first window of the app. For "plan" against {Draft,
  // Plan} the title misses on case, so Draft is returned.
  const std::vector<Case> cases{
      {"stored number still listed", 5, "Notes", "Plan", {ideas, mail, plan}, std::nullopt},
      {"same app and title wins over list order", 5, "Notes", "Plan", {ideas, plan}, plan},
      {"title gone: first window of the app", 5, "Notes", "Plan", {ideas, draft}, ideas},
      {"no app stored", 5, std::nullopt, "Plan", {ideas, plan}, std::nullopt},
      {"no number stored", std::nullopt, "Notes", "Plan", {mail, ideas, plan}, plan},
      {"no title stored: first of the app", std::nullopt, "Notes", std::nullopt, {mail, draft, plan}, draft},
      {"app gone", 5, "Notes", "Plan", {mail}, std::nullopt},
      {"empty list", 5, "Notes", "Plan", {}, std::nullopt},
      {"app compares case-sensitively", std::nullopt, "notes", std::nullopt, {ideas}, std::nullopt},
      {"title compares case-sensitively", std::nullopt, "Notes", "plan", {draft, plan}, draft},
      {"canonically equal app names match", std::nullopt, cafeComposed, std::nullopt, {mail, cafeMenu}, cafeMenu},
      {"canonically equal titles match", std::nullopt, "Notes", cafeComposed, {ideas, cafeTitle}, cafeTitle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(matchingWindow(c.id, c.app, c.title, c.list), c.expected);
  }
}

}  // namespace
}  // namespace qv
