/*
 * Pins down the JSON form of a take's event log and manifest, and the loaders' answers to damage
 * in those two and in the edit file. Fixture files are checked against sample values in both
 * directions, so a mistake shared by writer and reader can't hide between them. Other tests hand
 * the writer values JSON can't hold, and the strict decoders malformed or mistyped text. Tests in
 * a temporary folder cover the write functions, which return an error or nothing, and the load
 * functions, whose result holds a value, a problem or a missing mark.
 */
#include "TakeSamples.h"

#include "support/TestSupport.h"
#include "takes/EditDocument.h"
#include "takes/TakeFiles.h"
#include "takes/TakeJson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::fixtureBytes;
using test::parseJson;

// JSON has no form for NaN or infinity, and nlohmann's dump would write them as null, which is why
// the tests on such numbers look for that word in the output.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ordered_json keeps keys as they were inserted; a plain json object would sort them and hide a
// writer that doesn't.
std::vector<std::string> keysOf(const nlohmann::ordered_json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

QByteArray text(const std::string& s) { return QByteArray::fromStdString(s); }

// ---- round trips ----------------------------------------------------------------

TEST(TakeFiles, EventLogFixtureRoundTripsByteForByte) {
  const QByteArray bytes = fixtureBytes(QStringLiteral("events.json"));
  const auto events = decodeTakeEvents(bytes);
  ASSERT_TRUE(events.has_value());
  // Comparing bytes alone would pass if reader and writer confused two fields in the same way; the
  // comparison with the sample value rules that out.
  EXPECT_EQ(*events, test::sampleEvents());
  EXPECT_EQ(encodeTakeEvents(*events), bytes);
  EXPECT_EQ(encodeTakeEvents(test::sampleEvents()), bytes);
}

// The fixture fills every field an event has, nested records and lists among
// them; each way of reading it gives back what writes the same bytes.
TEST(TakeFiles, EveryReaderOfAFullLogWritesItBackByteForByte) {
  const QByteArray bytes = fixtureBytes(QStringLiteral("events.json"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath(kTakeEventsFile));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  // Closing flushes QFile's buffer; the last row opens this file again through its folder and
  // could otherwise find it short.
  file.close();
  // Four ways into the same log: from bytes, from text, from a parsed document and from a folder.
  // The common return type lets one loop judge them.
  const struct {
    const char* reader;
    std::function<std::optional<std::vector<TakeEvent>>()> read;
  } rows[] = {
      {"decodeTakeEvents", [&] { return decodeTakeEvents(bytes); }},
      {"readTakeEventList", [&] { return readTakeEventList(bytes.toStdString()); }},
      {"takeEventsFromJson",
       [&]() -> std::optional<std::vector<TakeEvent>> {
         const auto document = takejson::parse(bytes);
         return document ? takeEventsFromJson(*document) : std::nullopt;
       }},
      {"loadTakeEvents", [&] { return loadTakeEvents(dir.path()).value; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reader);
    const auto events = row.read();
    ASSERT_TRUE(events.has_value());
    EXPECT_EQ(encodeTakeEvents(*events), bytes);
    // A copy of the list writes the same, and changing the copy leaves the list as read.
    std::vector<TakeEvent> copy = *events;
    EXPECT_EQ(encodeTakeEvents(copy), bytes);
    // Nested records are changed in place. If a copied event shared one with its source, the
    // change would show in the first list and the last comparison would fail.
    for (TakeEvent& e : copy) {
      if (e.overlays) e.overlays->clear();
      if (e.params) e.params->padding += 1;
      if (e.text) e.text->append(u'!');
      if (e.points) e.points->push_back({0.5, 0.5});
    }
    EXPECT_NE(encodeTakeEvents(copy), bytes);
    EXPECT_EQ(encodeTakeEvents(*events), bytes);
  }
}

TEST(TakeFiles, ManifestFixturesRoundTripByteForByte) {
  const struct {
    const char* file;
    TakeManifest record;
  } rows[] = {{"take.json", test::sampleManifest()}, {"take-minimal.json", test::minimalManifest()}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    const QByteArray bytes = fixtureBytes(QString::fromLatin1(row.file));
    const auto manifest = TakeManifest::decode(bytes);
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(*manifest, row.record);
    EXPECT_EQ(manifest->encode(), bytes);
    EXPECT_EQ(row.record.encode(), bytes);
  }
}

// A number beyond a double inside the embedded settings costs that one setting;
// at the top level it fails the manifest, which is strict.
TEST(TakeFiles, ANumberBeyondADoubleInTheSettingsCostsOnlyThatSetting) {
  QByteArray bytes = fixtureBytes(QStringLiteral("take.json"));
  QByteArray inSettings = bytes;
  inSettings.replace("\"quality\": 1080", "\"quality\": 1e400");
  inSettings.replace("\"logoSize\": 0.08", "\"logoSize\": 0.5");  // read beside it
  // QByteArray::replace does nothing when the text isn't found, so the counts show that both edits
  // took hold. The comma keeps 0.5 from matching a longer number such as 0.55.
  ASSERT_EQ(inSettings.count("1e400"), 1);
  ASSERT_EQ(inSettings.count("0.5,"), 1);
  const auto manifest = TakeManifest::decode(inSettings);
  ASSERT_TRUE(manifest.has_value()) << "one bad setting must not lose the take";
  // The unreadable setting takes its default; the two checks after it show that its neighbours
  // keep the file's values.
  EXPECT_EQ(manifest->settings.quality, StudioSettings{}.quality);
  EXPECT_EQ(manifest->settings.logoSize, 0.5);
  EXPECT_EQ(manifest->settings.presenterName, test::sampleManifest().settings.presenterName);
  QByteArray topLevel = bytes;
  // The newline and exactly two spaces pick the manifest's own fps; a key of that name inside the
  // settings would be indented further and stays as it is.
  topLevel.replace("\n  \"fps\": 30,", "\n  \"fps\": 1e400,");
  ASSERT_NE(topLevel, bytes);
  EXPECT_FALSE(TakeManifest::decode(topLevel).has_value());
}

TEST(TakeFiles, WrittenFilesReadBackThroughTheFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_FALSE(readTakeManifest(dir.path()));
  EXPECT_FALSE(readTakeEvents(dir.path()));
  EXPECT_FALSE(writeTakeEvents(dir.path(), test::sampleEvents()));
  EXPECT_FALSE(writeTakeManifest(dir.path(), test::sampleManifest()));
  EXPECT_EQ(readTakeEvents(dir.path()), test::sampleEvents());
  EXPECT_EQ(readTakeManifest(dir.path()), test::sampleManifest());
  // A take folder that doesn't exist gets an error, not a silent success.
  EXPECT_TRUE(writeTakeManifest(dir.filePath(QStringLiteral("missing")), test::sampleManifest()));
}

// ---- the writer's form ------------------------------------------------------------

TEST(TakeFiles, EveryEventKeyIsWrittenInSortedOrder) {
  TakeEventExtras extras;
  extras.text = QStringLiteral("A");
  extras.points = StrokePoints{{0, 0}, {1, 1}};
  extras.params = LayoutParams();
  extras.on = true;
  extras.right = true;
  // Empty lists, not absent ones: both keys must still be written, since an event with an empty
  // list differs from one that has none.
  extras.overlays = std::vector<StageOverlay>{};
  extras.globalOverlays = std::vector<StageOverlay>{};
  extras.screenLook = ScreenLook();
  extras.fade = 2;
  extras.laser = true;
  extras.color = 0x123456;
  const TakeEvent e(1, TakeEvent::Kind::stroke, StageScene::away, 0.1, 0.2, 1.5, extras);
  // The extras land field by field.
  TakeEvent manual(1, TakeEvent::Kind::stroke);
  manual.scene = StageScene::away;
  manual.x = 0.1;
  manual.y = 0.2;
  manual.zoom = 1.5;
  manual.text = extras.text;
  manual.points = extras.points;
  manual.params = extras.params;
  manual.on = true;
  manual.right = true;
  manual.overlays = extras.overlays;
  manual.globalOverlays = extras.globalOverlays;
  manual.screenLook = extras.screenLook;
  manual.fade = 2;
  manual.laser = true;
  manual.color = 0x123456;
  EXPECT_EQ(e, manual);
  const auto file = parseJson(encodeTakeEvents({e}).toStdString());
  ASSERT_TRUE(file.is_array());
  // The format's seventeen keys, written out rather than taken from the code.
  const std::vector<std::string> expected = {"color",  "fade",   "globalOverlays", "kind",       "laser", "on",
                                             "overlays", "params", "points",       "right",      "scene", "screenLook",
                                             "t",      "text",   "x",              "y",          "zoom"};
  // The order is by character code, so screenLook follows scene (r after e) and t comes before
  // text.
  EXPECT_EQ(keysOf(file[0]), expected);
  EXPECT_EQ(decodeTakeEvents(encodeTakeEvents({e})), std::vector<TakeEvent>{e});
}

TEST(TakeFiles, StartEventHoldsOnlySceneAndParams) {
  const auto file = parseJson(encodeTakeEvents({test::sampleEvents().front()}).toStdString());
  EXPECT_EQ(keysOf(file[0]), (std::vector<std::string>{"kind", "params", "scene", "t"}));
  EXPECT_EQ(file[0]["t"], 0.0);
  EXPECT_EQ(file[0]["kind"], "scene");
}

// Compares the keys in the file with the value given: right and laser are written when true, fade
// when it is finite and above zero. As a result, false and absent give the same keys.
TEST(TakeFiles, RightLaserAndFadeAreWrittenOnlyWhereTheyMeanSomething) {
  using K = TakeEvent::Kind;
  struct Row {
    const char* what;
    TakeEvent event;
    std::vector<std::string> keys;  // besides "kind" and "t", sorted
  };
  auto click = [](std::optional<bool> right) {
    TakeEvent e(1, K::click);
    e.x = 0.5;
    e.y = 0.5;
    e.right = right;
    return e;
  };
  // Fade and laser vary while points and colour are the same in each stroke, so a difference in
  // keys comes from those two.
  auto stroke = [](std::optional<double> fade, std::optional<bool> laser) {
    TakeEvent e(2, K::stroke);
    e.points = StrokePoints{{0.1, 0.1}, {0.2, 0.2}};
    e.color = 0xFF0000;
    e.fade = fade;
    e.laser = laser;
    return e;
  };
  const std::vector<Row> rows = {
      {"left click", click(std::nullopt), {"x", "y"}},
      {"click with right false", click(false), {"x", "y"}},
      {"right click", click(true), {"right", "x", "y"}},
      {"drawn stroke that stays", stroke(std::nullopt, std::nullopt), {"color", "points"}},
      {"drawn stroke with fade 0", stroke(0.0, std::nullopt), {"color", "points"}},
      {"drawn stroke with negative fade", stroke(-1.0, false), {"color", "points"}},
      {"drawn stroke with NaN fade", stroke(kNaN, std::nullopt), {"color", "points"}},
      {"drawn stroke with infinite fade", stroke(kInf, std::nullopt), {"color", "points"}},
      {"fading drawn stroke", stroke(3.0, false), {"color", "fade", "points"}},
      {"laser stroke", stroke(1.5, true), {"color", "fade", "laser", "points"}},
      {"drawing mode ended", TakeEvent(3, K::stroke), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const auto file = parseJson(encodeTakeEvents({row.event}).toStdString());
    std::vector<std::string> keys = row.keys;
    // Rows leave out the two keys that the events share, and the sort puts them in place: right,
    // x, y becomes kind, right, t, x, y.
    keys.insert(keys.end(), {"kind", "t"});
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keysOf(file[0]), keys);
    // The const document can't be indexed by a key it lacks, so a value is looked at where its key
    // is there.
    if (file[0].contains("right")) {
      EXPECT_EQ(file[0]["right"], true);
    }
    if (file[0].contains("laser")) {
      EXPECT_EQ(file[0]["laser"], true);
    }
    if (file[0].contains("fade")) {
      EXPECT_GT(file[0]["fade"].get<double>(), 0);
    }
  }
}

// The writer replaces or drops what it can't express instead of refusing the file: a time becomes
// 0, an optional field is left out, and a stroke loses its broken points.
TEST(TakeFiles, NumbersThatArentFiniteNeverCostTheFile) {
  using K = TakeEvent::Kind;
  TakeEvent badTime(kNaN, K::cursor);
  badTime.x = 0.5;
  badTime.y = 0.5;
  TakeEvent infiniteTime(-kInf, K::pause);
  TakeEvent badPosition(1, K::zoom);
  badPosition.x = kNaN;
  badPosition.y = kInf;
  badPosition.zoom = -kInf;
  TakeEvent badPoint(2, K::stroke);
  // A point goes as a pair even when one of its coordinates is fine: four points in, two out.
  badPoint.points = StrokePoints{{0.1, 0.1}, {kNaN, 0.2}, {0.3, kInf}, {0.4, 0.4}};
  badPoint.color = 1;
  TakeEvent badParams(3, K::layout);
  badParams.params = LayoutParams();
  badParams.params->cameraSize = kNaN;
  badParams.params->paddingY = kInf;

  const QByteArray bytes = encodeTakeEvents({badTime, infiniteTime, badPosition, badPoint, badParams});
  EXPECT_FALSE(bytes.contains("null")) << bytes.toStdString();
  const auto file = parseJson(bytes.toStdString());
  ASSERT_EQ(file.size(), 5u);
  EXPECT_EQ(file[0]["t"], 0.0);
  EXPECT_EQ(file[0]["x"], 0.5);
  EXPECT_EQ(file[1]["t"], 0.0);
  // Position and zoom are optionals, so all three vanish and the event stays with its kind and
  // time.
  EXPECT_EQ(keysOf(file[2]), (std::vector<std::string>{"kind", "t"}));
  EXPECT_EQ(file[3]["points"], parseJson("[[0.1, 0.1], [0.4, 0.4]]"));
  // cameraSize isn't optional, so some number has to stand in for it; which one is left open here.
  EXPECT_TRUE(file[4]["params"]["cameraSize"].is_number());
  EXPECT_FALSE(file[4]["params"].contains("paddingY"));  // an optional: left out
  // And the file reads back.
  const auto events = decodeTakeEvents(bytes);
  ASSERT_TRUE(events.has_value());
  // Five events in, five out: a number that can't be written doesn't remove the event that holds
  // it.
  EXPECT_EQ(events->size(), 5u);

  TakeManifest m = test::sampleManifest();
  // Three kinds of place for a bad number: a required value, an optional one and an embedded
  // setting. The height next to the bad width must survive.
  m.duration = kNaN;
  m.screenPointWidth = kInf;
  m.settings.cameraZoom = kNaN;
  const QByteArray manifestBytes = m.encode();
  EXPECT_FALSE(manifestBytes.contains("null")) << manifestBytes.toStdString();
  const auto manifest = parseJson(manifestBytes.toStdString());
  EXPECT_EQ(manifest["duration"], 0.0);
  EXPECT_FALSE(manifest.contains("screenPointWidth"));
  EXPECT_EQ(manifest["screenPointHeight"], 982.0);
  const auto read = TakeManifest::decode(manifestBytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->duration, 0);
  EXPECT_FALSE(read->screenPointWidth.has_value());
}

// The stream servers are this machine's and an older value may hold a key pasted
// onto an address: the manifest writes them empty, under the same keys, and
// keeps every other setting.
TEST(TakeFiles, TheManifestWritesTheStreamServersEmpty) {
  TakeManifest m = test::sampleManifest();
  m.settings.streamPlatform = StreamPlatform::custom;
  m.settings.streamURL = QStringLiteral("rtmp://old.example/live/url-Secret");
  m.settings.streamServers = {{QStringLiteral("tiktok"), QStringLiteral("rtmp://tt.example/third/tt-Secret")},
                              {QStringLiteral("custom"), QStringLiteral("rtmp://c.example/live")}};
  const QByteArray bytes = m.encode();
  // Searches the raw bytes, so a server address would be found under whatever key it was written.
  for (const char* text : {"url-Secret", "tt-Secret", "rtmp://"}) EXPECT_FALSE(bytes.contains(text)) << text;
  const auto file = parseJson(bytes.toStdString());
  EXPECT_EQ(file["settings"]["streamServers"], parseJson("{}"));
  EXPECT_EQ(file["settings"]["streamURL"], "");
  EXPECT_EQ(file["settings"]["streamPlatform"], "custom");
  const auto read = TakeManifest::decode(bytes);
  ASSERT_TRUE(read.has_value());
  TakeManifest expected = m;
  // What comes back is the manifest with withoutStreamServers applied to its settings. Comparing
  // whole records shows that no other field changed on the way.
  expected.settings = m.settings.withoutStreamServers();
  EXPECT_EQ(*read, expected);
  // Encoding leaves the value itself as it was.
  EXPECT_EQ(m.settings.streamServers.size(), 2u);
}

TEST(TakeFiles, NoNullIsEverWrittenForAbsentValues) {
  TakeManifest m = test::minimalManifest();
  const QByteArray manifest = m.encode();
  EXPECT_FALSE(manifest.contains("null"));
  for (const char* key : {"screenPointWidth", "screenPointHeight", "cursorDrawnByApp"})
    EXPECT_FALSE(manifest.contains(key)) << key;
  std::vector<TakeEvent> events;
  // Values 0 to 9 run through the ten kinds. With no other field set, an event comes down to kind
  // and t, hence two keys each.
  for (int k = 0; k < 10; ++k) events.emplace_back(k, static_cast<TakeEvent::Kind>(k));
  const QByteArray log = encodeTakeEvents(events);
  EXPECT_FALSE(log.contains("null"));
  for (const auto& e : parseJson(log.toStdString())) EXPECT_EQ(e.size(), 2u) << e.dump();
}

TEST(TakeFiles, DatesAreWholeSecondsInUtc) {
  struct Row {
    QDateTime date;
    const char* text;
  };
  // Milliseconds are cut, not rounded: 09:30:00.999 stays at second 00. Other offsets move to UTC,
  // so 10:30 at 3600 seconds east is 09:30. A null date becomes the epoch, and years outside 1 to
  // 9999 are pulled to the nearest end of that range, which keeps the year at four digits.
  const std::vector<Row> rows = {
      {QDateTime(QDate(2024, 3, 1), QTime(9, 30, 0, 999), Qt::UTC), "2024-03-01T09:30:00Z"},
      {QDateTime(QDate(2024, 3, 1), QTime(10, 30, 0), Qt::OffsetFromUTC, 3600), "2024-03-01T09:30:00Z"},
      {QDateTime(), "1970-01-01T00:00:00Z"},
      {QDateTime(QDate(-40, 1, 1), QTime(0, 0), Qt::UTC), "0001-01-01T00:00:00Z"},
      {QDateTime(QDate(12000, 1, 1), QTime(0, 0), Qt::UTC), "9999-12-31T23:59:59Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    TakeManifest m = test::minimalManifest();
    m.createdAt = row.date;
    const auto file = parseJson(m.encode().toStdString());
    EXPECT_EQ(file["createdAt"], row.text);
    // Whatever the writer writes, its reader reads.
    EXPECT_TRUE(TakeManifest::decode(m.encode()).has_value());
  }
}

// ---- strict readers -------------------------------------------------------------------

TEST(TakeFiles, OneBadEventFailsTheWholeLog) {
  // Some rows put the fault beside an event that is well formed: the reader gives up the whole log
  // rather than return the good part. For the colour, 4294967295 (2^32 - 1) is the largest value
  // that fits 32 bits, so the row with one more must fail.
  const std::vector<std::pair<const char*, std::string>> rows = {
      {"kind outside the ten", R"([{"t": 0, "kind": "scene"}, {"t": 1, "kind": "wave"}])"},
      {"kind in other case", R"([{"t": 1, "kind": "Click"}])"},
      {"no kind", R"([{"t": 1}])"},
      {"kind is a number", R"([{"t": 1, "kind": 3}])"},
      {"no t", R"([{"kind": "pause"}])"},
      {"t is null", R"([{"t": null, "kind": "pause"}])"},
      {"t is text", R"([{"t": "1", "kind": "pause"}])"},
      {"x is text", R"([{"t": 1, "kind": "click", "x": "0.5", "y": 0.5}])"},
      {"right is a number", R"([{"t": 1, "kind": "click", "right": 1}])"},
      {"laser is text", R"([{"t": 1, "kind": "stroke", "laser": "true"}])"},
      {"a point holds text", R"([{"t": 1, "kind": "stroke", "points": [[0.1, "a"]]}])"},
      {"points is flat", R"([{"t": 1, "kind": "stroke", "points": [0.1, 0.2]}])"},
      {"colour below zero", R"([{"t": 1, "kind": "stroke", "color": -1}])"},
      {"colour past 32 bits", R"([{"t": 1, "kind": "stroke", "color": 4294967296}])"},
      {"colour with a fraction", R"([{"t": 1, "kind": "stroke", "color": 1.5}])"},
      {"scene outside the five", R"([{"t": 0, "kind": "scene", "scene": "diagonal"}])"},
      {"params is a list", R"([{"t": 0, "kind": "layout", "params": []}])"},
      {"overlays is an object", R"([{"t": 0, "kind": "layout", "overlays": {}}])"},
      {"an overlay is a number", R"([{"t": 0, "kind": "layout", "overlays": [1]}])"},
      {"screenLook is text", R"([{"t": 0, "kind": "layout", "screenLook": "flat"}])"},
      {"text is a number", R"([{"t": 1, "kind": "keystroke", "text": 5}])"},
      {"an element is no object", R"([{"t": 0, "kind": "scene"}, 7])"},
      {"the log is an object", R"({"t": 0, "kind": "scene"})"},
      {"not JSON", R"([{"t": 0, "kind": "scene"})"},
      {"empty file", ""},
  };
  for (const auto& [what, json] : rows) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(decodeTakeEvents(text(json)).has_value());
  }
}

TEST(TakeFiles, EventReaderIgnoresUnknownKeysAndReadsNullAsAbsent) {
  const auto events = decodeTakeEvents(text(
      R"([{"t": 3, "kind": "click", "x": 0.5, "y": 1, "button": "middle", "right": null, "zoom": null},
          {"t": 4.5, "kind": "keystroke", "text": "⌘K", "extra": {"deep": [1, 2]}}])"));
  ASSERT_TRUE(events.has_value());
  ASSERT_EQ(events->size(), 2u);
  // What the first event should be: button is unknown and ignored, right and zoom are null and so
  // unset, and the integer 1 reads as a double.
  TakeEvent click(3, TakeEvent::Kind::click);
  click.x = 0.5;
  click.y = 1;
  EXPECT_EQ((*events)[0], click);
  EXPECT_FALSE((*events)[0].right.has_value());
  EXPECT_EQ((*events)[1].text, QString::fromUtf8("⌘K"));
  // An empty list is a valid log without events, unlike an empty file, which fails.
  EXPECT_EQ(decodeTakeEvents(text("[]")), std::vector<TakeEvent>{});
}

// A log is read event by event without building its document: what it reads
// is what the document decodes to, and where the document decodes to nothing
// it reads nothing (the document then says why).
TEST(TakeFiles, TheEventByEventReaderReadsWhatTheDocumentHolds) {
  // The reference answer: parse the whole text, then convert. The reader under test must match it,
  // refusals included.
  const auto throughDocument = [](const std::string& json) -> std::optional<std::vector<TakeEvent>> {
    const auto document = takejson::parse(text(json));
    return document ? takeEventsFromJson(*document) : std::nullopt;
  };
  // Valid and broken logs are mixed without an expected result, since the document's answer
  // decides. Add new ones at the end: the third entry, with its repeated x, is looked up below as
  // logs[2].
  const std::vector<std::string> logs{
      encodeTakeEvents(test::sampleEvents()).toStdString(),
      fixtureBytes(QStringLiteral("events.json")).toStdString(),
      R"([{"t": 1, "kind": "click", "x": 0.2, "x": 0.7, "y": 0.1}, {"kind": "cursor", "t": 2, "x": null, "y": 3}])",
      R"([{"t": 1, "kind": "stroke", "points": [[0.1, 0.2], [0.3, 0.4]], "extra": {"a": [{}, []]}}, {"t": 2, "kind": "pause"}])",
      R"([{"t": 0, "kind": "scene", "scene": "screenOnly"}, {"t": 1e400, "kind": "click"}])",
      R"([{"t": 0, "kind": "scene"}, [{"t": 1, "kind": "click"}]])",
      R"([{"t": 0, "kind": "scene"}, "click"])",
      R"([{"t": 0, "kind": "scene"}] [])",
      R"([{"t": 0, "kind": "scene", "x": 1e9}])",
      R"([{"t": 0, "kind": "scene", "zoom": "deep"}])",
      R"({"t": 0, "kind": "scene"})",
      R"(7)",
      R"([])",
      R"([{"t": 0, "kind": "scene"})",
      // Strings as the writer escapes them, and as it never does.
      R"([{"t": 1, "kind": "keystroke", "text": "\"\\\/\b\f\n\r\t"}])",
      R"([{"t": 1, "kind": "keystroke", "text": "\x"}])",
      "[{\"t\": 1, \"kind\": \"keystroke\", \"text\": \"\xe2\x8c\x98\xf0\x9f\x98\x80\xc3\xa9\"}]",
      "[{\"t\": 1, \"kind\": \"keystroke\", \"text\": \"\xe2\x8c\"}]",
      "[{\"t\": 1, \"kind\": \"keystroke\", \"text\": \"\xc0\xaf\"}]",
      "[{\"t\": 1, \"kind\": \"keystroke\", \"text\": \"\xed\xa0\x80\"}]",
      "[{\"t\": 1, \"kind\": \"keystroke\", \"text\": \"a\tb\"}]",
      // Numbers of every form, at the edges of what they fit.
      R"([{"t": 0, "kind": "stroke", "color": 4294967295, "x": -0, "y": 1E2, "zoom": 2.5e-1, "fade": 0.000001}])",
      R"([{"t": 1e-400, "kind": "click"}, {"t": -0.0, "kind": "click", "x": 18446744073709551616}])",
      R"([{"t": 9223372036854775807, "kind": "click", "x": -9223372036854775809}])",
      R"([{"t": 01, "kind": "click"}])",
      R"([{"t": 1., "kind": "click"}])",
      R"([{"t": -, "kind": "click"}])",
      R"([{"t": 1e, "kind": "click"}])",
      R"([{"t": +1, "kind": "click"}])",
      R"([{"t": 1, "kind": "click", "on": true, "right": false, "laser": null}])",
      R"([{"t": 1, "kind": "click", "on": tru}])",
      " \n\t[ {\"t\" : 1 , \"kind\" : \"click\" } ] \r\n",
      R"([{"t": 1, "kind": "click",}])",
      R"([{"t": 1, "kind": "click"},])",
      R"([{"t": 1 "kind": "click"}])",
  };
  for (const std::string& log : logs) {
    SCOPED_TRACE(log.substr(0, 120));
    const auto expected = throughDocument(log);
    EXPECT_EQ(readTakeEventList(log), expected);
    // decodeTakeEvents has to agree as well, so a caller can't tell from the result which way a
    // log was read.
    EXPECT_EQ(decodeTakeEvents(text(log)), expected);
  }
  // An escaped code point is the full parser's to read.
  const std::string escaped = R"([{"t": 1, "kind": "keystroke", "text": "\u2318\ud83d\ude00"}])";
  // The event-by-event reader refuses an escape of this form, though the text is valid, and
  // decodeTakeEvents still reads it. So an empty result from readTakeEventList alone doesn't mean
  // that a log is damaged.
  EXPECT_FALSE(readTakeEventList(escaped).has_value());
  const auto unescaped = decodeTakeEvents(text(escaped));
  ASSERT_TRUE(unescaped && unescaped->size() == 1);
  // The pair d83d de00 is one character: 0x10000 + (0x3d << 10) + 0x200 = 0x1f600, which UTF-8
  // writes as f0 9f 98 80. The three bytes before it are 2318.
  EXPECT_EQ(unescaped->front().text, QString::fromUtf8("\xe2\x8c\x98\xf0\x9f\x98\x80"));
  EXPECT_EQ(readTakeEventList(encodeTakeEvents(test::sampleEvents()).toStdString()), test::sampleEvents());
  const auto repeated = readTakeEventList(logs[2]);
  ASSERT_TRUE(repeated && repeated->size() == 2);
  EXPECT_EQ((*repeated)[0].x, 0.7) << "a repeated key keeps its last value";
  EXPECT_FALSE((*repeated)[1].x.has_value());
}

