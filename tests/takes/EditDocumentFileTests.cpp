/*
 * Checks how an edit document is made from a take's events and how it is kept as "edit.json". The
 * first tests feed event lists to makeDefault and compare the resulting scene blocks, zooms and
 * starting values. The file tests start from fullDocument(), alter the document or its JSON, and
 * check what encode, decode and writeTakeEdit accept, refuse and leave on disk. Several tests run
 * tables of named rows, so a failure reports the row it came from.
 */
#include "takes/EditDocument.h"

#include "support/TestSupport.h"
#include "takes/TakeFiles.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

using K = TakeEvent::Kind;

TakeEvent sceneEvent(double t, std::optional<StageScene> scene) {
  TakeEvent e(t, K::scene);
  e.scene = scene;
  return e;
}

// Without parameters the event brings nothing of its own, which the table uses for a repeat of the
// current block.
TakeEvent layoutEvent(double t, std::optional<LayoutParams> params = std::nullopt) {
  TakeEvent e(t, K::layout);
  e.params = std::move(params);
  return e;
}

// An absent zoom level stands for zooming out. The table expects a zoom-in without a centre to use
// 0.5, 0.5.
TakeEvent zoomEvent(double t, std::optional<double> zoom, std::optional<double> x = std::nullopt,
                    std::optional<double> y = std::nullopt) {
  TakeEvent e(t, K::zoom);
  e.zoom = zoom;
  e.x = x;
  e.y = y;
  return e;
}

TakeManifest manifestOf(double duration) {
  TakeManifest m;
  m.duration = duration;
  m.settings.fps = 30;
  return m;
}

// One value is set, so a block that carries these parameters can be told from a bare one.
LayoutParams bigCamera() {
  LayoutParams p;
  p.cameraSize = 0.4;
  return p;
}

// ---- the default document ------------------------------------------------------

struct SceneRow {
  double start;
  StageScene scene;
  // Only whether the block has parameters is compared, not their values.
  bool withParams;
};
// The times are those of the finished zoom, which reach past its events: 0.15 s before the zoom-in
// and 0.3 s after the zoom-out.
struct ZoomRow {
  double start, end, level, centerX, centerY;
};
// One case: the events in the order they are handed over, and the complete lists of scenes and
// zooms expected from them.
struct DefaultRow {
  const char* name;
  double duration;
  std::vector<TakeEvent> events;
  std::vector<SceneRow> scenes;
  std::vector<ZoomRow> zooms;
};

