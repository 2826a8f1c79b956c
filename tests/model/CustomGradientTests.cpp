/*
 * Checks how CustomGradient is written to JSON, read back and compared. customGradient supplies a
 * fixed gradient that the tests damage or change one member at a time, then compare as a whole. A
 * bad member falls back to its default alone, except for the id, which gets a fresh value each
 * time, so tests that reach this fallback copy the decoded id before comparing.
 */
#include "model/CustomGradient.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace qv {

// GoogleTest finds this by argument-dependent lookup and then prints gradients as JSON in
// failures. It has to stand in qv itself, since that lookup does not search the unnamed namespace.
static void PrintTo(const CustomGradient& g, std::ostream* os) { *os << g.toJson().dump(); }

namespace {

// The keys in iteration order, so that a test can check the order as well as the names.
std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// The result must be the same on every call, because tests call it again to get an untouched copy;
// hence the fixed id. The line break, the black first colour and the negative fractional angle are
// values that careless encoding could lose.
CustomGradient customGradient() {
  CustomGradient g;
  g.id = QUuid(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
  g.name = QStringLiteral("Sea glass\nsecond line");
  g.kind = CustomGradient::Kind::mesh;
  g.colors = {0x000000, 0x10E0C0, 0xFFFFFF, 0x204080};
  g.angle = -137.5;
  return g;
}

TEST(CustomGradientJson, EmptyObjectGivesTheNewGradientDefaults) {
  const auto a = CustomGradient::fromJson(Json::object());
  const auto b = CustomGradient::fromJson(Json::object());
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_FALSE(a->id.isNull());
  EXPECT_NE(a->id, b->id) << "each fallback id is freshly made";
  EXPECT_EQ(a->name, QStringLiteral("My gradient"));
  EXPECT_EQ(a->kind, CustomGradient::Kind::linear);
  EXPECT_EQ(a->colors, (std::vector<uint32_t>{0xFF5F8F, 0x6A3DE8}));
  EXPECT_EQ(a->angle, 45);

  CustomGradient fresh;
  // A default gradient does not share the decoded one's id, so the ids are made equal before the
  // other fields are compared.
  fresh.id = a->id;
  EXPECT_EQ(*a, fresh) << "a new gradient and a decoded empty object agree";
}

TEST(CustomGradientJson, NonObjectFails) {
  for (const char* text : {"null", "[]", "[1, 2]", "45", "\"linear\"", "true"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(CustomGradient::fromJson(test::parseJson(text)));
  }
}

TEST(CustomGradientJson, WritesFiveKeysInOrderAndReadsThemBack) {
  const CustomGradient g = customGradient();
  const Json j = g.toJson();
  EXPECT_EQ(keysOf(j), (std::vector<std::string>{"id", "name", "kind", "colors", "angle"}));
  // The id is written in upper case and without braces, unlike the default text form of QUuid.
  EXPECT_EQ(j["id"], "6F9619FF-8B86-D011-B42D-00C04FC964FF");
  EXPECT_EQ(j["kind"], "mesh");
  EXPECT_EQ(j["colors"], Json::array({0, 0x10E0C0, 0xFFFFFF, 0x204080}));
  EXPECT_EQ(CustomGradient::fromJson(test::parseJson(j.dump())), g);
  // The remaining kinds are checked as values, without going through text again.
  for (CustomGradient::Kind kind : allCases<CustomGradient::Kind>()) {
    CustomGradient k = g;
    k.kind = kind;
    EXPECT_EQ(CustomGradient::fromJson(k.toJson()), k);
  }
}

TEST(CustomGradientJson, KindRawValuesAreExact) {
  EXPECT_EQ(allCases<CustomGradient::Kind>(),
            (std::vector{CustomGradient::Kind::linear, CustomGradient::Kind::radial, CustomGradient::Kind::mesh}));
  for (const char* raw : {"linear", "radial", "mesh"}) EXPECT_TRUE(enumFromRaw<CustomGradient::Kind>(raw)) << raw;
  for (const char* raw : {"Linear", "RADIAL", " mesh", "conic", ""})
    EXPECT_FALSE(enumFromRaw<CustomGradient::Kind>(raw)) << raw;
}

TEST(CustomGradientJson, NonFiniteAngleIsWrittenAsTheDefault) {
  for (double angle : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
    CustomGradient g = customGradient();
    g.angle = angle;
    const Json j = g.toJson();
    // Fatal, because reading a double from a value that is not a number would throw on the next
    // line.
    ASSERT_TRUE(j["angle"].is_number());
    EXPECT_EQ(j["angle"].get<double>(), 45);
    EXPECT_TRUE(json::parse(j.dump())) << "the written text must stay valid JSON";
  }
}

// One damaged member and its expected effect. An empty reset marks the id rows, whose result
// cannot be known beforehand.
struct MemberCase {
  const char* key;
  Json value;  // a discarded value removes the member
  std::function<void(CustomGradient&)> reset;
};

TEST(CustomGradientJson, UnreadableMemberTakesItsDefaultAlone) {
  // Source of the expected defaults, used for every member but the id. The reset functions refer
  // to it, so it has to outlive cases.
  const CustomGradient d;
  const auto defaultColors = [&](CustomGradient& g) { g.colors = d.colors; };
  // The colour list is kept or dropped as a whole: one bad entry such as "green" or -1 brings back
  // both default colours. 4294967296 is one more than a 32-bit colour can hold, and must not wrap
  // round to 0.
  const std::vector<MemberCase> cases{
      {"id", Json("not-a-uuid"), nullptr},
      {"id", Json(42), nullptr},
      {"id", Json(nullptr), nullptr},
      {"name", Json(7), [&](CustomGradient& g) { g.name = d.name; }},
      {"name", Json(Json::value_t::discarded), [&](CustomGradient& g) { g.name = d.name; }},
      {"kind", Json("Radial"), [&](CustomGradient& g) { g.kind = d.kind; }},
      {"kind", Json(2), [&](CustomGradient& g) { g.kind = d.kind; }},
      {"colors", Json(0xFF0000), defaultColors},
      {"colors", Json(nullptr), defaultColors},
      {"colors", Json::array({0xFF0000, "green", 0x0000FF}), defaultColors},
      {"colors", Json::array({0xFF0000, -1}), defaultColors},
      {"colors", Json::array({0xFF0000, 4294967296}), defaultColors},
      {"colors", Json::array({0.5}), defaultColors},
      {"angle", Json("90"), [&](CustomGradient& g) { g.angle = d.angle; }},
      {"angle", Json(Json::value_t::discarded), [&](CustomGradient& g) { g.angle = d.angle; }},
  };
  const CustomGradient original = customGradient();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.value.is_discarded() ? "<missing>" : c.value.dump()));
    Json j = original.toJson();
    if (c.value.is_discarded()) j.erase(c.key);
    else j[c.key] = c.value;
    const auto decoded = CustomGradient::fromJson(j);
    ASSERT_TRUE(decoded);
    CustomGradient expected = original;
    if (c.reset) {
      c.reset(expected);
    } else {  // the id falls back to a fresh one
      EXPECT_FALSE(decoded->id.isNull());
      EXPECT_NE(decoded->id, original.id);
      // Taking over the new id lets the comparison below cover the other four fields.
      expected.id = decoded->id;
    }
    EXPECT_EQ(*decoded, expected);
  }
}