TEST(TakeFiles, ManifestWithoutARequiredKeyFails) {
  const auto full = parseJson(fixtureBytes(QStringLiteral("take.json")).toStdString());
  for (const char* key :
       {"version", "createdAt", "duration", "outputWidth", "outputHeight", "fps", "files", "settings"}) {
    SCOPED_TRACE(key);
    auto missing = full;
    // Absent and null are tried apart, and both must fail: for a required key null isn't a value,
    // whereas an optional key may be null.
    missing.erase(key);
    EXPECT_FALSE(TakeManifest::decode(text(missing.dump())).has_value());
    auto null = full;
    null[key] = nullptr;
    EXPECT_FALSE(TakeManifest::decode(text(null.dump())).has_value());
  }
  // The control: the same parse and dump without a change still decodes, so the failures above
  // come from the key that was touched.
  EXPECT_TRUE(TakeManifest::decode(text(full.dump())).has_value());
}

TEST(TakeFiles, ManifestWithAMistypedValueFails) {
  const auto full = parseJson(fixtureBytes(QStringLiteral("take.json")).toStdString());
  // nlohmann's own conversions would turn 1.5 or true into the integer 1, so these rows need a
  // reader that checks the type first. The date rows hold it to one form, with a capital T, whole
  // seconds and a Z or an offset with a colon, and to dates that exist, which 30 February and hour
  // 24 don't.
  const std::vector<std::pair<const char*, nlohmann::ordered_json>> rows = {
      {"version", "1"},
      {"version", 1.5},
      {"version", true},
      {"duration", "16.5"},
      {"outputWidth", 1920.5},
      {"fps", "30"},
      {"files", nlohmann::ordered_json::array({"program.mov"})},
      {"files", {{"program", 1}}},
      {"settings", nlohmann::ordered_json::array()},
      {"settings", "{}"},
      {"screenPointWidth", "1512"},
      {"screenPointHeight", false},
      {"cursorDrawnByApp", 1},
      {"createdAt", 1709285400},
      {"createdAt", "2024-03-01T09:30:00.000Z"},
      {"createdAt", "2024-03-01 09:30:00Z"},
      {"createdAt", "2024-03-01T09:30Z"},
      {"createdAt", "2024-03-01T09:30:00"},
      {"createdAt", "2024-02-30T09:30:00Z"},
      {"createdAt", "2024-03-01T24:00:00Z"},
      {"createdAt", "2024-03-01t09:30:00z"},
      {"createdAt", "2024-03-01T09:30:00+0100"},
      {"createdAt", "+2024-03-01T09:30:00Z"},
      {"createdAt", ""},
  };
  for (const auto& [key, value] : rows) {
    SCOPED_TRACE(std::string(key) + " = " + value.dump());
    auto bad = full;
    bad[key] = value;
    EXPECT_FALSE(TakeManifest::decode(text(bad.dump())).has_value());
  }
}