// The scene rows pin these rules: the first block always starts at 0, so a first scene at 2 s
// gives blocks at 0 and 2. A change 0.03 s after a block replaces that block's scene instead of
// adding one. Times of -1 and NaN both count as 0, so those two events end up in a single block
// ahead of the one at 5 s.
TEST(EditDocumentDefault, ScenesAndZoomsFollowTheEvents) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The zoom rows work out as follows. In at 10 and out at 14 gives 10 - 0.15 = 9.85 to 14 + 0.3 =
  // 14.3. The ends are held inside the take: 0.1 - 0.15 becomes 0, and 59.9 + 0.3 becomes 60. A
  // level up to 1.01 zooms out, so 2 at 5 s closes with 1.01 at 8 s and spans 4.85 to 8.3, while
  // 1.011 at 9 s opens a new zoom that runs from 8.85 to the end.
  const std::vector<DefaultRow> rows = {
      {"no events: one block at 0", 60, {}, {{0, StageScene::screenAndCamera, false}}, {}},
      {"changes 0.03 s apart merge into the first block",
       60,
       {sceneEvent(0, StageScene::screenAndCamera), sceneEvent(0.03, StageScene::cameraOnly)},
       {{0, StageScene::cameraOnly, false}},
       {}},
      {"a layout event repeating the last block adds nothing",
       60,
       {sceneEvent(0, StageScene::screenOnly), layoutEvent(1)},
       {{0, StageScene::screenOnly, false}},
       {}},
      {"a layout event with new parameters adds a block with the current scene",
       60,
       {sceneEvent(0, StageScene::screenOnly), layoutEvent(1, bigCamera())},
       {{0, StageScene::screenOnly, false}, {1, StageScene::screenOnly, true}},
       {}},
      {"a layout event before any scene event uses screen and camera",
       60,
       {layoutEvent(0, bigCamera())},
       {{0, StageScene::screenAndCamera, true}},
       {}},
      {"a first scene at 2 s gets a bare block of its scene at 0",
       60,
       {sceneEvent(2, StageScene::sideBySide)},
       {{0, StageScene::sideBySide, false}, {2, StageScene::sideBySide, false}},
       {}},
      {"a scene event without a scene and other kinds are passed over",
       60,
       {sceneEvent(0, std::nullopt), TakeEvent(1, K::click), sceneEvent(3, StageScene::away)},
       {{0, StageScene::away, false}, {3, StageScene::away, false}},
       {}},
      {"events out of order are sorted first; a negative or NaN time starts at 0",
       60,
       {sceneEvent(5, StageScene::screenOnly), sceneEvent(-1, StageScene::cameraOnly),
        sceneEvent(nan, StageScene::cameraOnly)},
       {{0, StageScene::cameraOnly, false}, {5, StageScene::screenOnly, false}},
       {}},
      {"scenes and zooms out of order among pointer moves are sorted together",
       60,
       {TakeEvent(1, K::cursor), zoomEvent(14, 1), TakeEvent(2, K::cursor), sceneEvent(5, StageScene::screenOnly),
        zoomEvent(10, 2.0, 0.3, 0.6), TakeEvent(3, K::click)},
       {{0, StageScene::screenOnly, false}, {5, StageScene::screenOnly, false}},
       {{9.85, 14.3, 2.0, 0.3, 0.6}}},
      {"zoom in at 10 s and out at 14 s",
       60,
       {zoomEvent(10, 2.0, 0.3, 0.6), zoomEvent(14, 1)},
       {{0, StageScene::screenAndCamera, false}},
       {{9.85, 14.3, 2.0, 0.3, 0.6}}},
      {"zoom in at 0.1 s starts at 0; out 0.1 s before the end stops at the end",
       60,
       {zoomEvent(0.1, 1.5), zoomEvent(59.9, std::nullopt)},
       {{0, StageScene::screenAndCamera, false}},
       {{0, 60, 1.5, 0.5, 0.5}}},
      {"a zoom never closed ends at the duration; the first of two zoom-ins stays",
       60,
       {zoomEvent(20, 2.5, 0.1, 0.2), zoomEvent(22, 3, 0.9, 0.9)},
       {{0, StageScene::screenAndCamera, false}},
       {{19.85, 60, 2.5, 0.1, 0.2}}},
      {"exactly 1.01 closes; a close with none open is passed over",
       60,
       {zoomEvent(1, 1.0), zoomEvent(5, 2), zoomEvent(8, 1.01), zoomEvent(9, 1.011)},
       {{0, StageScene::screenAndCamera, false}},
       {{4.85, 8.3, 2, 0.5, 0.5}, {8.85, 60, 1.011, 0.5, 0.5}}},
  };
  for (const DefaultRow& row : rows) {
    SCOPED_TRACE(row.name);
    const EditDocument d = EditDocument::makeDefault(manifestOf(row.duration), row.events);
    // The sizes are asserted, not just expected, because the loop below indexes both lists.
    ASSERT_EQ(d.scenes.size(), row.scenes.size());
    for (size_t i = 0; i < row.scenes.size(); ++i) {
      EXPECT_DOUBLE_EQ(d.scenes[i].start, row.scenes[i].start);
      EXPECT_EQ(d.scenes[i].scene, row.scenes[i].scene);
      EXPECT_EQ(d.scenes[i].params.has_value(), row.scenes[i].withParams);
      // No event in the table carries overlays or a screen look, so no block may have gained any.
      EXPECT_FALSE(d.scenes[i].overlays || d.scenes[i].globalOverlays || d.scenes[i].screenLook);
    }
    ASSERT_EQ(d.zooms.size(), row.zooms.size());
    for (size_t i = 0; i < row.zooms.size(); ++i) {
      // The times come from adding and subtracting fractions that binary numbers can't hold
      // exactly, hence the tolerance. The level and centre are passed through and compared more
      // strictly.
      EXPECT_NEAR(d.zooms[i].start, row.zooms[i].start, 1e-9);
      EXPECT_NEAR(d.zooms[i].end, row.zooms[i].end, 1e-9);
      EXPECT_DOUBLE_EQ(d.zooms[i].level, row.zooms[i].level);
      EXPECT_DOUBLE_EQ(d.zooms[i].centerX, row.zooms[i].centerX);
      EXPECT_DOUBLE_EQ(d.zooms[i].centerY, row.zooms[i].centerY);
      // The events say nothing about following or motion, so these are the values every made zoom
      // starts with.
      EXPECT_TRUE(d.zooms[i].follow);
      EXPECT_EQ(d.zooms[i].motion, ZoomMotion::smooth);
    }
  }
}

