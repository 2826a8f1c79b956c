/*
 * Pins down how the json helpers turn parsed text into C++ values and back. A conversion gives an
 * empty optional when the type, shape or range doesn't fit, and a failed read returns false with
 * its target untouched. Documents come from test::parseJson or from json::parse, which is itself
 * under test and reports bad text through an empty optional. A number too large for a double
 * becomes a marker in its own place, which isOutOfRangeNumber recognises and the conversions
 * refuse. The tests share just the Fruit enum and one huge integer text, so they can run in any
 * order.
 */
#include "platform/Json.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

enum class Fruit { apple, pear };
}  // namespace
// The specialization has to stand in qv itself, since a template can't be specialized from the
// unnamed namespace nested inside it; that is why the namespace closes and reopens here. The
// strings are the raw values that encode writes and toEnum matches, and the order is the one
// allCases returns.
template <> struct EnumTraits<Fruit> {
  static constexpr std::array cases{EnumCase<Fruit>{Fruit::apple, "apple"}, EnumCase<Fruit>{Fruit::pear, "pear"}};
};
namespace {

TEST(Json, ScalarConversionsAcceptOnlyTheirOwnType) {
  const Json j = test::parseJson(R"({"d": 1.5, "i": 7, "f": 3.0, "neg": -1, "b": true, "s": "x",
                                     "big": 4294967296, "half": 2.5, "null": null})");
  EXPECT_EQ(json::toDouble(j["d"]), 1.5);
  EXPECT_EQ(json::toDouble(j["i"]), 7.0);
  EXPECT_EQ(json::toDouble(j["b"]), std::nullopt);
  EXPECT_EQ(json::toDouble(j["s"]), std::nullopt);
  // A double passes as an integer only when it has no fraction: 3.0 gives 3, while 2.5 is refused
  // rather than rounded.
  EXPECT_EQ(json::toInt(j["f"]), 3);
  EXPECT_EQ(json::toInt(j["half"]), std::nullopt);
  // Neither value may wrap: cast to 32 unsigned bits, -1 would become 4294967295 and 4294967296
  // (2^32) would become 0.
  EXPECT_EQ(json::toUInt32(j["neg"]), std::nullopt);
  EXPECT_EQ(json::toUInt32(j["big"]), std::nullopt);
  EXPECT_EQ(json::toUInt32(j["i"]), 7u);
  EXPECT_EQ(json::toBool(j["b"]), true);
  EXPECT_EQ(json::toBool(j["i"]), std::nullopt);
  EXPECT_EQ(json::toString(j["s"]), QStringLiteral("x"));
  EXPECT_EQ(json::toString(j["i"]), std::nullopt);
  // 1e300 is finite and whole, so it takes a range check to stop it; casting a double that doesn't
  // fit an int is undefined behavior.
  EXPECT_EQ(json::decode<int>(test::parseJson("1e300")), std::nullopt);
}