TEST(CustomGradientJson, EmptyColourListAndLowerCaseIdAreReadAsStored) {
  const auto g = CustomGradient::fromJson(
      test::parseJson(R"({"id": "6f9619ff-8b86-d011-b42d-00c04fc964ff", "colors": []})"));
  ASSERT_TRUE(g);
  // An empty list counts as readable and is not replaced by the default colours, so users of
  // colors have to expect zero entries.
  EXPECT_TRUE(g->colors.empty());
  EXPECT_EQ(g->id, customGradient().id);
}

TEST(CustomGradientEquality, EveryFieldTakesPart) {
  // Each change must really differ from customGradient, or its row would prove nothing. nextafter
  // moves the angle by the smallest possible step, so equality may not allow a tolerance.
  const std::vector<std::pair<const char*, std::function<void(CustomGradient&)>>> changes{
      {"id", [](CustomGradient& g) { g.id = QUuid::createUuid(); }},
      {"name", [](CustomGradient& g) { g.name += QStringLiteral(" "); }},
      {"kind", [](CustomGradient& g) { g.kind = CustomGradient::Kind::radial; }},
      {"colors order", [](CustomGradient& g) { std::swap(g.colors[0], g.colors[1]); }},
      {"colors length", [](CustomGradient& g) { g.colors.push_back(0); }},
      {"angle", [](CustomGradient& g) { g.angle = std::nextafter(g.angle, 1000.0); }},
  };
  for (const auto& [field, change] : changes) {
    SCOPED_TRACE(field);
    CustomGradient g = customGradient();
    change(g);
    EXPECT_NE(g, customGradient());
  }
}

}  // namespace
}  // namespace qv