// The second event comes 0.03 s after the first and merges into its block. It brings a scene and
// overlays, which the block takes over; it has no parameters or screen look, so those of the first
// event must stay.
TEST(EditDocumentDefault, AMergedChangeKeepsTheFirstIdAndStartAndFillsOnlyWhatItCarries) {
  TakeEvent first = sceneEvent(0, StageScene::screenAndCamera);
  first.params = bigCamera();
  ScreenLook look;
  look.zoom = 1.4;
  first.screenLook = look;
  TakeEvent second = sceneEvent(0.03, StageScene::cameraOnly);
  second.overlays = std::vector<StageOverlay>{StageOverlay(QStringLiteral("Logo"), OverlayKind::image)};
  // Made from the first event alone, to have an id from a separate document to compare with.
  const EditDocument once = EditDocument::makeDefault(manifestOf(10), {first});
  const EditDocument merged = EditDocument::makeDefault(manifestOf(10), {first, second});
  ASSERT_EQ(merged.scenes.size(), 1u);
  EXPECT_EQ(merged.scenes[0].start, 0);
  EXPECT_EQ(merged.scenes[0].scene, StageScene::cameraOnly);
  EXPECT_EQ(merged.scenes[0].params, bigCamera());
  EXPECT_EQ(merged.scenes[0].screenLook, look);
  EXPECT_EQ(merged.scenes[0].overlays, second.overlays);
  EXPECT_NE(merged.scenes[0].id, once.scenes[0].id) << "every document gets fresh ids";
}

TEST(EditDocumentDefault, TheRestOfTheDocumentComesFromTheManifest) {
  TakeManifest m = manifestOf(42.5);
  // Different from the 30 that manifestOf sets, so settings really taken from this manifest can be
  // told from a constant.
  m.settings.fps = 50;
  const EditDocument d = EditDocument::makeDefault(m, {});
  EXPECT_EQ(d.version, 1);
  EXPECT_EQ(d.duration, 42.5);
  EXPECT_EQ(d.settings, m.settings);
  EXPECT_TRUE(d.cuts.empty());
  EXPECT_TRUE(d.captions.empty());
  // From here on the values don't come from the manifest: they are the fixed starting values of a
  // new document.
  EXPECT_TRUE(d.smoothCursor);
  EXPECT_FALSE(d.showCaptions);
  EXPECT_FALSE(d.cleanVoice);
  EXPECT_EQ(d.micVolume, 1.0);
  EXPECT_EQ(d.systemVolume, 0.8);
  // Absent, not an empty list; the two are written differently.
  EXPECT_FALSE(d.audioClips.has_value());
}

// ---- reading and writing "edit.json" -------------------------------------------

EditDocument fullDocument() {
  // Fills every list and shows optionals both ways: the first scene and first caption carry
  // theirs, the second ones are bare. The tests reach into these entries by index and the Python
  // check looks for the bare ones at index 1, so the order has to stay.
  TakeEvent opening = sceneEvent(0, StageScene::screenAndCamera);
  opening.params = bigCamera();
  ScreenLook look;
  look.cropLeft = 0.1;
  opening.screenLook = look;
  opening.overlays = std::vector<StageOverlay>{StageOverlay(QStringLiteral("Title"), OverlayKind::text)};
  // The blocks start at 0 and 4, and the two zoom events make one zoom from 5.85 to 9.3.
  EditDocument d = EditDocument::makeDefault(
      manifestOf(30), {opening, sceneEvent(4, StageScene::sideBySide), zoomEvent(6, 2, 0.25, 0.75), zoomEvent(9, 1)});
  // The first cut's numbers run backwards, 12 then 10, and the second leaves its reason at the
  // default. Both must come back from the file unchanged.
  d.cuts = {CutRange{QUuid::createUuid(), 12, 10, CutReason::silence}, CutRange{QUuid::createUuid(), 20, 21.5}};
  CaptionLine timed;
  timed.start = 1;
  timed.end = 2;
  // The accented letter makes the round trip cover text outside ASCII.
  timed.text = QStringLiteral("héllo world");
  timed.words = std::vector<CaptionWordTime>{{1, 1.4}, {1.5, 2}};
  CaptionLine plain;
  plain.start = 3;
  plain.end = 4.25;
  plain.text = QStringLiteral("second");
  d.captions = {timed, plain};
  d.audioClips = std::vector<AudioClip>{AudioClip{QUuid::createUuid(), QStringLiteral("/music/bed.m4a"), 2, 1.5}};
  // Both this and the volume below differ from a new document's values, so a reader that dropped
  // them would be noticed.
  d.cleanVoice = true;
  d.micVolume = 1.25;
  return d;
}