TEST(TakeFiles, ManifestOptionalKeysAbsentStayAbsent) {
  auto file = parseJson(fixtureBytes(QStringLiteral("take.json")).toStdString());
  file.erase("screenPointWidth");
  // Null here and the missing keys beside it must read the same, as unset.
  file["screenPointHeight"] = nullptr;
  file.erase("cursorDrawnByApp");
  // A key the reader doesn't know is let through, but it isn't carried over: the encoded copy
  // below no longer has it.
  file["comingLater"] = {{"nested", {1, 2, 3}}};
  file["settings"] = nlohmann::ordered_json::object();  // every setting takes its default
  const auto m = TakeManifest::decode(text(file.dump()));
  ASSERT_TRUE(m.has_value());
  EXPECT_FALSE(m->screenPointWidth.has_value());
  EXPECT_FALSE(m->screenPointHeight.has_value());
  EXPECT_FALSE(m->cursorDrawnByApp.has_value());
  EXPECT_EQ(m->settings.fps, StudioSettings().fps);
  const QByteArray again = m->encode();
  for (const char* key : {"screenPointWidth", "screenPointHeight", "cursorDrawnByApp", "comingLater", "null"})
    EXPECT_FALSE(again.contains(key)) << key;
}

TEST(TakeFiles, ManifestReadsDatesWithAnOffset) {
  auto file = parseJson(fixtureBytes(QStringLiteral("take.json")).toStdString());
  // One hour ahead of UTC, so 10:30 here is 09:30 there. QDateTime compares instants, so the check
  // holds whatever offset the read value carries.
  file["createdAt"] = "2024-03-01T10:30:00+01:00";
  const auto m = TakeManifest::decode(text(file.dump()));
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->createdAt, QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC));
  file["createdAt"] = "2024-02-29T23:59:59Z";
  EXPECT_TRUE(TakeManifest::decode(text(file.dump())).has_value());
}

