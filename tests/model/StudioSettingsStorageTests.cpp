/*
 * Runs StudioSettings through its two ways out of memory: the entry in UserDefaults, written by
 * save and read by load, and the preset bytes made by presetData and read by applyPreset.
 * RandomSettings builds seeded sample settings, and machineSettings fixes the values tied to one
 * machine on top of such a sample. The storage tests share a fixture that points the process-wide
 * UserDefaults at a temporary folder, so they can plant raw bytes under the key and inspect what
 * load and save leave there. The preset tests work on bytes in memory and call neither load nor
 * save. Expected values are mostly built as whole StudioSettings objects and compared with ==, so
 * a stray change in another field shows up too.
 */
#include "model/StudioSettings.h"

#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace qv {
namespace {

// The tests write and read this entry directly, past StudioSettings, so it has to match the key
// that load and save use. With a different key, planted bytes would never reach load.
const QString kKey = QStringLiteral("studioSettings.v1");

// Settings with most fields drawn from a seeded generator: finite numbers,
// every enumeration case, optionals present or absent, texts with non-ASCII
// characters, scenes with sources and looks, overlays, maps.
class RandomSettings {
 public:
  // The seed alone decides the result: two generators with the same seed give equal settings, ids
  // included, within one build. The standard distributions may yield other values on another
  // standard library, so no test should rely on what a certain seed produces.
  explicit RandomSettings(unsigned seed) : rng_(seed) {}

  // Every value comes from the one generator, so the order of the statements is part of the
  // result. Adding, removing or moving a draw changes the fields drawn after it for every seed. A
  // new field in StudioSettings needs a line here, or the round trip only ever sees its default.
  StudioSettings make() {
    StudioSettings s;
    s.aspect = pick<StageAspect>();
    s.customAspectWidth = real(0.1, 40);
    s.customAspectHeight = real(0.1, 40);
    s.quality = integer(240, 4320);
    s.fps = integer(1, 120);
    s.backdrop = pick<Backdrop>();
    s.backdropImagePath = maybe(text());
    s.backdropColorHex = maybe(colour());
    s.backdropGradient = maybe(gradient());
    s.customGradients = list([this] { return gradient(); }, 3);
    s.backdropBlur = real(0, 1);
    s.recentBackdropImages = list([this] { return text(); }, 4);
    s.padding = real(0, 0.3);
    s.paddingY = maybe(real(0, 0.3));
    s.screenCornerRadius = real(0, 0.1);
    s.screenShadow = coin();
    s.transitionDuration = real(0, 3);
    s.deviceFrame = coin();
    s.screenCropLeft = real(0, 0.5);
    s.screenCropRight = real(0, 0.5);
    s.screenCropTop = real(0, 0.5);
    s.screenCropBottom = real(0, 0.5);
    s.screenBorderWidth = real(0, 0.02);
    s.screenBorderHex = colour();
    s.screenBrightness = real(-1, 1);
    s.screenContrast = real(0, 2);
    s.screenSaturation = real(0, 2);
    s.screenZoom = real(0.5, 5);
    s.screenOffsetX = real(-1, 1);
    s.screenOffsetY = real(-1, 1);
    s.setLayoutParams(params());
    s.mirrorCamera = coin();
    s.removeBackground = coin();
    s.blurBackground = coin();
    s.backgroundBlurAmount = real(0, 1);
    s.cutoutQuality = pick<CutoutQuality>();
    s.cutoutTightness = real(0, 1);
    s.chromaKey = coin();
    s.chromaKeyHex = colour();
    s.chromaTolerance = real(0, 1);
    s.cameraZoom = real(1, 3);
    s.cameraOffsetX = real(-1, 1);
    s.cameraWarmth = real(-1, 1);
    s.autoZoom = coin();
    s.zoomStrength = real(1, 3);
    s.showKeystrokes = coin();
    s.clickStyle = pick<ClickStyle>();
    s.tapStyle = pick<ClickStyle>();
    s.clickColorHex = colour();
    s.zoomFeel = pick<ZoomFeel>();
    s.drawFadeAfter = real(0, 10);
    s.laserKey = pick<LaserKey>();
    s.sceneHotkeys = pick<SceneHotkeyModifier>();
    // One SceneSources is drawn and spread over the live fields. Its micMuted and systemAudio are
    // optional and are not copied; the live fields take plain coin flips below instead.
    const SceneSources live = sources();
    s.captureKind = live.captureKind;
    s.displayID = live.displayID;
    s.windowID = live.windowID;
    s.deviceScreenID = live.deviceScreenID;
    s.windowApp = live.windowApp;
    s.windowTitle = live.windowTitle;
    s.captureArea = live.area;
    s.cameraID = live.cameraID;
    s.microphoneID = live.microphoneID;
    s.micMuted = coin();
    s.captureSystemAudio = coin();
    // Texts can repeat, above all the empty one, and a repeated key overwrites its entry. The map
    // may therefore end up with fewer entries than the loop has rounds.
    for (int i = integer(0, 3); i > 0; --i) s.cameraFormatChoices[text()] = formatChoice();
    s.presenterName = text();
    s.presenterTitle = text();
    s.awayMessage = text();
    s.awaySubline = maybe(text());
    s.logoPath = maybe(text());
    s.logoCorner = pick<CameraCorner>();
    s.accentHex = colour();
    s.timer.durationSeconds = integer(TimerSettings::minDurationSeconds, TimerSettings::maxDurationSeconds);
    s.timer.mode = pick<TimerMode>();
    s.timer.position = pick<TimerPosition>();
    s.scenes = list([this] { return scene(); }, 4);
    // The active id is taken from a scene that exists, or left unset. The empty check has to come
    // first: with no scenes the range would be 0 to -1, which the integer distribution does not
    // allow.
    if (!s.scenes.empty() && coin()) s.activeSceneID = s.scenes[integer(0, int(s.scenes.size()) - 1)].id;
    s.overlays = list([this] { return overlay(); }, 3);
    s.globalOverlays = list([this] { return overlay(); }, 2);
    s.teleprompterScript = text();
    s.teleprompterSpeed = real(1, 100);
    s.streamURL = text();
    s.streamPlatform = pick<StreamPlatform>();
    for (int i = integer(0, 3); i > 0; --i) {
      // The key is the platform's raw value, built with an explicit length so that no terminating
      // zero is needed. Drawing the same platform twice keeps only the later address.
      const auto platform = rawValue(pick<StreamPlatform>());
      s.streamServers[QString::fromLatin1(platform.data(), qsizetype(platform.size()))] = text();
    }
    s.streamTitle = text();
    s.streamBitrateKbps = integer(0, 20000);
    s.virtualCameraFit = pick<VirtualCameraFit>();
    s.virtualCameraMarginX = real(0, 0.2);
    s.virtualCameraMarginY = real(0, 0.2);
    s.focusOnShortcut = text();
    s.focusOffShortcut = text();
    s.captionLocale = text();
    s.captionStyle.size = real(0.01, 0.1);
    s.captionStyle.animation = pick<CaptionStyle::Animation>();
    s.showPerformanceHUD = coin();
    return s;
  }