TEST(Json, GeometryFormsRoundTripAndRejectMalformedShapes) {
  const Rect r{1.5, -2, 300, 400.25};
  EXPECT_EQ(json::fromRect(r).dump(), "[[1.5,-2.0],[300.0,400.25]]");
  EXPECT_EQ(json::toRect(json::fromRect(r)), r);
  EXPECT_EQ(json::toPoint(test::parseJson("[3, 4]")), (Point{3, 4}));
  // Elements after the second are ignored, while fewer than two are refused below.
  EXPECT_EQ(json::toPoint(test::parseJson("[3, 4, 5]")), (Point{3, 4}));
  for (const char* bad : {"[3]", "[\"3\", 4]", "{\"x\": 1}", "3", "[[1,2]]", "[[1,2],[3]]"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(json::toRect(test::parseJson(bad)).has_value());
    // The two nested shapes are tried as rects only. The std::string wrapper makes this compare
    // text; == on two const char* would compare addresses.
    if (std::string(bad) != "[[1,2],[3]]" && std::string(bad) != "[[1,2]]") {
      EXPECT_FALSE(json::toPoint(test::parseJson(bad)).has_value());
    }
  }
}

TEST(Json, UuidsAreWrittenUpperCaseAndReadOnlyInCanonicalForm) {
  const QUuid id = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
  EXPECT_EQ(json::fromUuid(id), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
  EXPECT_EQ(json::toUuid(Json("e621e1f8-c36c-495a-93fc-0c247a3e6e5f")), id);
  EXPECT_EQ(json::toUuid(Json("E621E1F8-C36C-495A-93FC-0C247A3E6E5F")), id);
  // QUuid's own parser also takes the braced form, so toUuid has to be stricter than that. The
  // last string is one digit short, 35 characters instead of 36.
  for (const char* bad : {"{e621e1f8-c36c-495a-93fc-0c247a3e6e5f}", "e621e1f8c36c495a93fc0c247a3e6e5f",
                          "not a uuid", "", "e621e1f8-c36c-495a-93fc-0c247a3e6e5"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(json::toUuid(Json(bad)).has_value());
  }
  EXPECT_FALSE(json::toUuid(Json(5)).has_value());
}

TEST(Json, EnumsDecodeOnlyFromTheirExactRawValue) {
  EXPECT_EQ(json::toEnum<Fruit>(Json("pear")), Fruit::pear);
  // The match is exact: no case folding and no trimming of spaces.
  for (const char* bad : {"Pear", "PEAR", " pear", "pear ", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(json::toEnum<Fruit>(Json(bad)).has_value());
  }
  EXPECT_EQ(json::encode(Fruit::apple), "apple");
  EXPECT_EQ(allCases<Fruit>(), (std::vector<Fruit>{Fruit::apple, Fruit::pear}));
}

TEST(Json, ReadLeavesTheFieldAloneForMissingNullOrWrongMembers) {
  const Json j = test::parseJson(R"({"a": 2.0, "n": null, "s": "text", "o": 4})");
  // Each target starts at 1, a value no member holds, so an untouched target can be told from one
  // overwritten with 2 or reset to 0.
  double a = 1, n = 1, s = 1, missing = 1;
  EXPECT_TRUE(json::read(j, "a", a));
  EXPECT_FALSE(json::read(j, "n", n));
  EXPECT_FALSE(json::read(j, "s", s));
  EXPECT_FALSE(json::read(j, "missing", missing));
  EXPECT_EQ(a, 2.0);
  EXPECT_EQ(n, 1.0);
  EXPECT_EQ(s, 1.0);
  EXPECT_EQ(missing, 1.0);

  std::optional<double> opt;
  // A null reports false even for an optional target: the result says whether a value was read,
  // not whether null is allowed.
  EXPECT_FALSE(json::read(j, "n", opt));
  EXPECT_FALSE(opt.has_value());
  EXPECT_TRUE(json::read(j, "o", opt));
  EXPECT_EQ(opt, 4.0);

  double fromArray = 9;
  // Looking up a key in an array counts as a missing member and doesn't throw.
  EXPECT_FALSE(json::read(test::parseJson("[1, 2]"), "a", fromArray));
  EXPECT_EQ(fromArray, 9);
}

TEST(Json, ListsAreAllOrNothingUnlessElementsAreReadOneByOne) {
  const Json j = test::parseJson(R"({"l": [1, "two", 3], "notList": {"a": 1}})");
  // The 42 shows that a failed read neither clears the list nor leaves the 1 that precedes the bad
  // element.
  std::vector<int> strict{42};
  EXPECT_FALSE(json::read(j, "l", strict));
  EXPECT_EQ(strict, std::vector<int>{42});

  std::vector<int> kept{42};
  // Here the old content is replaced and "two" is skipped, so true doesn't mean that every element
  // was read. Only a value that is no list gives false, and then the earlier result stays.
  EXPECT_TRUE(json::readElements(j, "l", kept));
  EXPECT_EQ(kept, (std::vector<int>{1, 3}));
  EXPECT_FALSE(json::readElements(j, "notList", kept));
  EXPECT_EQ(kept, (std::vector<int>{1, 3}));
}

TEST(Json, WritingLeavesOutAbsentOptionalsAndNeverWritesNonFiniteNumbers) {
  Json j = Json::object();
  json::write(j, "absent", std::optional<double>{});
  json::write(j, "present", std::optional<double>{2.5});
  // JSON has no NaN or infinity, so the last argument is written in their place: 0.27 and 30. A
  // point has no such argument and its NaN coordinate becomes 0. The expected text also fixes that
  // members keep the order they were written in and that an absent optional leaves no key, not a
  // null.
  json::writeNumber(j, "nan", std::numeric_limits<double>::quiet_NaN(), 0.27);
  json::writeNumber(j, "inf", std::numeric_limits<double>::infinity(), 30);
  json::write(j, "pointNaN", Point{std::numeric_limits<double>::quiet_NaN(), 1});
  EXPECT_EQ(j.dump(), R"({"present":2.5,"nan":0.27,"inf":30.0,"pointNaN":[0.0,1.0]})");
}

TEST(Json, ParseRejectsGarbageWithoutThrowing) {
  EXPECT_FALSE(json::parse("{not json").has_value());
  EXPECT_FALSE(json::parse("\xff\xfe").has_value());
  EXPECT_TRUE(json::parse("[1]").has_value());
}

// ---- numbers beyond a double --------------------------------------------------------

const std::string kHugeInteger = "1" + std::string(400, '0');

TEST(JsonOutOfRange, OneHugeNumberMarksOnlyItsOwnMember) {
  struct Case {
    const char* name;
    std::string text;
    std::string markedKey;
    std::string plainText;  // the same document without the marked member
  };
  // The largest double is about 1.8e308, so 1e400 overflows in every spelling used here. The
  // neighbours hold number-like text in strings, escaped quotes and odd spacing, which must not
  // shift the mark to another member. With the repeated key, the marker replaces the earlier 5.
  const std::vector<Case> cases{
      {"exponent", R"({"a": 1e400, "b": 2})", "a", R"({"b": 2})"},
      {"negative", R"({"b": "x", "a": -1e400})", "a", R"({"b": "x"})"},
      {"fraction and signed exponent", R"({"a": 1.5E+400, "b": [1, 2]})", "a", R"({"b": [1, 2]})"},
      {"400 digits", R"({"a": )" + kHugeInteger + R"(, "b": true})", "a", R"({"b": true})"},
      {"strings around it stay strings", R"({"s": "1e400", "a": 1e400, "u": "after", "v": ["", "w"]})", "a",
       R"({"s": "1e400", "u": "after", "v": ["", "w"]})"},
      {"escaped quote before it", R"({"k\"": "a\\", "a": 1e400, "z": "\"1e400"})", "a",
       R"({"k\"": "a\\", "z": "\"1e400"})"},
      {"spaces before the colon", "{\"s\" : \"t\" ,\n \"a\"\t:\r1e400, \"b\" :\"c\"}", "a",
       R"({"s": "t", "b": "c"})"},
      {"a repeated key keeps the last value", R"({"a": 5, "a": 1e400, "b": "x"})", "a", R"({"b": "x"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto j = json::parse(c.text);
    ASSERT_TRUE(j.has_value());
    ASSERT_TRUE(j->contains(c.markedKey));
    EXPECT_TRUE(json::isOutOfRangeNumber(j->at(c.markedKey)));
    // Erasing the marked member from a copy and comparing the remainder shows that the other
    // members came through unchanged.
    Json rest = *j;
    rest.erase(c.markedKey);
    EXPECT_EQ(rest, test::parseJson(c.plainText));
  }
}

TEST(JsonOutOfRange, MarksInsideNestedContainersKeepTheDocumentOrder) {
  const auto j = json::parse(R"({"z": 1, "o": {"x": [{"y": 1e400, "q": "r"}, 1e400, "s"], "w": "v"}, "a": 1e400})");
  ASSERT_TRUE(j.has_value());
  std::vector<std::string> keys;
  // Sorted keys would read a, o, z; the document's own order has to survive the marking.
  for (auto it = j->begin(); it != j->end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "o", "a"}));
  const Json& list = (*j)["o"]["x"];
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(json::isOutOfRangeNumber(list[0]["y"]));
  EXPECT_EQ(list[0]["q"], "r");
  EXPECT_TRUE(json::isOutOfRangeNumber(list[1]));
  EXPECT_EQ(list[2], "s");
  EXPECT_EQ((*j)["o"]["w"], "v");
  EXPECT_TRUE(json::isOutOfRangeNumber((*j)["a"]));
  EXPECT_EQ((*j)["z"], 1);
}