using Mutation = std::function<void(Json&)>;
// One altered copy of the written JSON and whether it must still decode. The check receives the
// decoded document, so only a readable row may have one.
struct ReadRow {
  const char* name;
  Mutation change;
  bool readable;
  std::function<void(const EditDocument&)> check = {};
};

// Decoding is all or nothing: one wrong member at any depth refuses the whole document instead of
// dropping that part. The tolerated cases are unknown keys, null for an optional, and keys missing
// inside the settings, which take their defaults.
TEST(EditDocumentFile, IsReadOnlyWhole) {
  const EditDocument original = fullDocument();
  // Encoded once and parsed back, so the rows start from the real written form and not from a
  // hand-made fixture.
  const Json written = test::parseJson(original.encode().value().toStdString());
  const std::vector<ReadRow> rows = {
      {"as written", [](Json&) {}, true, [&](const EditDocument& d) { EXPECT_EQ(d, original); }},
      {"no cleanVoice", [](Json& j) { j.erase("cleanVoice"); }, false},
      {"a caption without text", [](Json& j) { j["captions"][1].erase("text"); }, false},
      {"an unknown motion", [](Json& j) { j["zooms"][0]["motion"] = "bouncy"; }, false},
      {"an unknown cut reason", [](Json& j) { j["cuts"][0]["reason"] = "Manual"; }, false},
      {"an unknown scene", [](Json& j) { j["scenes"][0]["scene"] = "pictureInPicture"; }, false},
      {"a required member null", [](Json& j) { j["smoothCursor"] = nullptr; }, false},
      {"a number as text", [](Json& j) { j["duration"] = "30"; }, false},
      {"a fractional version", [](Json& j) { j["version"] = 1.5; }, false},
      {"one bad cut among good ones", [](Json& j) { j["cuts"].push_back(7); }, false},
      {"one word timing without an end", [](Json& j) { j["captions"][0]["words"][1].erase("end"); }, false},
      {"a clip without a path", [](Json& j) { j["audioClips"][0].erase("path"); }, false},
      {"an id that is no UUID", [](Json& j) { j["cuts"][1]["id"] = "cut-2"; }, false},
      {"no settings", [](Json& j) { j.erase("settings"); }, false},
      {"settings not an object", [](Json& j) { j["settings"] = 3; }, false},
      {"an optional list of another type", [](Json& j) { j["audioClips"] = "none"; }, false},
      {"null audioClips reads absent", [](Json& j) { j["audioClips"] = nullptr; }, true,
       [](const EditDocument& d) { EXPECT_FALSE(d.audioClips); }},
      {"null block optionals read absent",
       [](Json& j) {
         j["scenes"][0]["params"] = nullptr;
         j["scenes"][0]["screenLook"] = nullptr;
         j["captions"][0]["words"] = nullptr;
       },
       true,
       [](const EditDocument& d) {
         EXPECT_FALSE(d.scenes[0].params);
         EXPECT_FALSE(d.scenes[0].screenLook);
         // The overlays were not set to null, so they must survive beside the two that were.
         EXPECT_TRUE(d.scenes[0].overlays);
         EXPECT_FALSE(d.captions[0].words);
       }},
      {"unknown keys are ignored",
       [](Json& j) {
         // Unknown keys are tried at the top, in a zoom and in a cut, since each object is read on
         // its own.
         j["futureFlag"] = true;
         j["zooms"][0]["easing"] = "cubic";
         j["cuts"][0]["note"] = Json::array({1, 2});
       },
       true, [&](const EditDocument& d) { EXPECT_EQ(d, original); }},
      {"the settings fill their own missing keys", [](Json& j) { j["settings"] = Json::object(); }, true,
       [](const EditDocument& d) { EXPECT_EQ(d.settings, StudioSettings()); }},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh copy for each row, so one row's damage doesn't reach the next.
    Json j = written;
    row.change(j);
    const auto read = EditDocument::decode(QByteArray::fromStdString(j.dump()));
    // Asserted because a check dereferences the result on the next line.
    ASSERT_EQ(read.has_value(), row.readable);
    if (row.check) row.check(*read);
  }
  // Valid JSON with a list at the top, then text that breaks off: both give no document.
  EXPECT_FALSE(EditDocument::decode("[]"));
  EXPECT_FALSE(EditDocument::decode("{\"version\": 1,"));
}