 private:
  // The upper bound is excluded here, while integer() below includes both of its ends.
  // Distributions are made afresh for each call, so rng_ holds the only state.
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool coin() { return integer(0, 1) == 1; }
  // Covers 0 to 0xFFFFFF, so the top byte of the 32-bit value stays zero.
  uint32_t colour() { return static_cast<uint32_t>(integer(0, 0xFFFFFF)); }

  // Relies on allCases listing at least one case. With three cases the index runs from 0 to 2.
  template <typename E> E pick() {
    const auto cases = allCases<E>();
    return cases[static_cast<std::size_t>(integer(0, int(cases.size()) - 1))];
  }
  // The argument is evaluated before the coin is tossed, so the value is drawn even when it is
  // then dropped.
  template <typename T> std::optional<T> maybe(T value) {
    if (coin()) return value;
    return std::nullopt;
  }
  // Takes a callable rather than a value so that each element is drawn anew. The length runs from
  // 0 to most inclusive: list(..., 3) gives between none and three elements.
  template <typename F> std::vector<std::invoke_result_t<F>> list(F make, int most) {
    std::vector<std::invoke_result_t<F>> out;
    for (int i = integer(0, most); i > 0; --i) out.push_back(make());
    return out;
  }

  // The quotes, backslash, line break and tab force the JSON writer to escape. Each character of
  // the alphabet is one UTF-16 unit, so picking by index can't split one; the emoji takes two
  // units and is therefore appended whole. The alphabet has no colon and no @, which
  // SaveWritesCompactJsonInFieldOrder and the preset test with the number placeholder depend on.
  QString text() {
    static const QString alphabet = QStringLiteral("abcXYZ019 -_/\\\"'.\u00B7\u00E9\u2014\u2713\n\t");
    QString out;
    for (int i = integer(0, 12); i > 0; --i) out += alphabet[integer(0, int(alphabet.size()) - 1)];
    if (coin()) out += QStringLiteral("\U0001F600");  // outside the basic plane
    return out;
  }

  // Drawn from rng_ instead of QUuid::createUuid, because a repeated seed must repeat the ids as
  // well. The bits are plain random ones, with no version or variant set. C++ leaves the order of
  // the constructor's arguments open, so the same seed may give a different id with another
  // compiler.
  QUuid uuid() {
    std::uniform_int_distribution<uint32_t> any;
    QUuid id(any(rng_), ushort(any(rng_)), ushort(any(rng_)), uchar(any(rng_)), uchar(any(rng_)), uchar(any(rng_)),
             uchar(any(rng_)), uchar(any(rng_)), uchar(any(rng_)), uchar(any(rng_)), uchar(any(rng_)));
    return id;
  }

  CustomGradient gradient() {
    CustomGradient g;
    g.id = uuid();
    g.name = text();
    g.kind = pick<CustomGradient::Kind>();
    g.colors = list([this] { return colour(); }, 4);
    g.angle = real(0, 360);
    return g;
  }