TEST(JsonOutOfRange, TinyNumbersAndOrdinaryDocumentsAreNotMarked) {
  // Only overflow is marked. 1e-400 lies below the smallest double and rounds to 0, which is an
  // ordinary value, and the "max" text is exactly the largest finite double.
  const auto j = json::parse(R"({"tiny": 1e-400, "max": 1.7976931348623157e308, "s": "1e400", "n": -0})");
  ASSERT_TRUE(j.has_value());
  EXPECT_EQ(json::toDouble((*j)["tiny"]), 0.0);
  EXPECT_EQ(json::toDouble((*j)["max"]), std::numeric_limits<double>::max());
  EXPECT_EQ((*j)["s"], "1e400");
  for (auto it = j->begin(); it != j->end(); ++it) EXPECT_FALSE(json::isOutOfRangeNumber(it.value())) << it.key();
}

TEST(JsonOutOfRange, TextThatIsNoJsonStaysRefused) {
  // Each text has a syntax error apart from the huge number, such as a trailing comma, a second
  // exponent, a leading zero or a number as key. Handling the number must not make such text
  // acceptable.
  for (const char* bad : {R"({"a": 1e400,})", R"({"a": 1e400e5})", R"({"a": 1e400)", R"({"a": 01e400})",
                          R"([1e400 2])", R"([1e400, "open)", R"({"a": 1e400} x)", R"({1e400: 1})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(json::parse(bad).has_value());
  }
}

