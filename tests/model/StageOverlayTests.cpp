/*
 * Checks the StageOverlay record through its constructors, its JSON form, and the font, text and
 * media type lists it provides. customOverlay supplies a record with non-default values,
 * expectTableDefaults pins the defaults, and the key lists give the expected order of the JSON
 * members. The damage tests write the custom record, spoil part of it, read it back and compare
 * the whole record, so a change that spills into a neighbouring field also shows. The id needs
 * separate handling because new records get different ids, so tests copy it or check that it
 * differs.
 */
#include "model/StageOverlay.h"

#include "platform/Color.h"
#include "support/FontPitch.h"
#include "support/TestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMimeDatabase>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace qv {

// gtest finds PrintTo by argument-dependent lookup, which does not look inside an unnamed
// namespace, so this stays in qv itself. With it a failed comparison prints the overlay as JSON
// instead of raw bytes.
static void PrintTo(const StageOverlay& o, std::ostream* os) { *os << o.toJson().dump(); }

namespace {

// Collects the names in iteration order without sorting them, because the key order test compares
// the result element by element.
std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// The order here is the order toJson must write, so a new field belongs at its written position,
// not at the end. The optional path and aspect are left out because they are written only when
// set.
const std::vector<std::string> keysWithoutMedia{
    "id",       "name",        "kind",      "visible",     "x",        "y",           "width",
    "height",   "opacity",     "rotation",  "text",        "fontSize", "font",        "bold",
    "textHex",  "textBackground", "shape",  "fillHex",     "fillOpacity", "strokeHex", "strokeWidth",
    "cornerRadius", "loop",    "muted",     "volume"};

// Builds the full list from the short one, so the shared names are kept in one place.
std::vector<std::string> keysWithMedia() {
  std::vector<std::string> keys = keysWithoutMedia;
  const auto loop = std::find(keys.begin(), keys.end(), "loop");
  // The iterator points into this copy, not into the constant, as insert requires. Both names land
  // just before "loop", which takes the list from 25 to 27 entries.
  keys.insert(loop, {"path", "aspect"});
  return keys;
}

// Every field away from its default, so a member that is lost or reset shows.
StageOverlay customOverlay() {
  StageOverlay o(QStringLiteral("Clip"), OverlayKind::video);
  // A constant id makes the written text predictable and lets two separate calls of this function
  // compare equal.
  o.id = QUuid(QStringLiteral("{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}"));
  o.visible = false;
  o.x = 0.33;
  o.y = -0.05;
  o.width = 0.5;
  o.height = 0.4;
  o.opacity = 0.75;
  o.rotation = -12.5;
  o.text = QStringLiteral("Line one\nLine two");
  o.fontSize = 0.09;
  o.font = OverlayFont::mono;
  o.bold = false;
  o.textHex = 0x102030;
  o.textBackground = true;
  o.shape = OverlayShape::ellipse;
  o.fillHex = 0x00FF00;
  o.fillOpacity = 0.4;
  o.strokeHex = 0x000001;
  o.strokeWidth = 0.01;
  o.cornerRadius = 0.5;
  o.path = QStringLiteral("/home/me/Videos/intro clip.mp4");
  // 16/9 has no exact binary form, so the round trip also needs the number to be written with
  // enough digits to give the same double back.
  o.aspect = 16.0 / 9.0;
  o.loop = false;
  o.muted = true;
  o.volume = 0.3;
  return o;
}

// Leaves name and kind to the caller, since the named constructor sets them and the decoder has
// its own fallbacks. The id can only be checked for being non-null. The doubles are compared
// exactly, which works because a default must be the nearest double to the literal given here,
// with no arithmetic in between.
void expectTableDefaults(const StageOverlay& o) {
  EXPECT_FALSE(o.id.isNull());
  EXPECT_TRUE(o.visible);
  EXPECT_EQ(o.x, 0.1);
  EXPECT_EQ(o.y, 0.1);
  EXPECT_EQ(o.width, 0.25);
  EXPECT_EQ(o.height, 0.15);
  EXPECT_EQ(o.opacity, 1.0);
  EXPECT_EQ(o.rotation, 0);
  EXPECT_EQ(o.text, QStringLiteral("Your text"));
  EXPECT_EQ(o.fontSize, 0.06);
  EXPECT_EQ(o.font, OverlayFont::standard);
  EXPECT_TRUE(o.bold);
  EXPECT_EQ(o.textHex, 0xFFFFFFu);
  EXPECT_FALSE(o.textBackground);
  EXPECT_EQ(o.shape, OverlayShape::rounded);
  EXPECT_EQ(o.fillHex, 0x6BB3FFu);
  EXPECT_EQ(o.fillOpacity, 1.0);
  EXPECT_EQ(o.strokeHex, 0xFFFFFFu);
  EXPECT_EQ(o.strokeWidth, 0);
  EXPECT_EQ(o.cornerRadius, 0.2);
  EXPECT_FALSE(o.path);
  EXPECT_FALSE(o.aspect);
  EXPECT_TRUE(o.loop);
  EXPECT_FALSE(o.muted);
  EXPECT_EQ(o.volume, 1.0);
}

// ---- construction ---------------------------------------------------------------

TEST(StageOverlayRecord, NamedConstructorSetsNameAndKindAndAFreshId) {
  const StageOverlay a(QStringLiteral("Logo"), OverlayKind::image);
  const StageOverlay b(QStringLiteral("Logo"), OverlayKind::image);
  EXPECT_EQ(a.name, QStringLiteral("Logo"));
  EXPECT_EQ(a.kind, OverlayKind::image);
  expectTableDefaults(a);
  // Both records were built from the same arguments and differ in nothing but the id, so the
  // inequality below can come from nowhere else.
  EXPECT_NE(a.id, b.id);
  EXPECT_NE(a, b) << "identity takes part in equality";
}

// The raw strings are what JSON stores for these fields, so renaming one makes saved overlays fall
// back to the default for it. The order matters too: allCases must return the cases in the
// sequence listed.
TEST(StageOverlayRecord, EnumerationsCarryTheirRawValuesInOrder) {
  std::vector<std::string> kinds, shapes, fonts;
  for (auto k : allCases<OverlayKind>()) kinds.emplace_back(rawValue(k));
  for (auto s : allCases<OverlayShape>()) shapes.emplace_back(rawValue(s));
  for (auto f : allCases<OverlayFont>()) fonts.emplace_back(rawValue(f));
  EXPECT_EQ(kinds, (std::vector<std::string>{"text", "shape", "image", "video"}));
  EXPECT_EQ(shapes, (std::vector<std::string>{"rectangle", "rounded", "ellipse"}));
  EXPECT_EQ(fonts, (std::vector<std::string>{"standard", "rounded", "serif", "mono"}));
  // Matching is exact: no case folding, no trimming, and the empty string is not a case. Each
  // string is tried on all three enumerations, so an entry must be a raw value of none of them.
  for (const char* nearMiss : {"Text", "VIDEO", " image", "Ellipse", "Mono", ""}) {
    SCOPED_TRACE(nearMiss);
    EXPECT_FALSE(enumFromRaw<OverlayKind>(nearMiss));
    EXPECT_FALSE(enumFromRaw<OverlayShape>(nearMiss));
    EXPECT_FALSE(enumFromRaw<OverlayFont>(nearMiss));
  }
}

// ---- JSON -----------------------------------------------------------------------

TEST(StageOverlayJson, EmptyObjectGivesTheDecoderFallback) {
  // Decoding the same input twice shows that a missing id is generated per call and is not one
  // shared constant.
  const auto a = StageOverlay::fromJson(Json::object());
  const auto b = StageOverlay::fromJson(Json::object());
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_EQ(a->name, QStringLiteral("Overlay"));
  EXPECT_EQ(a->kind, OverlayKind::text);
  expectTableDefaults(*a);
  EXPECT_NE(a->id, b->id);

  // The two records were given different ids, so the decoded id is copied over before the whole
  // records are compared.
  StageOverlay fallback;
  fallback.id = a->id;
  EXPECT_EQ(*a, fallback) << "the default constructor is the decoder's fallback";
}

// Each text is valid JSON whose top level is not an object, and decoding must then give no overlay
// rather than one full of defaults. "[{}]" shows that an object inside an array is not unwrapped.
TEST(StageOverlayJson, NonObjectFails) {
  for (const char* text : {"[]", "[{}]", "3", "0.5", "\"text\"", "null", "false"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(StageOverlay::fromJson(test::parseJson(text)));
  }
}

// One bad member must not cost the user the rest of the overlay. The id lacks its last group, so a
// new one is made; the number 12 as name gives "Overlay"; unknown enumeration names give their
// defaults; y at 0.7 and the text survive.
TEST(StageOverlayJson, DamagedObjectFallsBackFieldByField) {
  const auto o = StageOverlay::fromJson(test::parseJson(
      R"({"id": "E621E1F8-C36C-495A-93FC", "name": 12, "kind": "sticker", "font": "Comic",
          "shape": "hexagon", "x": "left", "y": 0.7, "text": "kept"})"));
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->id.isNull());
  EXPECT_EQ(o->name, QStringLiteral("Overlay"));
  EXPECT_EQ(o->kind, OverlayKind::text);
  EXPECT_EQ(o->font, OverlayFont::standard);
  EXPECT_EQ(o->shape, OverlayShape::rounded);
  EXPECT_EQ(o->x, 0.1);
  EXPECT_EQ(o->y, 0.7);
  EXPECT_EQ(o->text, QStringLiteral("kept"));
}

// A null must give the field's own default, not a blanket false: visible, bold and loop come back
// true, textBackground and muted false.
TEST(StageOverlayJson, NullBooleansTakeTheirOwnDefaults) {
  struct Case {
    const char* key;
    std::function<bool(const StageOverlay&)> get;
    bool expected;
  };
  const std::vector<Case> cases{
      {"visible", [](const StageOverlay& o) { return o.visible; }, true},
      {"bold", [](const StageOverlay& o) { return o.bold; }, true},
      {"loop", [](const StageOverlay& o) { return o.loop; }, true},
      {"textBackground", [](const StageOverlay& o) { return o.textBackground; }, false},
      {"muted", [](const StageOverlay& o) { return o.muted; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Stored with the opposite value first, so the null read must change it back.
    Json j = customOverlay().toJson();
    // Guards the setup: if customOverlay held the expected value already, the null read could pass
    // without changing anything.
    ASSERT_EQ(j[c.key].get<bool>(), !c.expected);
    j[c.key] = nullptr;
    const auto o = StageOverlay::fromJson(j);
    ASSERT_TRUE(o);
    EXPECT_EQ(c.get(*o), c.expected);
  }
}

// One row of the damage table. An empty reset marks the id, whose replacement is random and so
// cannot be taken from the defaults.
struct MemberCase {
  const char* key;
  Json wrongType;
  std::function<void(StageOverlay&, const StageOverlay&)> reset;  // (overlay, defaults)
};

// For every member: missing, null and a value of the wrong type each reset that
// member alone (a fresh id for "id").
TEST(StageOverlayJson, UnreadableMemberTakesItsDefaultAlone) {
// Makes a function that copies one field from the defaults, so the key and the field it stands for
// sit side by side in each row. The macro is undefined right after the table.
#define QV_RESET(field) [](StageOverlay& o, const StageOverlay& d) { o.field = d.field; }
  // Several values are near misses rather than plainly wrong types. The string "0.33" holds the
  // very number stored in x, yet x must become 0.1; 0 and 1 are not read as booleans; "Video"
  // fails on its capital; a negative or fractional number is not a colour.
  const std::vector<MemberCase> cases{
      {"id", Json(17), nullptr},
      {"name", Json(true), QV_RESET(name)},
      {"kind", Json("Video"), QV_RESET(kind)},
      {"visible", Json(0), QV_RESET(visible)},
      {"x", Json("0.33"), QV_RESET(x)},
      {"y", Json::array({0.5}), QV_RESET(y)},
      {"width", Json(false), QV_RESET(width)},
      {"height", Json::object(), QV_RESET(height)},
      {"opacity", Json("opaque"), QV_RESET(opacity)},
      {"rotation", Json("90deg"), QV_RESET(rotation)},
      {"text", Json(5), QV_RESET(text)},
      {"fontSize", Json("large"), QV_RESET(fontSize)},
      {"font", Json("monospace"), QV_RESET(font)},
      {"bold", Json("yes"), QV_RESET(bold)},
      {"textHex", Json("#102030"), QV_RESET(textHex)},
      {"textBackground", Json(1), QV_RESET(textBackground)},
      {"shape", Json("circle"), QV_RESET(shape)},
      {"fillHex", Json(-5), QV_RESET(fillHex)},
      {"fillOpacity", Json(nullptr), QV_RESET(fillOpacity)},
      {"strokeHex", Json(0.5), QV_RESET(strokeHex)},
      {"strokeWidth", Json("thin"), QV_RESET(strokeWidth)},
      {"cornerRadius", Json::array(), QV_RESET(cornerRadius)},
      {"path", Json(3), QV_RESET(path)},
      {"aspect", Json("16:9"), QV_RESET(aspect)},
      {"loop", Json("false"), QV_RESET(loop)},
      {"muted", Json(1), QV_RESET(muted)},
      {"volume", Json("loud"), QV_RESET(volume)},
  };
#undef QV_RESET
  // Ties the table to the key list, which the key order test in turn compares with toJson. A new
  // member therefore has to be added to both, and stops here if its row is absent.
  ASSERT_EQ(cases.size(), keysWithMedia().size()) << "one row per member";
  const StageOverlay original = customOverlay();
  const StageOverlay defaults;
  // beyondDouble: 1e400, valid JSON but no double, read through the project's parser.
  enum class Damage { missing, null, wrongType, beyondDouble };
  for (const auto& c : cases) {
    for (Damage damage : {Damage::missing, Damage::null, Damage::wrongType, Damage::beyondDouble}) {
      // Starts from an undamaged copy each time, so damage never adds up from one round to the
      // next.
      Json j = original.toJson();
      if (damage == Damage::missing) j.erase(c.key);
      else if (damage == Damage::null) j[c.key] = nullptr;
      else if (damage == Damage::wrongType) j[c.key] = c.wrongType;
      else j[c.key] = "@number@";
      // The missing case must not reach j[c.key]: on a non-const object the operator would insert
      // the key again with a null value, and the test would then repeat the null case.
      SCOPED_TRACE(std::string(c.key) + ": " + (damage == Damage::missing ? "<missing>" : j[c.key].dump()));
      if (damage == Damage::beyondDouble) {
        // No double can hold 1e400, so it cannot be assigned to a Json value. A marker string is
        // written instead and swapped in the dumped text; the 10 characters replaced are the 8 of
        // the marker plus its two quotes, which leaves a bare number.
        std::string text = j.dump();
        text.replace(text.find("\"@number@\""), 10, "1e400");
        const auto parsed = json::parse(text);
        // The parser has to accept the number, since the text is valid JSON. Dealing with its size
        // is left to the member that reads it.
        ASSERT_TRUE(parsed.has_value());
        j = *parsed;
      }
      const auto decoded = StageOverlay::fromJson(j);
      ASSERT_TRUE(decoded);
      // Expectation starts as the intact record and has one field changed, so the final comparison
      // also proves that the other members were left alone.
      StageOverlay expected = original;
      if (c.reset) {
        c.reset(expected, defaults);
      } else {
        // The replacement id must be a real one and not the stored one. It is then adopted into
        // the expectation so that the comparison covers the remaining fields.
        EXPECT_FALSE(decoded->id.isNull());
        EXPECT_NE(decoded->id, original.id);
        expected.id = decoded->id;
      }
      EXPECT_EQ(*decoded, expected);
    }
  }
}

// Covers path without aspect as well as both and neither, because each optional is written on its
// own account and not as a pair.
TEST(StageOverlayJson, KeysAreWrittenInFieldOrderWithMediaKeysOnlyWhenSet) {
  struct Case {
    const char* label;
    StageOverlay overlay;
    std::vector<std::string> keys;
  };
  StageOverlay plain = customOverlay();
  plain.path.reset();
  plain.aspect.reset();
  StageOverlay pathOnly = plain;
  pathOnly.path = QStringLiteral("/tmp/a.png");
  std::vector<std::string> pathKeys = keysWithoutMedia;
  pathKeys.insert(std::find(pathKeys.begin(), pathKeys.end(), "loop"), "path");
  const std::vector<Case> cases{
      {"default", StageOverlay{}, keysWithoutMedia},
      {"no media", plain, keysWithoutMedia},
      {"path only", pathOnly, pathKeys},
      {"path and aspect", customOverlay(), keysWithMedia()},
  };
  // The counts are spelled out so that an accidental edit of the lists fails here, even if toJson
  // was changed in the same way.
  EXPECT_EQ(keysWithoutMedia.size(), 25u);
  EXPECT_EQ(keysWithMedia().size(), 27u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Json j = c.overlay.toJson();
    EXPECT_EQ(keysOf(j), c.keys);
    // Goes through text, not just the Json value, so number and string formatting are tested too.
    // The decoder returns an optional, which equals the overlay only if it holds a value and that
    // value matches.
    EXPECT_EQ(StageOverlay::fromJson(test::parseJson(j.dump())), c.overlay);
  }
}

// Pins the stored form itself, which a round trip cannot do: reader and writer could change
// together and still agree. The id is upper case without braces, unlike the output of
// QUuid::toString, and 0x6BB3FF is stored as the decimal integer 107 * 65536 + 179 * 256 + 255 =
// 7058431.
TEST(StageOverlayJson, ValuesUseTheirStoredForms) {
  StageOverlay o = customOverlay();
  o.fillHex = 0x6BB3FF;
  const Json j = o.toJson();
  EXPECT_EQ(j["id"], "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
  EXPECT_EQ(j["kind"], "video");
  EXPECT_EQ(j["font"], "mono");
  EXPECT_EQ(j["shape"], "ellipse");
  EXPECT_TRUE(j["fillHex"].is_number_integer());
  EXPECT_EQ(j["fillHex"], 7058431);
  EXPECT_EQ(j["visible"], false);
  EXPECT_EQ(j["path"], "/home/me/Videos/intro clip.mp4");
  EXPECT_EQ(j["text"], "Line one\nLine two");
}

// The decoder checks type, not range, so nothing is clamped here and code using these fields must
// cope with odd values. 4294967295 is the largest 32-bit value and is kept whole, including the
// byte above the six colour digits.
TEST(StageOverlayJson, OutOfRangeValuesAreTakenAsStored) {
  const auto o = StageOverlay::fromJson(test::parseJson(
      R"({"x": -3, "y": 2.5, "opacity": 7, "volume": -1, "fontSize": 0, "aspect": -0.5, "textHex": 4294967295})"));
  ASSERT_TRUE(o);
  EXPECT_EQ(o->x, -3);
  EXPECT_EQ(o->y, 2.5);
  EXPECT_EQ(o->opacity, 7);
  EXPECT_EQ(o->volume, -1);
  EXPECT_EQ(o->fontSize, 0);
  EXPECT_EQ(o->aspect, -0.5);
  EXPECT_EQ(o->textHex, 0xFFFFFFFFu);
}

// JSON has no notation for NaN or infinity, so these fields cannot keep their value. What is
// checked is the result after writing and reading back: y, for example, goes from minus infinity
// to 0.1, not to the custom -0.05.
TEST(StageOverlayJson, NonFiniteNumbersAreWrittenAsFieldDefaults) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  StageOverlay damaged = customOverlay();
  damaged.x = nan;
  damaged.y = -inf;
  damaged.width = inf;
  damaged.height = nan;
  damaged.opacity = nan;
  damaged.rotation = inf;
  damaged.fontSize = nan;
  damaged.fillOpacity = -inf;
  damaged.strokeWidth = nan;
  damaged.cornerRadius = inf;
  damaged.volume = nan;
  damaged.aspect = nan;

  const auto back = StageOverlay::fromJson(test::parseJson(damaged.toJson().dump()));
  ASSERT_TRUE(back);
  const StageOverlay d;
  // Fields that were finite must come back with their custom values, so the expectation is the
  // custom record with just the damaged fields replaced.
  StageOverlay expected = customOverlay();
  expected.x = d.x;
  expected.y = d.y;
  expected.width = d.width;
  expected.height = d.height;
  expected.opacity = d.opacity;
  expected.rotation = d.rotation;
  expected.fontSize = d.fontSize;
  expected.fillOpacity = d.fillOpacity;
  expected.strokeWidth = d.strokeWidth;
  expected.cornerRadius = d.cornerRadius;
  expected.volume = d.volume;
  expected.aspect.reset();  // no usable aspect: the box sizes the media
  EXPECT_EQ(*back, expected);
}

// ---- font and text --------------------------------------------------------------

TEST(StageOverlayFont, PointSizeIsAShareOfTheShorterSideWithAFloorOfFour) {
  struct Case {
    double fontSize;
    Size frame;
    double points;
  };
  // The size is fontSize times the shorter side, but at least 4: 0.5 of 100x10 gives 5, while 0.03
  // of 100x100 would give 3 and is raised to 4. Landscape and portrait of the same frame agree.
  // Zero, negative and NaN sizes and an empty frame also end at 4, since QFont needs a size above
  // zero.
  const std::vector<Case> cases{
      {0.001, {1920, 1080}, 4},      {0.06, {1920, 1080}, 1080 * 0.06}, {0.06, {1080, 1920}, 1080 * 0.06},
      {0.1, {3840, 2160}, 216},      {0.5, {100, 10}, 5},               {0.03, {100, 100}, 4},
      {0, {1920, 1080}, 4},          {-0.2, {1920, 1080}, 4},           {0.06, {0, 0}, 4},
      {std::numeric_limits<double>::quiet_NaN(), {1920, 1080}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fontSize << " of " << c.frame.width << "x" << c.frame.height);
    StageOverlay o;
    o.fontSize = c.fontSize;
    EXPECT_DOUBLE_EQ(o.fontFor(c.frame).pointSizeF(), c.points);
  }
  StageOverlay o;
  // The default fontSize of 0.06 on 1080 lines, checked against a plain literal instead of the
  // product used in the table.
  EXPECT_DOUBLE_EQ(o.fontFor({1920, 1080}).pointSizeF(), 64.8);
}

TEST(StageOverlayFont, WeightFollowsBold) {
  StageOverlay o;
  o.bold = true;
  EXPECT_EQ(o.fontFor({1920, 1080}).weight(), QFont::Bold);
  o.bold = false;
  EXPECT_EQ(o.fontFor({1920, 1080}).weight(), QFont::Normal);
}

TEST(StageOverlayFont, DesignChoosesTheFamily) {
  StageOverlay o;
  // Indexed by the numeric value of the enumeration, so it relies on the four designs running from
  // 0 to 3. A fifth design needs a larger array.
  QFont byDesign[4];
  for (OverlayFont design : allCases<OverlayFont>()) {
    o.font = design;
    byDesign[static_cast<int>(design)] = o.fontFor({1920, 1080});
    EXPECT_EQ(byDesign[static_cast<int>(design)].family(), overlayFontFamily(design)) << rawValue(design);
  }
  // Just these two are pinned by name. For mono the checks below look at how the chosen face
  // behaves.
  EXPECT_EQ(overlayFontFamily(OverlayFont::standard), QStringLiteral("sans-serif"));
  EXPECT_EQ(overlayFontFamily(OverlayFont::serif), QStringLiteral("serif"));
  // What the reader sees: one advance for every letter only for mono, and a
  // serif face different from the standard one.
  const QFont& mono = byDesign[static_cast<int>(OverlayFont::mono)];
  EXPECT_TRUE(test::everyGlyphHasOneAdvance(mono)) << QFontInfo(mono).family().toStdString();
  // The counter-check: without it, a helper that answered yes for any font would go unnoticed.
  EXPECT_FALSE(test::everyGlyphHasOneAdvance(byDesign[static_cast<int>(OverlayFont::standard)]));
  // A face that declares itself monospaced is preferred when one is installed,
  // so the font matcher and text layout treat it as such.
  const QStringList families = QFontDatabase::families();
  // Private families are skipped because they are meant for the system's own use and not for
  // selection by name.
  const bool declaredInstalled = std::any_of(families.begin(), families.end(), [](const QString& f) {
    return !QFontDatabase::isPrivateFamily(f) && QFontDatabase::isFixedPitch(f);
  });
  // Depends on the fonts of the machine running the test, so the stricter demand applies just
  // where it can be met.
  if (declaredInstalled) {
    EXPECT_TRUE(QFontInfo(mono).fixedPitch()) << QFontInfo(mono).family().toStdString();
  }
  // QFontInfo reports the face actually matched, whereas QFont::family returns the name requested.
  // Two different requests could still resolve to the same installed face, which this would
  // reveal.
  EXPECT_NE(QFontInfo(byDesign[static_cast<int>(OverlayFont::serif)]).family(),
            QFontInfo(byDesign[static_cast<int>(OverlayFont::standard)]).family());
}

TEST(StageOverlayText, AttributedTextIsCentredInTheTextColour) {
  struct Case {
    QString text;
    uint32_t textHex;
    QString expectedText;
    uint32_t expectedHex;
  };
  // Empty text becomes a single space. In the last row the top byte of 0xFF6BB3FF is dropped,
  // leaving 0x6BB3FF.
  const std::vector<Case> cases{
      {QString(), 0xFFFFFF, QStringLiteral(" "), 0xFFFFFF},
      {QStringLiteral("Hello"), 0x102030, QStringLiteral("Hello"), 0x102030},
      {QStringLiteral("Two\nlines"), 0xFF6BB3FF, QStringLiteral("Two\nlines"), 0x6BB3FF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expectedText.toStdString());
    StageOverlay o;
    o.text = c.text;
    o.textHex = c.textHex;
    o.fontSize = 0.05;
    const auto t = o.attributedText({1280, 720});
    EXPECT_EQ(t.text, c.expectedText);
    EXPECT_EQ(t.font, o.fontFor({1280, 720}));
    // 0.05 of the shorter side, 720, is 36 points, well above the floor.
    EXPECT_DOUBLE_EQ(t.font.pointSizeF(), 36);
    EXPECT_EQ(hexValue(t.color), c.expectedHex);
    // The text is opaque even where the top byte of textHex is zero, so that byte is not taken as
    // alpha.
    EXPECT_EQ(t.color.alphaF(), 1.0f);
    // Alignment is a set of flags, so the horizontal bit is tested alone and the vertical choice
    // stays open.
    EXPECT_TRUE(t.alignment & Qt::AlignHCenter);
  }
}

// ---- media type lists -------------------------------------------------------------

TEST(StageOverlayMediaTypes, ListsHoldKnownTypesInPickerOrder) {
  const QStringList& images = StageOverlay::imageTypes();
  const QStringList& videos = StageOverlay::videoTypes();
  // Compares addresses, not contents: repeated calls must return the same list object, which is
  // what makes holding the references above valid.
  EXPECT_EQ(&images, &StageOverlay::imageTypes()) << "built once";
  EXPECT_EQ(&videos, &StageOverlay::videoTypes()) << "built once";
  EXPECT_EQ(images, (QStringList{"image/png", "image/jpeg", "image/gif", "image/svg+xml", "image/heic", "image/tiff",
                                 "image/webp", "image/bmp", "image/*"}));
  EXPECT_EQ(videos, (QStringList{"video/x-matroska", "video/mp4", "video/quicktime", "video/*"}));

  // Every concrete entry must be a type the system's MIME database knows, or a
  // picker filter built from it would silently show nothing.
  QMimeDatabase db;
  for (const QStringList* list : {&images, &videos}) {
    for (const QString& type : *list) {
      // Wildcards are patterns, not names in the database, so a lookup would fail for them.
      if (type.endsWith(QLatin1String("/*"))) continue;
      SCOPED_TRACE(type.toStdString());
      const QMimeType mime = db.mimeTypeForName(type);
      EXPECT_TRUE(mime.isValid());
      // A type can be known and still have no file suffix, which would leave a suffix-based filter
      // with nothing to match.
      EXPECT_FALSE(mime.suffixes().isEmpty());
    }
  }
}

}  // namespace
}  // namespace qv
