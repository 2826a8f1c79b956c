// The project screen's entries built from a loaded project: which video leads,
// how scenes are numbered and titled, which assets give a scene its picture and
// clip, and which entry a stored selection shows.

#include "reelyard/RYEntry.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The address is optional because an artifact without one is a case of its own, apart from one
// whose address can't be used.
RYArtifact artifact(QString id, QString kind, std::optional<QString> url, std::optional<QString> date = {}) {
  RYArtifact a;
  a.id = std::move(id);
  a.kind = std::move(kind);
  a.url = std::move(url);
  if (date) a.createdAt = QDateTime::fromString(*date, Qt::ISODate);
  return a;
}

RYSceneAsset asset(QString kind, std::optional<QString> url, std::optional<double> start = {}) {
  RYSceneAsset a;
  a.kind = std::move(kind);
  a.url = std::move(url);
  a.startSeconds = start;
  return a;
}

// Position has no default, because the tests set it against the list order on purpose.
RYScene scene(QString id, int64_t position, std::optional<QString> title = {}, std::vector<RYSceneAsset> assets = {},
              std::optional<double> duration = {}) {
  RYScene s;
  s.id = std::move(id);
  s.position = position;
  s.title = std::move(title);
  s.assets = std::move(assets);
  s.durationSeconds = duration;
  return s;
}

RYProjectDetail detailOf(std::vector<RYArtifact> artifacts, std::vector<RYScene> scenes = {}) {
  RYProjectDetail d;
  d.project.id = QStringLiteral("p1");
  // The video entry takes this as its picture. Scene entries must not borrow it: a scene without a
  // usable image has none, although the project has this one.
  d.project.thumbnailURL = QStringLiteral("https://cdn.example/thumb.jpg");
  d.artifacts = std::move(artifacts);
  d.scenes = std::move(scenes);
  return d;
}

// Turns the address into text so a failure prints it, and keeps "no address" apart from an empty
// one.
std::optional<QString> text(const std::optional<QUrl>& url) {
  return url ? std::optional<QString>(url->toString()) : std::nullopt;
}