TEST(TakeFiles, FilesObjectNamesWhatTheRecorderWrote) {
  // Screen and camera files depend on the flags; events and program appear in all four
  // combinations.
  struct Row {
    bool screen, camera;
    std::vector<QString> roles;
  };
  const std::vector<Row> rows = {
      {false, false, {"events", "program"}},
      {true, false, {"events", "program", "screen"}},
      {false, true, {"camera", "events", "program"}},
      {true, true, {"camera", "events", "program", "screen"}},
  };
  for (const auto& row : rows) {
    const auto files = takeFiles(row.screen, row.camera);
    std::vector<QString> roles;
    for (const auto& [role, name] : files) {
      roles.push_back(role);
      // The log is JSON and the rest are movies named after their role, so program becomes
      // program.mov.
      EXPECT_EQ(name, role == QLatin1String("events") ? QStringLiteral("events.json") : role + QStringLiteral(".mov"));
    }
    // The vector keeps the order met while iterating, so this also checks that roles come sorted
    // by name.
    EXPECT_EQ(roles, row.roles);
  }
}

// ---- atomic writes ---------------------------------------------------------------------

// A second hard link keeps the old file's inode: a write in place would change
// what it shows, a write through a temporary file and a rename can't.
TEST(TakeFiles, WritesReplaceTheFileInsteadOfWritingIntoIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Row {
    QString file;
    std::function<std::optional<AppError>()> write;
  };
  const std::vector<Row> rows = {
      {kTakeManifestFile, [&] { return writeTakeManifest(dir.path(), test::sampleManifest()); }},
      {kTakeEventsFile, [&] { return writeTakeEvents(dir.path(), test::sampleEvents()); }},
  };
  // Both rows use one folder and the links stay, so files add up: two after the first row, four
  // after the second. The count at the end gets the row's index from its address, which is why the
  // loop must take rows by reference.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file.toStdString());
    const QString path = dir.filePath(row.file);
    const QString keep = dir.filePath(row.file + QStringLiteral(".old"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(keep).constData()), 0);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);

    EXPECT_FALSE(row.write());

    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    // The kept link holds on to the old inode, so its number can't be reused and a different one
    // means a different file.
    EXPECT_NE(before.st_ino, after.st_ino);
    QFile kept(keep);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old contents"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2 * (&row - rows.data() + 1));
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Every take file goes through one reader: a number no take holds, a file cut
// short, a wrong type or a FIFO each come back as the user's sentence, at once.
TEST(TakeFileReader, EachDamageComesBackAsWhatIsWrong) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  ASSERT_FALSE(writeTakeManifest(folder, test::sampleManifest()));
  ASSERT_FALSE(writeTakeEvents(folder, test::sampleEvents()));
  ASSERT_FALSE(writeTakeEdit(folder, EditDocument::makeDefault(test::sampleManifest(), test::sampleEvents())));
  const auto bytes = [&](const QString& file) {
    QFile f(folder + u'/' + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // Untouched bytes of the three files, taken before any damage. Rows derive their damage from
  // these and the loop puts them back afterwards, so no row sees the damage of the one before.
  const std::map<QString, QByteArray> good{{kTakeManifestFile, bytes(kTakeManifestFile)},
                                           {kTakeEventsFile, bytes(kTakeEventsFile)},
                                           {kTakeEditFile, bytes(kTakeEditFile)}};
  // Picks the loader by file name; a name that is neither the manifest nor the log goes to the
  // edit's loader.
  const auto problemOf = [&](const QString& file) -> std::optional<QString> {
    if (file == kTakeManifestFile) return loadTakeManifest(folder).problem;
    if (file == kTakeEventsFile) return loadTakeEvents(folder).problem;
    return loadTakeEdit(folder).problem;
  };
  // Changes one value and leaves the rest. The place is a JSON pointer: /0/t is the t of the first
  // event, which the message calls [0].t, and /scenes/0/start becomes scenes[0].start.
  const auto edited = [&](const QString& file, const char* pointer, const nlohmann::json& value) {
    nlohmann::json j = nlohmann::json::parse(good.at(file).toStdString());
    j[nlohmann::json::json_pointer(pointer)] = value;
    return QByteArray::fromStdString(j.dump(2));
  };
  struct Row {
    QString file;
    std::function<QByteArray()> damaged;  // null: a FIFO
    QString problem;
  };
  // Four sentences for four kinds of damage: a path that isn't a regular file, text that doesn't
  // parse, a value of the wrong type, and a number of the right type but out of range. 1e308 still
  // fits a double, so it takes a range check to refuse it. The wording is compared in full, so a
  // changed message has to be changed here too.
  const std::vector<Row> rows{
      {kTakeManifestFile, [&] { return edited(kTakeManifestFile, "/duration", 1e9); },
       "“take.json” holds a number no take can have at “duration”."},
      {kTakeManifestFile, [&] { return edited(kTakeManifestFile, "/duration", -0.5); },
       "“take.json” holds a number no take can have at “duration”."},
      {kTakeManifestFile, [&] { return edited(kTakeManifestFile, "/outputWidth", -1); },
       "“take.json” holds a number no take can have at “outputWidth”."},
      {kTakeManifestFile, [&] { return good.at(kTakeManifestFile).left(40); }, "“take.json” is cut short or isn't JSON."},
      {kTakeManifestFile, [&] { return edited(kTakeManifestFile, "/fps", "thirty"); },
       "“take.json” holds a value of the wrong kind."},
      {kTakeManifestFile, nullptr, "“take.json” isn't a regular file."},
      {kTakeEventsFile, [&] { return edited(kTakeEventsFile, "/0/t", 1e308); },
       "“events.json” holds a number no take can have at “[0].t”."},
      {kTakeEventsFile, [&] { return edited(kTakeEventsFile, "/1/x", -1e9); },
       "“events.json” holds a number no take can have at “[1].x”."},
      {kTakeEventsFile, [&] { return good.at(kTakeEventsFile).left(good.at(kTakeEventsFile).size() / 2); },
       "“events.json” is cut short or isn't JSON."},
      {kTakeEventsFile, nullptr, "“events.json” isn't a regular file."},
      {kTakeEditFile, [&] { return edited(kTakeEditFile, "/duration", 1e308); },
       "“edit.json” holds a number no take can have at “duration”."},
      {kTakeEditFile, [&] { return edited(kTakeEditFile, "/scenes/0/start", 1e9); },
       "“edit.json” holds a number no take can have at “scenes[0].start”."},
      {kTakeEditFile, [&] { return edited(kTakeEditFile, "/micVolume", 1e9); },
       "“edit.json” holds a number no take can have at “micVolume”."},
      {kTakeEditFile, [&] { return edited(kTakeEditFile, "/duration", "long"); },
       "“edit.json” holds a value of the wrong kind."},
      {kTakeEditFile, nullptr, "“edit.json” isn't a regular file."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.problem.toStdString());
    const QString path = folder + u'/' + row.file;
    // mkfifo fails with EEXIST while the path exists, so the good file has to go first.
    QFile::remove(path);
    if (row.damaged) {
      // The end of this inner scope closes the file, and so flushes it, before the reader starts.
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(row.damaged());
    } else {
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    // The reader runs on another thread so that this one can put a limit on the wait. Opening a
    // FIFO the ordinary way would block until a writer comes, and none does; the answer has to be
    // ready within 20 seconds.
    auto read = std::async(std::launch::async, [&] { return problemOf(row.file); });
    ASSERT_EQ(read.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the reader waited";
    EXPECT_EQ(read.get(), std::optional<QString>(row.problem));
    // Puts the good bytes back, removing the FIFO first: opening it for writing would wait for a
    // reader instead of making a file.
    QFile::remove(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(good.at(row.file));
  }
  // After the last row the three files are whole again, so they load; this shows too that the
  // problems came from the damage alone.
  EXPECT_TRUE(loadTakeManifest(folder).value && loadTakeEvents(folder).value && loadTakeEdit(folder).value);
  QFile::remove(folder + u'/' + kTakeEditFile);
  // An absent edit is a state of its own, missing and without a problem, so callers can tell it
  // from a damaged one.
  EXPECT_TRUE(loadTakeEdit(folder).missing);
  EXPECT_EQ(loadTakeEdit(folder).problem, std::nullopt);
}

}  // namespace
}  // namespace qv