  LayoutParams params() {
    LayoutParams p;
    p.cameraShape = pick<CameraShape>();
    p.cameraSize = real(0.1, 0.5);
    p.cameraCorner = pick<CameraCorner>();
    p.padding = real(0, 0.2);
    p.paddingY = maybe(real(0, 0.2));
    p.cameraShift = {real(-0.5, 0.5), real(-0.5, 0.5)};
    p.screenShift = {real(-0.5, 0.5), real(-0.5, 0.5)};
    p.sideCameraShare = maybe(real(0.2, 0.8));
    p.sideFill = maybe(real(0.5, 1));
    p.sideCameraFill = maybe(real(0.5, 1));
    p.sideGap = real(0, 0.1);
    p.sideRadius = maybe(real(0, 0.1));
    p.sideCameraFirst = coin();
    p.screenOnlyPadding = real(0, 0.1);
    p.cameraOnlyInset = real(0, 0.1);
    p.cameraOnlyRadius = real(0, 0.1);
    return p;
  }

  // Everything but the capture kind may be absent, so a saved scene has to tell a missing source
  // from a present but empty text. The upper bound 1 << 30 keeps the ids within the int that
  // integer() works with.
  SceneSources sources() {
    SceneSources src;
    src.captureKind = pick<CaptureKind>();
    src.displayID = maybe(static_cast<uint32_t>(integer(1, 1 << 30)));
    src.windowID = maybe(static_cast<uint32_t>(integer(1, 1 << 30)));
    src.deviceScreenID = maybe(text());
    src.cameraID = maybe(text());
    src.area = maybe(Rect{real(0, 2000), real(0, 1000), real(1, 2000), real(1, 1000)});
    src.windowApp = maybe(text());
    src.windowTitle = maybe(text());
    src.microphoneID = maybe(text());
    src.micMuted = maybe(coin());
    src.systemAudio = maybe(coin());
    return src;
  }

  // Draws six fields; any other keeps the default that ScreenLook gives it.
  ScreenLook look() {
    ScreenLook l;
    l.cornerRadius = real(0, 0.1);
    l.shadow = coin();
    l.cropLeft = real(0, 0.45);
    l.borderHex = colour();
    l.zoom = real(1, 4);
    l.offsetY = real(-1, 1);
    return l;
  }

  // The id is replaced by a drawn one so that it too follows from the seed.
  StageOverlay overlay() {
    StageOverlay o(text(), pick<OverlayKind>());
    o.id = uuid();
    o.visible = coin();
    o.x = real(0, 1);
    o.y = real(0, 1);
    o.rotation = real(-180, 180);
    o.text = text();
    o.font = pick<OverlayFont>();
    o.shape = pick<OverlayShape>();
    o.fillHex = colour();
    o.path = maybe(text());
    o.aspect = maybe(real(0.2, 5));
    o.volume = real(0, 1);
    return o;
  }

  CameraFormatChoice formatChoice() {
    CameraFormatChoice c;
    c.shape = maybe(text());
    c.longSide = maybe(integer(320, 4096));
    c.frameRate = maybe(integer(1, 120));
    return c;
  }

  // Backdrop details, away texts, sources and look are each present about half the time, so a
  // handful of scenes covers scenes with and without their own values.
  StudioScene scene() {
    StudioScene sc;
    sc.id = uuid();
    sc.name = text();
    sc.base = pick<StageScene>();
    sc.params = params();
    sc.backdrop = pick<Backdrop>();
    sc.backdropImagePath = maybe(text());
    sc.backdropColorHex = maybe(colour());
    sc.backdropBlur = maybe(real(0, 1));
    sc.backdropGradient = maybe(gradient());
    sc.overlays = list([this] { return overlay(); }, 2);
    sc.awayMessage = maybe(text());
    sc.awaySubline = maybe(text());
    sc.sources = maybe(sources());
    sc.screenLook = maybe(look());
    return sc;
  }

  // Advanced by every draw, so a second make() on the same object gives different settings from
  // the first.
  std::mt19937 rng_;
};

// Every object's keys in the order the text holds them, at every depth.
void expectSortedKeys(const Json& j, const std::string& where) {
  // The strict comparison also rejects a key that occurs twice in a row. Strings compare by byte,
  // so an upper-case letter sorts before any lower-case one. The first flag is needed because an
  // empty string is a legal key: compared with the initial empty previous it would fail.
  if (j.is_object()) {
    std::string previous;
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!first) {
        EXPECT_LT(previous, it.key()) << "in " << where;
      }
      previous = it.key();
      first = false;
      expectSortedKeys(it.value(), where + "." + it.key());
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) expectSortedKeys(j[i], where + "[" + std::to_string(i) + "]");
  }
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. On bad input the
// failure is recorded and the caller goes on with a null Json.
Json parsed(const QByteArray& bytes) {
  auto j = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  EXPECT_TRUE(j.has_value()) << bytes.toStdString();
  return j.value_or(Json());
}

// Each test gets a new fixture object and with it a new folder, which is removed with dir_
// afterwards. The path set in UserDefaults is static and outlives the test, so a test that loads
// or saves has to use this fixture to get a path of its own.
class StudioSettingsStorage : public ::testing::Test {
 protected:
  // When the folder can't be made, the ASSERT ends SetUp and the test body is skipped, so no test
  // runs against a path it did not choose.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
  }
  // Gives the raw bytes of the entry. A missing entry is nullopt, which differs from an entry
  // holding no bytes, so comparing with an empty QByteArray also proves that the entry still
  // exists.
  std::optional<QByteArray> stored() const { return UserDefaults::standard().data(kKey); }

  QTemporaryDir dir_;
};