TEST(RYEntries, TheVideoEntryIsTheUsableFinalElseTheDraft) {
  const QString a = QStringLiteral("https://cdn.example/a.mp4"), b = QStringLiteral("https://cdn.example/b.mp4");
  struct Case {
    const char* name;
    std::vector<RYArtifact> artifacts;
    std::optional<QString> latestRender;
    std::optional<RYEntry::Kind> kind;  // none: no video entry
    std::optional<QString> video;
  };
  // A usable render beats a draft, and the render named as latest beats the others if it can be
  // used. In the fourth case the May render has an ftp address, so the March one wins over
  // January's. Kinds must match in exact letter case, while a scheme in capitals is accepted and
  // comes out in lower case.
  const std::vector<Case> cases{
      {"nothing", {}, {}, {}, {}},
      {"render and draft", {artifact("d", "quality_draft", b), artifact("r", "render", a)}, {}, RYEntry::Kind::final, a},
      {"draft only", {artifact("d", "quality_draft", b)}, {}, RYEntry::Kind::draft, b},
      {"unusable latest render → newest usable",
       {artifact("old", "render", a, "2024-01-01T00:00:00Z"), artifact("new", "render", b, "2024-03-01T00:00:00Z"),
        artifact("latest", "render", "ftp://cdn.example/c.mp4", "2024-05-01T00:00:00Z")},
       "latest", RYEntry::Kind::final, b},
      {"latest render named and usable", {artifact("x", "render", a), artifact("y", "render", b)}, "x",
       RYEntry::Kind::final, a},
      {"latest render names nothing", {artifact("x", "render", a)}, "gone", RYEntry::Kind::final, a},
      {"scheme in capitals", {artifact("r", "render", "HTTPS://cdn.example/a.mp4")}, {}, RYEntry::Kind::final,
       "https://cdn.example/a.mp4"},
      {"ftp, blanks, no scheme",
       {artifact("1", "render", "ftp://cdn.example/a.mp4"), artifact("2", "render", "   "),
        artifact("3", "quality_draft", "cdn.example/a.mp4")},
       {}, {}, {}},
      {"kind in capitals", {artifact("r", "Render", a)}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    RYProjectDetail d = detailOf(c.artifacts);
    d.project.latestRenderID = c.latestRender;
    const auto list = RYEntry::entries(d);
    // These projects have no scenes, so without a video entry the list must be empty.
    if (!c.kind) {
      EXPECT_TRUE(list.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(list.size(), 1u) << c.name;
    EXPECT_EQ(list[0].kind, *c.kind) << c.name;
    EXPECT_TRUE(list[0].id.isVideo()) << c.name;
    EXPECT_EQ(text(list[0].video), c.video) << c.name;
    EXPECT_EQ(text(list[0].image), "https://cdn.example/thumb.jpg") << c.name;
    EXPECT_EQ(list[0].start, 0) << c.name;
    EXPECT_EQ(list[0].kindLabel(), *c.kind == RYEntry::Kind::final ? "Final video" : "Draft video") << c.name;
    EXPECT_EQ(list[0].title, list[0].kindLabel()) << c.name;
  }
}

TEST(RYEntries, ScenesAreNumberedByListPlaceAndTitledOrCalledScene) {
  // The positions 5, 2, 9 and 1 disagree with the list order, which shows that numbering follows
  // the place in the list.
  RYProjectDetail d = detailOf({artifact("r", "render", "https://cdn.example/final.mp4")},
                               {scene("s-a", 5, "Intro", {}, 4), scene("s-b", 2, std::nullopt, {}, 0),
                                scene("s-c", 9, "", {}, -3), scene("s-d", 1, "   ")});
  // Must not be used while a scene has a positive duration.
  d.project.durationSeconds = 99;
  const auto list = RYEntry::entries(d);
  ASSERT_EQ(list.size(), 5u);
  // Only the 4 counts. Adding the -3 as well would give 1, and the project's own length would give
  // 99.
  EXPECT_EQ(list[0].duration, 4.0) << "the video entry lasts the scenes' positive durations";

  struct Row { QString id; int64_t number; QString title; QString label; std::optional<double> duration; };
  // A missing or empty title becomes "Scene", but one made of blanks is kept as it is. A scene's
  // own duration is passed on unchanged, even zero or negative.
  const std::vector<Row> rows{{"s-a", 1, "Intro", "Scene 1", 4.0},
                              {"s-b", 2, "Scene", "Scene 2", 0.0},
                              {"s-c", 3, "Scene", "Scene 3", -3.0},
                              {"s-d", 4, "   ", "Scene 4", std::nullopt}};
  for (size_t i = 0; i < rows.size(); ++i) {
    // Entry 0 is the video, so the scenes start one place later.
    const RYEntry& e = list[i + 1];
    EXPECT_EQ(e.id, RYSelection::scene(rows[i].id)) << i;
    EXPECT_EQ(e.kind, RYEntry::Kind::scene) << i;
    EXPECT_EQ(e.number, rows[i].number) << i;
    EXPECT_EQ(e.title, rows[i].title) << i;
    EXPECT_EQ(e.kindLabel(), rows[i].label) << i;
    EXPECT_EQ(e.duration, rows[i].duration) << i;
    ASSERT_TRUE(e.scene) << i;
    EXPECT_EQ(e.scene->id, rows[i].id) << i;
  }

  RYProjectDetail unsummed = detailOf({artifact("r", "render", "https://cdn.example/final.mp4")}, {scene("s", 1)});
  unsummed.project.durationSeconds = 99;
  EXPECT_EQ(RYEntry::entries(unsummed)[0].duration, 99.0) << "no positive scene length: the project's own";
  // A project length of zero counts as unknown, so the entry has no duration instead of a zero
  // one.
  unsummed.project.durationSeconds = 0;
  EXPECT_EQ(RYEntry::entries(unsummed)[0].duration, std::nullopt);
}

TEST(RYEntries, AScenesPictureAndClipAreItsFirstUsableAssetsOfTheirKinds) {
  const QString png = QStringLiteral("https://cdn.example/a.png"), jpg = QStringLiteral("https://cdn.example/b.jpg");
  const QString clip = QStringLiteral("https://cdn.example/broll.mp4");
  struct Case {
    const char* name;
    std::vector<RYSceneAsset> assets;
    std::optional<QString> image, video;
    double start;
  };
  // Picture and clip are chosen separately, each the first asset of a fitting kind whose address
  // can be used; an unusable one is passed over. The start comes from the chosen clip: the broll
  // at 3 wins over the recording at 1 because it is listed first. Without a usable clip the start
  // is 0, even if an asset names 9.
  const std::vector<Case> cases{
      {"none", {}, {}, {}, 0},
      {"a bad video, then broll at 12.5", {asset("video", "not a url ::"), asset("broll", clip, 12.5)}, {}, clip, 12.5},
      {"a clip without a start", {asset("avatar", clip)}, {}, clip, 0},
      {"first of the listed kinds in asset order, not kind order",
       {asset("broll", clip, 3), asset("recorded", "https://cdn.example/rec.mp4", 1)}, {}, clip, 3},
      {"an image only", {asset("image", png)}, png, {}, 0},
      {"a bad screenshot, then an image", {asset("screenshot", "ftp://cdn.example/x.png"), asset("image", jpg)}, jpg, {},
       0},
      {"kinds in other letter case", {asset("Video", clip, 2), asset("IMAGE", png)}, {}, {}, 0},
      {"unlisted kinds", {asset("audio", clip, 2), asset("thumbnail", png)}, {}, {}, 0},
      {"picture and clip", {asset("screenshot", png), asset("recorded", clip, 7.25), asset("image", jpg)}, png, clip,
       7.25},
      {"a start without a usable clip", {asset("video", std::nullopt, 9)}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    // Without artifacts there is no video entry, so the scene is the first and only one.
    const auto list = RYEntry::entries(detailOf({}, {scene("s", 1, "T", c.assets)}));
    ASSERT_EQ(list.size(), 1u) << c.name;
    EXPECT_EQ(text(list[0].image), c.image) << c.name;
    EXPECT_EQ(text(list[0].video), c.video) << c.name;
    EXPECT_EQ(list[0].start, c.start) << c.name;
  }
}

TEST(RYSelections, CompareExactlyAndFallBackToTheFirstEntryWithoutForgetting) {
  EXPECT_EQ(RYSelection::video(), RYSelection::video());
  EXPECT_NE(RYSelection::scene("abc"), RYSelection::scene("ABC"));
  // A scene with an empty id is still a scene, so the video can't be represented by an empty id
  // alone.
  EXPECT_NE(RYSelection::scene(""), RYSelection::video());

  const auto withVideo = RYEntry::entries(
      detailOf({artifact("r", "render", "https://cdn.example/f.mp4")}, {scene("a", 1), scene("b", 2)}));
  const auto scenesOnly = RYEntry::entries(detailOf({}, {scene("a", 1), scene("b", 2)}));
  struct Case {
    const char* name;
    // Points at the lists built around it, which must outlive the cases.
    const std::vector<RYEntry>* entries;
    std::optional<RYSelection> stored, shown;
    std::optional<size_t> index;
  };
  const std::vector<RYEntry> none;
  // A stored choice that is not in the list falls back to whatever comes first, the video or else
  // the first scene. "B" does not find "b", so scene "a" is shown. In the list with a video, "b"
  // is at index 2, after the video and "a".
  const std::vector<Case> cases{
      {"nothing stored, video first", &withVideo, {}, RYSelection::video(), 0},
      {"nothing stored, scene first", &scenesOnly, {}, RYSelection::scene("a"), 0},
      {"a listed scene", &withVideo, RYSelection::scene("b"), RYSelection::scene("b"), 2},
      {"a scene gone", &withVideo, RYSelection::scene("zz"), RYSelection::video(), 0},
      {"a scene differing in case", &scenesOnly, RYSelection::scene("B"), RYSelection::scene("a"), 0},
      {"the video when there is none", &scenesOnly, RYSelection::video(), RYSelection::scene("a"), 0},
      {"no entries", &none, RYSelection::scene("a"), {}, {}},
  };
  for (const Case& c : cases) {
    // The choice shown is a separate result and the stored one is left alone, so a scene that
    // comes back later can be selected again.
    const auto shown = currentSelection(*c.entries, c.stored);
    EXPECT_EQ(shown, c.shown) << c.name;
    // With nothing to show there is no index either, so a caller must not take 0 for granted.
    EXPECT_EQ(entryIndex(*c.entries, shown), c.index) << c.name;
  }
}

}  // namespace
}  // namespace qv