TEST(JsonOutOfRange, TheMarkerIsReadByNoConversion) {
  const Json j = *json::parse(R"({"m": 1e400, "l": [1, 1e400, 3]})");
  const Json& m = j["m"];
  EXPECT_EQ(json::toDouble(m), std::nullopt);
  EXPECT_EQ(json::toInt(m), std::nullopt);
  EXPECT_EQ(json::toUInt32(m), std::nullopt);
  EXPECT_EQ(json::toBool(m), std::nullopt);
  EXPECT_EQ(json::toString(m), std::nullopt);
  EXPECT_EQ(json::toUuid(m), std::nullopt);
  EXPECT_EQ(json::toPoint(m), std::nullopt);
  EXPECT_EQ(json::toEnum<Fruit>(m), std::nullopt);
  // Present, unlike a null: a reader can tell an unreadable member from a missing one.
  EXPECT_NE(json::member(j, "m"), nullptr);

  double number = 7;
  EXPECT_FALSE(json::read(j, "m", number));
  EXPECT_EQ(number, 7);
  // Inside a list the marker behaves like any element of the wrong type: the strict read refuses
  // the whole list, and readElements drops it and keeps 1 and 3.
  std::vector<double> strict{9};
  EXPECT_FALSE(json::read(j, "l", strict));
  EXPECT_EQ(strict, std::vector<double>{9});
  std::vector<double> kept;
  EXPECT_TRUE(json::readElements(j, "l", kept));
  EXPECT_EQ(kept, (std::vector<double>{1, 3}));
}

TEST(JsonOutOfRange, AHugeNumberAtTheTopIsTheMarkerItself) {
  const auto j = json::parse(" -1e999 ");
  ASSERT_TRUE(j.has_value());
  EXPECT_TRUE(json::isOutOfRangeNumber(*j));
  EXPECT_FALSE(j->is_object());
}

// ---- 64-bit integers ------------------------------------------------------------------

TEST(Json, IntegersKeepTheir64BitExtremesAndRefuseWhatLiesBeyond) {
  struct Case {
    const char* text;
    std::optional<int64_t> expected;
  };
  // The values just past 32 bits would expose a detour through int. Cast blindly, 2^63 would turn
  // into the minimum and 2^64 - 1 into -1. The maximum itself rounds up to 2^63 as a double, so a
  // "not above the maximum" check done in doubles would let 9223372036854775808.0 through; the
  // upper bound has to exclude 2^63.
  const std::vector<Case> cases{
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {"2147483648", int64_t{2147483648}},
      {"-2147483649", int64_t{-2147483649}},
      {"4294967296.0", int64_t{4294967296}},
      {"9223372036854775808", std::nullopt},     // 2^63
      {"18446744073709551615", std::nullopt},    // 2^64 - 1
      {"9223372036854775808.0", std::nullopt},   // 2^63 as a double
      {"1e19", std::nullopt},
      {"2147483648.5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(json::decode<int64_t>(test::parseJson(c.text)), c.expected);
  }
}

}  // namespace
}  // namespace qv