// No list and an empty list are different documents. In the file the first has no "audioClips" key
// and the second has "[]", and reading must bring back the same difference.
TEST(EditDocumentFile, AbsentClipsAndAnEmptyListStayApart) {
  EditDocument absent = fullDocument();
  absent.audioClips.reset();
  EditDocument empty = absent;
  empty.audioClips = std::vector<AudioClip>{};
  EXPECT_NE(absent, empty);

  const QByteArray absentBytes = absent.encode().value();
  const QByteArray emptyBytes = empty.encode().value();
  EXPECT_FALSE(absentBytes.contains("audioClips"));
  // The single space after the colon belongs to the indented form, so this also depends on how the
  // file is laid out.
  EXPECT_TRUE(emptyBytes.contains("\"audioClips\": []"));
  const auto absentRead = EditDocument::decode(absentBytes);
  const auto emptyRead = EditDocument::decode(emptyBytes);
  ASSERT_TRUE(absentRead && emptyRead);
  EXPECT_EQ(*absentRead, absent);
  EXPECT_EQ(*emptyRead, empty);
  EXPECT_NE(*absentRead, *emptyRead);
  // Comparing bytes also shows that ids, key order and number format survive reading and writing.
  EXPECT_EQ(absentRead->encode(), absentBytes) << "written back without the key";
}

// python3 reads the file as a user's tool would: every object's keys in sorted
// order at every depth, every id an upper-case UUID, no absent optional written.
const char* const formCheck = R"PY(
import json, re, sys
text = open(sys.argv[1], encoding="utf-8").read()
problems = []
def pairs(items):
    keys = [k for k, _ in items]
    if keys != sorted(keys):
        problems.append("unsorted: %s" % keys)
    return dict(items)
doc = json.loads(text, object_pairs_hook=pairs)
uuid = re.compile(r"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
def walk(v):
    if isinstance(v, dict):
        for k, x in v.items():
            if k == "id" and not uuid.match(x):
                problems.append("id %r" % x)
            if x is None:
                problems.append("null under %s" % k)
            walk(x)
    elif isinstance(v, list):
        for x in v:
            walk(x)
walk(doc)
want = {"version", "duration", "scenes", "zooms", "cuts", "captions", "settings", "smoothCursor",
        "showCaptions", "cleanVoice", "micVolume", "systemVolume", "audioClips"}
if set(doc) != want:
    problems.append("top keys %s" % sorted(set(doc) ^ want))
if "params" in doc["scenes"][1] or "words" in doc["captions"][1]:
    problems.append("an absent optional was written")
if len(doc["settings"]) < 100 or not text.startswith("{\n  "):
    problems.append("settings or indentation")
if problems:
    print("\n".join(problems))
    sys.exit(1)
)PY";