// ---- load ---------------------------------------------------------------------

TEST_F(StudioSettingsStorage, MissingEntryGivesTheDefaultsAndWritesNothing) {
  // The entry is looked for after the load, which shows that reading does not store the defaults
  // as a side effect.
  const StudioSettings loaded = StudioSettings::load();
  EXPECT_EQ(loaded, StudioSettings());
  EXPECT_TRUE(loaded.scenes.empty());
  EXPECT_FALSE(UserDefaults::standard().contains(kKey));
}

TEST_F(StudioSettingsStorage, UnreadableEntriesGiveTheDefaultsAndStayUntouched) {
  // Mixes valid JSON that is not an object with bytes that are not JSON. The garbage holds a zero
  // byte, so its length of 11 is given: 2 bytes, the zero, 7 letters and 1 byte. Without the
  // length, QByteArray would stop at the zero and keep only 2.
  const std::vector<std::pair<std::string, QByteArray>> cases = {
      {"array", QByteArray("[1]")},
      {"string", QByteArray("\"settings\"")},
      {"number", QByteArray("42")},
      {"null", QByteArray("null")},
      {"truncated object", QByteArray("{\"quality\": 720")},
      {"garbage bytes", QByteArray("\xff\xfe\x00garbage\x01", 11)},
      {"empty", QByteArray()},
  };
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    UserDefaults::standard().setData(kKey, bytes);
    EXPECT_EQ(StudioSettings::load(), StudioSettings());
    EXPECT_EQ(stored(), bytes);
  }
}

TEST_F(StudioSettingsStorage, EmptyObjectGivesTheDefaults) {
  UserDefaults::standard().setData(kKey, "{}");
  EXPECT_EQ(StudioSettings::load(), StudioSettings());
}

TEST_F(StudioSettingsStorage, ReadableMembersSurviveUnreadableOnes) {
  // The text in fps has the wrong type for a number, so only fps falls back to its default while
  // the members on both sides of it are taken.
  UserDefaults::standard().setData(kKey, R"({"quality": 720, "fps": "fast", "presenterName": "Ada"})");
  StudioSettings expected;
  expected.quality = 720;
  expected.presenterName = QStringLiteral("Ada");
  EXPECT_EQ(StudioSettings::load(), expected);
}

// A number beyond a double used to make the whole entry unreadable, so the next
// save wiped every setting; now it costs its own member only.
TEST_F(StudioSettingsStorage, ANumberBeyondADoubleCostsOnlyItsMember) {
  // 1e400 is well-formed JSON, but the largest double is about 1.8e308. Here padding falls back to
  // its default, and the save that follows must write the two surviving members back instead of a
  // set of bare defaults.
  UserDefaults::standard().setData(kKey, R"({"quality": 720, "padding": 1e400, "presenterName": "Ada"})");
  StudioSettings expected;
  expected.quality = 720;
  expected.presenterName = QStringLiteral("Ada");
  const StudioSettings loaded = StudioSettings::load();
  EXPECT_EQ(loaded, expected);
  ASSERT_TRUE(loaded.save());
  EXPECT_EQ(StudioSettings::load(), expected);
}

// ---- unreadable entries are kept aside -------------------------------------------------

const QString kAsidePrefix = QStringLiteral("studioSettings.v1.unreadable-");

// The copies kept beside the defaults file, by name.
QStringList asideCopies(const QString& folder) {
  // Matches by prefix alone, so the defaults file is left out and a copy counts whatever follows
  // the prefix. Sorting by name lets two listings be compared directly.
  return QDir(folder).entryList({kAsidePrefix + QStringLiteral("*")}, QDir::Files, QDir::Name);
}