// Saves through writeTakeEdit and lets a separate JSON reader judge the file, so a mistake shared
// by encode and decode can't hide itself.
TEST(EditDocumentFile, TheWrittenFormHasSortedKeysAndUpperCaseIds) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const EditDocument d = fullDocument();
  const std::optional<AppError> failed = writeTakeEdit(folder.path(), d);
  ASSERT_FALSE(failed) << failed->description.toStdString();
  const QString file = folder.filePath(QStringLiteral("edit.json"));
  // The script exits with 1 when it has found any problem, and runProgram turns that into false.
  EXPECT_TRUE(test::runProgram({QStringLiteral("python3"), QStringLiteral("-c"), QString::fromUtf8(formCheck), file}));

  // The check fails on a file whose keys are not sorted, so its pass means something.
  QFile unsorted(folder.filePath(QStringLiteral("unsorted.json")));
  ASSERT_TRUE(unsorted.open(QIODevice::WriteOnly));
  // The same document dumped straight from toJson(), in that object's own key order, with the same
  // two-space indent.
  unsorted.write(QByteArray::fromStdString(d.toJson().dump(2)));
  unsorted.close();
  EXPECT_FALSE(test::runProgram(
      {QStringLiteral("python3"), QStringLiteral("-c"), QString::fromUtf8(formCheck), unsorted.fileName()}));

  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // An unreadable file fails here too, since decode then returns nothing, which never equals a
  // document.
  EXPECT_EQ(EditDocument::decode(saved.readAll()), d);
}

// JSON has no way to write NaN or infinity, so such a document must be refused before the file is
// touched.
TEST(EditDocumentFile, ANonFiniteNumberRefusesTheWriteAndKeepsTheOldFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("edit.json"));
  const EditDocument good = fullDocument();
  // A good save comes first: its bytes are what every refused write below has to leave in place.
  ASSERT_FALSE(writeTakeEdit(folder.path(), good));
  QFile before(file);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray previous = before.readAll();
  before.close();

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each row spoils one number in a different place: at the top, in a cut, in a word timing, in an
  // optional clip and in a zoom.
  const std::vector<std::pair<const char*, std::function<void(EditDocument&)>>> rows = {
      {"NaN duration", [&](EditDocument& d) { d.duration = nan; }},
      {"infinite cut end", [&](EditDocument& d) { d.cuts[0].end = inf; }},
      {"NaN word timing", [&](EditDocument& d) { d.captions[0].words->at(0).start = nan; }},
      {"NaN clip volume", [&](EditDocument& d) { d.audioClips->at(0).volume = nan; }},
      {"infinite zoom centre", [&](EditDocument& d) { d.zooms[0].centerY = -inf; }},
  };
  for (const auto& [name, spoil] : rows) {
    SCOPED_TRACE(name);
    EditDocument bad = good;
    spoil(bad);
    // The refusal is checked at both levels: encode gives nothing, and the write hands back an
    // error with a description.
    EXPECT_FALSE(bad.encode());
    const std::optional<AppError> failed = writeTakeEdit(folder.path(), bad);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->description.isEmpty());
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Read again after every row, so a file changed by one of them is reported under that row's
    // name.
    EXPECT_EQ(after.readAll(), previous);
  }
}

TEST(EditDocumentFile, AWriteFailureIsHandedBack) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const EditDocument d = fullDocument();
  // This folder was never made. The write has to report that and must not leave a file there.
  const std::optional<AppError> gone = writeTakeEdit(folder.filePath(QStringLiteral("gone")), d);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->code, EIO);
  EXPECT_FALSE(gone->description.isEmpty());
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("gone/edit.json"))));

  // A folder the user may not write to keeps its old file.
  ASSERT_FALSE(writeTakeEdit(folder.path(), d));
  const QString file = folder.filePath(QStringLiteral("edit.json"));
  QFile before(file);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray previous = before.readAll();
  before.close();
  // Reading and entering stay allowed, but without the write bit no file can be created or
  // replaced by renaming in this folder.
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  EditDocument changed = d;
  // Differs from the saved 1.25, so a write that got through would change the bytes.
  changed.micVolume = 0.5;
  const std::optional<AppError> failed = writeTakeEdit(folder.path(), changed);
  const bool saved = !failed;
  // Restored before any check, so the folder can be read and removed again whatever the outcome.
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // Root is not held back by permission bits, so the write may succeed there and a failure is only
  // demanded of other users.
  if (::geteuid() != 0) {
    EXPECT_FALSE(saved);
    if (failed) EXPECT_FALSE(failed->description.isEmpty());
  }
  QFile after(file);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  // The old bytes are only expected when the write failed; after a successful one the file rightly
  // holds the new volume.
  if (!saved) EXPECT_EQ(after.readAll(), previous);
}

}  // namespace
}  // namespace qv