// A file that can't be opened records a failure and gives empty bytes.
QByteArray contents(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// Follows each entry through load, a first save and a second save, counting the copies after every
// step. An entry counts as unreadable only when it is not a JSON object as a whole; one bad member
// inside a readable object is not enough, and an empty entry has nothing worth keeping.
TEST_F(StudioSettingsStorage, AnUnreadableEntryIsKeptAsideBeforeTheFirstSave) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool keptAside;
  };
  const std::vector<Case> cases = {
      {"not JSON at all", QByteArray("quality=720; presenter=Ada"), true},
      {"garbage bytes", QByteArray("\xff\xfe\x00garbage\x01", 11), true},
      {"truncated object", QByteArray(R"({"quality": 720, "presenterName": "Ad)"), true},
      {"array", QByteArray("[1]"), true},
      {"number", QByteArray("42"), true},
      {"readable with an unreadable member", QByteArray(R"({"quality": "high"})"), false},
      {"empty", QByteArray(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per case keeps the copies of earlier cases out of the count. The two cases that
    // expect no copy run after ones that reported a problem, so they also check that openProblem
    // does not carry over to a new path.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    UserDefaults::setStandardPath(folder.filePath(QStringLiteral("defaults.conf")));
    UserDefaults::standard().setData(kKey, c.bytes);

    // Loading gives the defaults (or the readable members) and leaves the
    // entry; an unreadable one is copied aside at once, so the window can tell
    // of it from the start rather than at the first save.
    const StudioSettings loaded = StudioSettings::load();
    // Holds for every case: the truncated object breaks off inside the name, and the part that can
    // be read, "Ad", must not get through.
    EXPECT_EQ(loaded.presenterName, QString());
    EXPECT_EQ(stored(), c.bytes);
    const QStringList atLoad = asideCopies(folder.path());
    EXPECT_EQ(atLoad.size(), c.keptAside ? 1 : 0) << atLoad.join(u' ').toStdString();
    EXPECT_EQ(UserDefaults::standard().openProblem().has_value(), c.keptAside);

    StudioSettings changed = loaded;
    changed.presenterName = QStringLiteral("Grace");
    ASSERT_TRUE(changed.save());
    EXPECT_EQ(StudioSettings::load(), changed);

    const QStringList copies = asideCopies(folder.path());
    if (!c.keptAside) {
      EXPECT_TRUE(copies.isEmpty()) << copies.join(u' ').toStdString();
      EXPECT_EQ(UserDefaults::standard().openProblem(), std::nullopt);
      continue;
    }
    // The first save keeps no second copy.
    ASSERT_EQ(copies, atLoad) << copies.join(u' ').toStdString();
    // The window tells the user where the copy is.
    EXPECT_EQ(UserDefaults::standard().openProblem(),
              (UserDefaults::OpenProblem{UserDefaults::OpenProblem::Kind::unreadable,
                                         folder.filePath(QStringLiteral("defaults.conf")), folder.filePath(copies[0])}));
    // The anchored pattern allows a stamp to the second and nothing after it, which suits a folder
    // with a single copy.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^studioSettings\\.v1\\.unreadable-\\d{8}T\\d{6}Z$"))
                    .match(copies[0])
                    .hasMatch())
        << copies[0].toStdString();
    // The copy has to match byte for byte, including the zero byte in the garbage, since it is all
    // that remains of the entry once save has replaced it.
    EXPECT_EQ(contents(folder.filePath(copies[0])), c.bytes);

    // The entry is readable now: later saves keep nothing more.
    changed.quality = 720;
    // The copy is tied to the entry being unreadable, not to the act of saving, so a second save
    // over a good entry must leave the listing as it was.
    ASSERT_TRUE(changed.save());
    EXPECT_EQ(asideCopies(folder.path()), copies);
  }
}

// Nothing is loaded here, so save itself has to notice the unreadable entry and keep it. The three
// rounds can fall within the same second, so a name made of the prefix and a stamp in seconds
// alone would clash, and one copy would be lost.
TEST_F(StudioSettingsStorage, EveryUnreadableEntryGetsItsOwnCopy) {
  const std::vector<QByteArray> entries = {"first {", "second {", "third {"};
  for (const QByteArray& entry : entries) {
    UserDefaults::standard().setData(kKey, entry);
    ASSERT_TRUE(StudioSettings().save());
  }
  const QStringList copies = asideCopies(dir_.path());
  ASSERT_EQ(copies.size(), 3);
  std::vector<QByteArray> kept;
  for (const QString& name : copies) kept.push_back(contents(dir_.filePath(name)));
  // Sorted by content, because the order of the file names need not be the order of the saves. The
  // entries above are already in alphabetical order, which this comparison needs.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, entries);
}

// When the copy can't be written, the unreadable entry is not replaced either.
TEST_F(StudioSettingsStorage, AFailedCopyLeavesTheUnreadableEntryInPlace) {
  // A subfolder is used because it can be removed and replaced by a file while dir_ itself stays
  // valid.
  const QString folder = dir_.filePath(QStringLiteral("config"));
  UserDefaults::setStandardPath(folder + QStringLiteral("/defaults.conf"));
  const QByteArray unreadable("not json");
  UserDefaults::standard().setData(kKey, unreadable);
  // A file where the folder was: nothing can be written beside the defaults now.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  {
    // Opening for writing creates the file, and the end of the block closes it. With a plain file
    // named config, no path below config/ can be created.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  StudioSettings s;
  s.presenterName = QStringLiteral("Grace");
  EXPECT_FALSE(s.save());
  // The defaults file is gone by now, so this value comes from what UserDefaults holds in memory.
  // A false result from save would not be enough: the entry in memory must not have been swapped
  // either, or a later write would lose it.
  EXPECT_EQ(stored(), unreadable);
}

// Built-in scenes come from ensureScenes or applyPreset. A load that added them would make the
// loaded settings differ from the saved ones.
TEST_F(StudioSettingsStorage, LoadDoesNotMakeScenes) {
  StudioSettings s;
  s.presenterName = QStringLiteral("Ada");
  ASSERT_TRUE(s.save());
  EXPECT_TRUE(StudioSettings::load().scenes.empty());
}

// ---- save -----------------------------------------------------------------------

TEST_F(StudioSettingsStorage, SaveThenLoadGivesEqualSettings) {
  // Each round overwrites the entry of the one before. The trace names the seed, so a failing case
  // can be rebuilt with RandomSettings(seed).make().
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    const StudioSettings original = RandomSettings(seed).make();
    ASSERT_TRUE(original.save());
    EXPECT_EQ(StudioSettings::load(), original);
  }
}

TEST_F(StudioSettingsStorage, SaveWritesCompactJsonInFieldOrder) {
  StudioSettings s = RandomSettings(7).make();
  // The line break in the name must be stored as an escape, so a raw one in the bytes could only
  // come from indentation. In the same way, a quote followed by colon and space could only come
  // from spacing after a key, as the random texts hold no colon.
  s.presenterName = QStringLiteral("Line one\nline two");
  ASSERT_TRUE(s.save());
  const QByteArray bytes = stored().value_or(QByteArray());
  EXPECT_FALSE(bytes.contains('\n'));
  EXPECT_FALSE(bytes.contains("\": "));
  const Json document = parsed(bytes);
  const Json written = s.toJson();
  // Compares the order of the stored keys with the order toJson gives. The first and last key are
  // also named, so a reordering of toJson itself does not pass unnoticed when it touches either
  // end.
  std::vector<std::string> keys, fieldOrder;
  for (auto it = document.begin(); it != document.end(); ++it) keys.push_back(it.key());
  for (auto it = written.begin(); it != written.end(); ++it) fieldOrder.push_back(it.key());
  EXPECT_EQ(keys, fieldOrder);
  EXPECT_EQ(keys.front(), "aspect");
  EXPECT_EQ(keys.back(), "showPerformanceHUD");
}

TEST_F(StudioSettingsStorage, SaveReplacesThePreviousEntry) {
  // The first save has an unreadable entry to replace and the second a readable one, so both kinds
  // of replacement are covered.
  UserDefaults::standard().setData(kKey, "[1]");
  StudioSettings first;
  first.quality = 720;
  ASSERT_TRUE(first.save());
  StudioSettings second;
  second.quality = 1440;
  ASSERT_TRUE(second.save());
  EXPECT_EQ(StudioSettings::load(), second);
}

// JSON has no way to write NaN or infinity. Neither a spelled-out word nor null may appear in the
// bytes, which also means that absent optionals are left out rather than written as null. The
// final comparison would fail on a surviving NaN as well, since NaN never equals itself.
TEST_F(StudioSettingsStorage, NonFiniteNumbersAreSavedAsTheirDefaults) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  StudioSettings s;
  s.padding = nan;
  s.screenZoom = std::numeric_limits<double>::infinity();
  s.paddingY = nan;
  s.quality = 720;
  ASSERT_TRUE(s.save());
  const QByteArray bytes = stored().value_or(QByteArray());
  EXPECT_FALSE(bytes.contains("NaN"));
  EXPECT_FALSE(bytes.contains("nan"));
  EXPECT_FALSE(bytes.contains("null"));

  StudioSettings expected;
  expected.quality = 720;
  EXPECT_EQ(StudioSettings::load(), expected);
}

// ---- preset data ------------------------------------------------------------------

// Settings full of this machine's details, and a scene with sources.
StudioSettings machineSettings() {
  // The random base fills the fields that the tests don't name; the fixed values below are the
  // ones they check by literal. The scenes are replaced too, so there are exactly two, the first
  // with sources and active, the second without.
  StudioSettings s = RandomSettings(11).make();
  s.displayID = 2;
  s.windowID = 300;
  s.deviceScreenID = QStringLiteral("phone-A");
  s.captureKind = CaptureKind::window;
  s.windowApp = QStringLiteral("Editor");
  s.windowTitle = QStringLiteral("notes.txt");
  s.captureArea = Rect{5, 6, 700, 400};
  s.cameraID = QStringLiteral("cam-A");
  s.microphoneID = QStringLiteral("mic-A");
  s.cameraFormatChoices = {{QStringLiteral("cam-A"), CameraFormatChoice{QStringLiteral("16:9"), 1920, 30}}};
  s.streamPlatform = StreamPlatform::twitch;
  s.streamURL = QStringLiteral("rtmp://a.example/live");
  s.streamServers = {{QStringLiteral("twitch"), QStringLiteral("rtmp://ingest.example")}};
  s.focusOnShortcut = QStringLiteral("Focus on");
  s.focusOffShortcut = QStringLiteral("Focus off");
  StudioScene withSources;
  withSources.sources = SceneSources{};
  withSources.sources->cameraID = QStringLiteral("cam-A");
  StudioScene withoutSources;
  s.scenes = {withSources, withoutSources};
  s.activeSceneID = withSources.id;
  return s;
}

// The settings are compared before the bytes, so a byte difference can only come from presetData.
// The second check calls it twice on one object, which would catch output that depends on the
// call, such as a time or a new id.
TEST(StudioSettingsPresetData, EqualSettingsGiveIdenticalBytes) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    const StudioSettings a = RandomSettings(seed).make();
    const StudioSettings b = RandomSettings(seed).make();
    ASSERT_EQ(a, b);
    for (const bool strip : {false, true}) {
      EXPECT_EQ(a.presetData(strip), b.presetData(strip));
      EXPECT_EQ(a.presetData(strip), a.presetData(strip));
    }
  }
}

TEST(StudioSettingsPresetData, IsIndentedWithKeysSortedAtEveryDepth) {
  StudioSettings s = machineSettings();
  // A known number makes the search text below exact. In sorted order accentHex comes first, ahead
  // of activeSceneID and aspect, and quality sits between other keys, so it has an indented line
  // before it and a comma after it.
  s.quality = 1080;
  const QByteArray bytes = s.presetData(false);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.startsWith("{\n  \"accentHex\": "));
  EXPECT_TRUE(bytes.contains("\n  \"quality\": 1080,\n"));
  expectSortedKeys(parsed(bytes), "$");
}

TEST(StudioSettingsPresetData, LeavesOutThisMachinesDetails) {
  const StudioSettings s = machineSettings();
  const StudioSettings before = s;
  const Json preset = parsed(s.presetData(false));
  // These members must be missing altogether, while the maps and texts checked after them stay
  // present but empty.
  for (const char* key : {"displayID", "windowID", "deviceScreenID", "cameraID", "microphoneID"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(preset.contains(key));
  }
  EXPECT_EQ(preset["cameraFormatChoices"], Json::object());
  EXPECT_EQ(preset["streamServers"], Json::object());
  EXPECT_EQ(preset["streamURL"], "");
  EXPECT_EQ(preset["focusOnShortcut"], "");
  EXPECT_EQ(preset["focusOffShortcut"], "");
  // The look of the capture travels: kind, window names and area.
  EXPECT_EQ(preset["captureKind"], "window");
  EXPECT_EQ(preset["streamPlatform"], "twitch");
  EXPECT_EQ(preset["windowApp"], "Editor");
  EXPECT_EQ(preset["windowTitle"], "notes.txt");
  // The area is written as two pairs, so 5, 6, 700, 400 becomes [[5, 6], [700, 400]].
  EXPECT_EQ(preset["captureArea"], test::parseJson("[[5.0, 6.0], [700.0, 400.0]]"));
  EXPECT_EQ(s, before);
}

// The scene that never had sources must lack the member even when sources are kept, so absence is
// not written as null. Stripping then has to remove it from the first scene as well.
TEST(StudioSettingsPresetData, SceneSourcesKeptOrStrippedOnRequest) {
  const StudioSettings s = machineSettings();
  const Json kept = parsed(s.presetData(false));
  const Json stripped = parsed(s.presetData(true));
  ASSERT_EQ(kept["scenes"].size(), 2u);
  ASSERT_EQ(stripped["scenes"].size(), 2u);
  EXPECT_EQ(kept["scenes"][0]["sources"]["cameraID"], "cam-A");
  EXPECT_FALSE(kept["scenes"][1].contains("sources"));
  for (const auto& scene : stripped["scenes"]) EXPECT_FALSE(scene.contains("sources"));
}

// ---- applying preset data -----------------------------------------------------------

TEST(StudioSettingsApplyPreset, KeepsThisMachinesDetailsAndTakesTheRest) {
  StudioSettings preset = RandomSettings(21).make();
  preset.captureKind = CaptureKind::area;
  preset.windowApp = QStringLiteral("Preset app");
  preset.windowTitle = QStringLiteral("Preset title");
  preset.captureArea = Rect{1, 2, 3, 4};
  preset.streamPlatform = StreamPlatform::facebook;
  preset.streamURL = QStringLiteral("rtmp://preset.example");
  preset.streamServers = {{QStringLiteral("custom"), QStringLiteral("rtmp://other.example")}};
  preset.focusOnShortcut = QStringLiteral("Preset on");
  preset.scenes.clear();  // the live fields then stay as they are in the preset
  preset.activeSceneID.reset();
  // Written with toJson rather than presetData, so the data does carry another machine's ids and
  // addresses. It is applyPreset that has to ignore them.
  QByteArray data = QByteArray::fromStdString(preset.toJson().dump(2));  // unstripped, as hand-edited files are

  StudioSettings s = machineSettings();
  const StudioSettings machine = s;
  ASSERT_TRUE(s.applyPreset(data));

  // Starts from the preset and puts back the twelve fields that belong to this machine. The window
  // names and the area are not among them, so the result pairs the machine's capture kind, window,
  // with the preset's "Preset app".
  StudioSettings expected = preset;
  expected.displayID = machine.displayID;
  expected.windowID = machine.windowID;
  expected.deviceScreenID = machine.deviceScreenID;
  expected.captureKind = machine.captureKind;
  expected.cameraID = machine.cameraID;
  expected.microphoneID = machine.microphoneID;
  expected.cameraFormatChoices = machine.cameraFormatChoices;
  expected.streamServers = machine.streamServers;
  expected.streamPlatform = machine.streamPlatform;
  expected.streamURL = machine.streamURL;
  expected.focusOnShortcut = machine.focusOnShortcut;
  expected.focusOffShortcut = machine.focusOffShortcut;
  // No scenes in the preset: the five built-in ones are made from its fields.
  ASSERT_EQ(s.scenes.size(), 5u);
  EXPECT_EQ(s.scenes[0].name, QStringLiteral("Screen + camera"));
  EXPECT_EQ(s.scenes[0].params, preset.layoutParams());
  EXPECT_EQ(s.scenes[0].backdrop, preset.backdrop);
  // The new ids can't be predicted, so the scenes are taken from the result after their count and
  // the first one's contents were checked. Applying the first scene to expected mirrors
  // applyPreset, which makes that scene active and shows it.
  expected.scenes = s.scenes;  // fresh ids
  expected.activeSceneID = s.scenes[0].id;
  expected.apply(s.scenes[0]);
  EXPECT_EQ(s, expected);
  EXPECT_EQ(s.windowApp, QStringLiteral("Preset app"));
  EXPECT_EQ(s.windowTitle, QStringLiteral("Preset title"));
  EXPECT_EQ(s.captureArea, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(s.captureKind, CaptureKind::window);
  EXPECT_EQ(s.streamURL, QStringLiteral("rtmp://a.example/live"));
}

TEST(StudioSettingsApplyPreset, ShowsThePresetsActiveSceneWithItsOwnSources) {
  // The preset keeps its scene sources, as presetData gets false. The receiving settings start
  // with another capture kind and camera, so the checks can tell the scene's values from the ones
  // kept from the machine.
  StudioSettings maker = machineSettings();
  maker.scenes[0].sources->captureKind = CaptureKind::display;
  maker.scenes[0].sources->displayID = 5;
  maker.scenes[0].backdrop = Backdrop::citrus;
  const QByteArray data = maker.presetData(false);

  StudioSettings s;
  s.captureKind = CaptureKind::window;
  s.cameraID = QStringLiteral("cam-B");
  ASSERT_TRUE(s.applyPreset(data));
  ASSERT_EQ(s.activeSceneIndex(), std::optional<std::size_t>(0));
  EXPECT_EQ(s.captureKind, CaptureKind::display);  // the scene's sources win over the kept kind
  EXPECT_EQ(s.displayID, 5u);
  EXPECT_EQ(s.cameraID, QStringLiteral("cam-A"));  // named by the scene
  EXPECT_EQ(s.backdrop, Backdrop::citrus);
  EXPECT_EQ(s.scenes, maker.scenes);
}

TEST(StudioSettingsApplyPreset, UnreadableDataFailsAndChangesNothing) {
  // The garbage starts with a zero byte, so its length of 10 is given: 2 bytes and the 8 of "not
  // json". Without it the case would shrink to the empty one.
  const std::vector<std::pair<std::string, QByteArray>> cases = {
      {"array", QByteArray("[1]")},
      {"garbage", QByteArray("\x00\xffnot json", 10)},
      {"empty", QByteArray()},
      {"string", QByteArray("\"preset\"")},
  };
  for (const auto& [label, data] : cases) {
    SCOPED_TRACE(label);
    StudioSettings s = machineSettings();
    const StudioSettings before = s;
    EXPECT_FALSE(s.applyPreset(data));
    EXPECT_EQ(s, before);
  }
}

// A preset member holding a number beyond a double is one unreadable member: the
// preset is applied as if that member were missing.
TEST(StudioSettingsApplyPreset, ANumberBeyondADoubleCostsOnlyItsMember) {
  const StudioSettings maker = RandomSettings(21).make();
  const Json preset = parsed(maker.presetData(false));
  // The keys cover whole numbers, fractions, a colour, an id and two nested objects, as each kind
  // may be read in its own way.
  for (const char* key : {"quality", "zoomStrength", "teleprompterSpeed", "accentHex", "timer", "captionStyle",
                          "padding", "activeSceneID"}) {
    SCOPED_TRACE(key);
    Json marked = preset;
    // A Json double can't hold -2.5e+401, so a placeholder text goes in first and is swapped after
    // dumping. The 10 characters replaced are the 8 of @number@ and its two quotes, which leaves a
    // bare number in the text.
    marked[key] = "@number@";
    std::string text = marked.dump(2);
    text.replace(text.find("\"@number@\""), 10, "-2.5e+401");
    Json without = preset;
    without.erase(key);

    StudioSettings applied = machineSettings();
    StudioSettings expected = machineSettings();
    ASSERT_TRUE(applied.applyPreset(QByteArray::fromStdString(text)));
    ASSERT_TRUE(expected.applyPreset(QByteArray::fromStdString(without.dump(2))));
    EXPECT_EQ(applied, expected);
    // Comparing the two results alone would also pass if both had dropped the whole preset. These
    // two members show that the rest was really taken.
    EXPECT_EQ(applied.presenterName, maker.presenterName);
    EXPECT_EQ(applied.teleprompterScript, maker.teleprompterScript);
  }
}

TEST(StudioSettingsApplyPreset, OwnPresetDataRestoresTheLook) {
  StudioSettings s = machineSettings();
  // The active scene is applied before the snapshot because applyPreset shows that scene again at
  // its end. Without this step the live fields, still random from machineSettings, would change
  // and the comparison would fail. Reading the index needs an active scene, which machineSettings
  // sets.
  s.ensureScenes();
  s.apply(s.scenes[*s.activeSceneIndex()]);
  const StudioSettings before = s;
  ASSERT_TRUE(s.applyPreset(s.presetData(false)));
  EXPECT_EQ(s, before);
}

}  // namespace
}  // namespace qv
