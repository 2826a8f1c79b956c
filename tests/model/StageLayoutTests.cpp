// Stage layout values: enumerations and their raw values, stage ratios, the
// parameters' JSON form and lenient reading, and transition timing.
#include "model/StageLayout.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Walks allCases() and turns each case into its text, so one comparison with a literal list covers
// the spelling, the order and the number of cases.
template <typename E> std::vector<std::string> rawValuesInOrder() {
  std::vector<std::string> out;
  for (E e : allCases<E>()) out.emplace_back(rawValue(e));
  return out;
}

template <typename E> void expectRawValuesRoundTrip() {
  for (E e : allCases<E>()) {
    SCOPED_TRACE(std::string(rawValue(e)));
    // The lookup returns an optional, and an empty one differs from every case, so an unrecognised
    // text fails here without a separate check.
    EXPECT_EQ(enumFromRaw<E>(rawValue(e)), e);
  }
}

// Shape and corner are stored under these texts in the layout JSON. Changing one would make values
// already written unreadable, and they would fall back to the default.
TEST(StageLayoutEnums, CasesAndRawValuesInOrder) {
  EXPECT_EQ(rawValuesInOrder<StageScene>(),
            (std::vector<std::string>{"screenAndCamera", "sideBySide", "cameraOnly", "screenOnly", "away"}));
  EXPECT_EQ(rawValuesInOrder<StageAspect>(), (std::vector<std::string>{"landscape", "portrait", "square", "standard",
                                                                        "standardPortrait", "custom"}));
  EXPECT_EQ(rawValuesInOrder<CameraCorner>(),
            (std::vector<std::string>{"bottomLeft", "bottomRight", "topLeft", "topRight"}));
  EXPECT_EQ(rawValuesInOrder<CameraShape>(), (std::vector<std::string>{"circle", "rounded", "square"}));
  expectRawValuesRoundTrip<StageScene>();
  expectRawValuesRoundTrip<StageAspect>();
  expectRawValuesRoundTrip<CameraCorner>();
  expectRawValuesRoundTrip<CameraShape>();
}

TEST(StageLayoutEnums, RawValuesAreCaseSensitiveAndExact) {
  // No trimming, no case folding and no fallback: the caller gets an empty optional and decides
  // what to use instead, as LayoutParams does with its defaults.
  for (const char* text : {"Circle", "CIRCLE", " circle", "circle ", "", "hexagon"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(enumFromRaw<CameraShape>(text), std::nullopt);
  }
  EXPECT_EQ(enumFromRaw<CameraCorner>("topright"), std::nullopt);
  EXPECT_EQ(enumFromRaw<StageScene>("SideBySide"), std::nullopt);
  EXPECT_EQ(enumFromRaw<StageAspect>("Landscape"), std::nullopt);
}

TEST(StageAspectRatio, Table) {
  struct Case {
    const char* name;
    StageAspect aspect;
    double width, height;
    double expected;
  };
  // The custom ratio is width over height, with a zero, negative or NaN height taken as 0.01 and
  // the result held within 0.25 to 4. So 1 x 0 gives 100 and is cut to 4, 0.02 x NaN gives 0.02 /
  // 0.01 = 2, and -1 x 1 gives -1 and is raised to 0.25. The fixed shapes are given 1 x 0, terms
  // that would yield 4 if they were used.
  const std::vector<Case> cases{
      // The custom terms do not touch the fixed shapes.
      {"landscape", StageAspect::landscape, 1, 0, 16.0 / 9.0},
      {"portrait", StageAspect::portrait, 1, 0, 0.5625},
      {"square", StageAspect::square, 1, 0, 1},
      {"standard", StageAspect::standard, 1, 0, 4.0 / 3.0},
      {"standardPortrait", StageAspect::standardPortrait, 1, 0, 0.75},
      {"custom default 21 x 9", StageAspect::custom, 21, 9, 21.0 / 9.0},
      {"custom 3 x 2", StageAspect::custom, 3, 2, 1.5},
      {"custom 1 x 0 divides by 0.01, clamped", StageAspect::custom, 1, 0, 4},
      {"custom 1 x 10 clamped", StageAspect::custom, 1, 10, 0.25},
      {"custom 4 x 1 at the top", StageAspect::custom, 4, 1, 4},
      {"custom 1 x 4 at the bottom", StageAspect::custom, 1, 4, 0.25},
      {"custom negative height divides by 0.01", StageAspect::custom, 1, -5, 4},
      {"custom negative width", StageAspect::custom, -1, 1, 0.25},
      {"custom NaN height divides by 0.01", StageAspect::custom, 0.02, nan, 2},
      {"custom NaN width gives 4", StageAspect::custom, nan, 9, 4},
      {"custom infinite width", StageAspect::custom, inf, 9, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ratio(c.aspect, c.width, c.height), c.expected);
  }
  EXPECT_EQ(ratio(StageAspect::custom), 21.0 / 9.0) << "the settings' default terms";
}

// The defaults are spelled out as literals rather than compared with LayoutParams{}, so a changed
// default is noticed here even when reading and constructing still agree. Optional fields must be
// absent, which is not the same as zero.
void expectDefaultValues(const LayoutParams& p) {
  EXPECT_EQ(p.cameraShape, CameraShape::circle);
  EXPECT_EQ(p.cameraSize, 0.27);
  EXPECT_EQ(p.cameraCorner, CameraCorner::bottomLeft);
  EXPECT_EQ(p.padding, 0.09);
  EXPECT_EQ(p.paddingY, std::nullopt);
  EXPECT_EQ(p.cameraShift, (Point{0, 0}));
  EXPECT_EQ(p.screenShift, (Point{0, 0}));
  EXPECT_EQ(p.sideCameraShare, std::nullopt);
  EXPECT_EQ(p.sideFill, std::nullopt);
  EXPECT_EQ(p.sideCameraFill, std::nullopt);
  EXPECT_EQ(p.sideGap, 0.03);
  EXPECT_EQ(p.sideRadius, std::nullopt);
  EXPECT_EQ(p.sideCameraFirst, false);
  EXPECT_EQ(p.screenOnlyPadding, 0.04);
  EXPECT_EQ(p.cameraOnlyInset, 0);
  EXPECT_EQ(p.cameraOnlyRadius, 0);
}

// Takes text through the parser and the reader in one step. The result is empty when the JSON is
// not an object; a broken member alone does not empty it.
std::optional<LayoutParams> decode(const std::string& text) { return LayoutParams::fromJson(test::parseJson(text)); }

TEST(LayoutParamsJson, NewValueAndEmptyObjectHoldTheDefaults) {
  {
    SCOPED_TRACE("new value");
    expectDefaultValues(LayoutParams{});
  }
  SCOPED_TRACE("{}");
  const auto p = decode("{}");
  ASSERT_TRUE(p);
  expectDefaultValues(*p);
  EXPECT_EQ(*p, LayoutParams{});
}

TEST(LayoutParamsJson, CorruptMembersFallBackOneByOne) {
  // Four kinds of damage at once: an unknown raw value, a number written as text, null, and a pair
  // with one element. None of them makes the read fail as a whole.
  const auto p = decode(R"({"cameraShape": "hexagon", "cameraSize": "0.5", "paddingY": null, "cameraShift": [0.2]})");
  ASSERT_TRUE(p);
  expectDefaultValues(*p);

  // The same corruption next to readable members leaves those alone.
  const auto mixed = decode(R"({"cameraShape": "hexagon", "cameraSize": "0.5", "paddingY": null,
                                "cameraShift": [0.2], "cameraCorner": "topRight", "padding": 0.12,
                                "screenShift": [0.1, -0.2], "sideFill": 0.6})");
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->cameraShape, CameraShape::circle);
  EXPECT_EQ(mixed->cameraSize, 0.27);
  EXPECT_EQ(mixed->paddingY, std::nullopt);
  EXPECT_EQ(mixed->cameraShift, (Point{0, 0}));
  EXPECT_EQ(mixed->cameraCorner, CameraCorner::topRight);
  EXPECT_EQ(mixed->padding, 0.12);
  EXPECT_EQ(mixed->screenShift, (Point{0.1, -0.2}));
  EXPECT_EQ(mixed->sideFill, 0.6);
}

TEST(LayoutParamsJson, SideFillAloneLeavesCameraFillAbsent) {
  // The camera's fill must stay absent rather than be copied from sideFill while reading;
  // otherwise writing the value again would add a member the source did not have.
  const auto p = decode(R"({"sideFill": 0.5})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->sideFill, 0.5);
  EXPECT_EQ(p->sideCameraFill, std::nullopt);
  LayoutParams expected;
  expected.sideFill = 0.5;
  EXPECT_EQ(*p, expected);
}

// Every field away from its default, so a member falling back is visible.
const char* const fullText = R"({"cameraShape": "rounded", "cameraSize": 0.3, "cameraCorner": "topRight",
  "padding": 0.05, "paddingY": 0.07, "cameraShift": [0.1, -0.2], "screenShift": [-0.05, 0.15],
  "sideCameraShare": 0.4, "sideFill": 0.8, "sideCameraFill": 0.6, "sideGap": 0.02, "sideRadius": 0.05,
  "sideCameraFirst": true, "screenOnlyPadding": 0.1, "cameraOnlyInset": 0.05, "cameraOnlyRadius": 0.04})";

// The same value as fullText, given by position, so the entries must follow the order of the
// fields in LayoutParams. A new field needs an entry here, in fullText and in the list of written
// keys.
LayoutParams fullParams() {
  return {CameraShape::rounded, 0.3, CameraCorner::topRight, 0.05, 0.07, {0.1, -0.2}, {-0.05, 0.15}, 0.4, 0.8, 0.6,
          0.02, 0.05, true, 0.1, 0.05, 0.04};
}

TEST(LayoutParamsJson, EveryMemberIsReadOnItsOwn) {
  struct Case {
    const char* key;
    std::optional<std::string> value;  // none: the member is missing
    std::function<void(LayoutParams&)> fallBack;
  };
  // Types are not converted, so 1 is no boolean, true is no number and "0.4" is no share; a corner
  // is not read from an index. A pair is taken whole or not at all, so [0.1, "0.2"] gives {0, 0}
  // rather than keeping 0.1. Plain fields return to their default, optional ones become absent.
  const std::vector<Case> cases{
      {"cameraShape", R"("hexagon")", [](LayoutParams& p) { p.cameraShape = CameraShape::circle; }},
      {"cameraShape", R"("Rounded")", [](LayoutParams& p) { p.cameraShape = CameraShape::circle; }},
      {"cameraShape", "1", [](LayoutParams& p) { p.cameraShape = CameraShape::circle; }},
      {"cameraSize", R"("0.5")", [](LayoutParams& p) { p.cameraSize = 0.27; }},
      {"cameraSize", "true", [](LayoutParams& p) { p.cameraSize = 0.27; }},
      {"cameraSize", "[0.5]", [](LayoutParams& p) { p.cameraSize = 0.27; }},
      {"cameraSize", std::nullopt, [](LayoutParams& p) { p.cameraSize = 0.27; }},
      {"cameraCorner", R"("TopRight")", [](LayoutParams& p) { p.cameraCorner = CameraCorner::bottomLeft; }},
      {"cameraCorner", "3", [](LayoutParams& p) { p.cameraCorner = CameraCorner::bottomLeft; }},
      {"padding", R"("x")", [](LayoutParams& p) { p.padding = 0.09; }},
      {"paddingY", "null", [](LayoutParams& p) { p.paddingY.reset(); }},
      {"paddingY", R"("0.07")", [](LayoutParams& p) { p.paddingY.reset(); }},
      {"cameraShift", "[0.2]", [](LayoutParams& p) { p.cameraShift = {0, 0}; }},
      {"cameraShift", R"([0.1, "0.2"])", [](LayoutParams& p) { p.cameraShift = {0, 0}; }},
      {"cameraShift", R"({"x": 0.1, "y": 0.2})", [](LayoutParams& p) { p.cameraShift = {0, 0}; }},
      {"screenShift", "[]", [](LayoutParams& p) { p.screenShift = {0, 0}; }},
      {"screenShift", "5", [](LayoutParams& p) { p.screenShift = {0, 0}; }},
      {"sideCameraShare", R"("0.4")", [](LayoutParams& p) { p.sideCameraShare.reset(); }},
      {"sideFill", "false", [](LayoutParams& p) { p.sideFill.reset(); }},
      {"sideCameraFill", "[0.6]", [](LayoutParams& p) { p.sideCameraFill.reset(); }},
      {"sideGap", "null", [](LayoutParams& p) { p.sideGap = 0.03; }},
      {"sideRadius", R"("0.05")", [](LayoutParams& p) { p.sideRadius.reset(); }},
      {"sideCameraFirst", "1", [](LayoutParams& p) { p.sideCameraFirst = false; }},
      {"sideCameraFirst", R"("true")", [](LayoutParams& p) { p.sideCameraFirst = false; }},
      {"screenOnlyPadding", R"("0.1")", [](LayoutParams& p) { p.screenOnlyPadding = 0.04; }},
      {"cameraOnlyInset", "null", [](LayoutParams& p) { p.cameraOnlyInset = 0; }},
      {"cameraOnlyRadius", "{}", [](LayoutParams& p) { p.cameraOnlyRadius = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.value_or("(missing)"));
    Json j = test::parseJson(fullText);
    if (c.value)
      j[c.key] = test::parseJson(*c.value);
    else
      j.erase(c.key);
    // The expected value is the full one with a single field reset. As the other fields are away
    // from their defaults, a member lost along with the damaged one would make the comparison
    // fail.
    LayoutParams expected = fullParams();
    c.fallBack(expected);
    EXPECT_EQ(LayoutParams::fromJson(j), expected);
  }
}

TEST(LayoutParamsJson, ReadsEveryMemberAndAcceptsIntegralNumbers) {
  EXPECT_EQ(decode(fullText), fullParams());
  // Whole numbers are accepted for fractional fields. A pair needs at least two numbers and
  // further ones are ignored, so [1, -1, 7] reads as {1, -1}.
  const auto p = decode(R"({"cameraSize": 1, "cameraShift": [1, -1, 7]})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->cameraSize, 1);
  EXPECT_EQ(p->cameraShift, (Point{1, -1}));
}

TEST(LayoutParamsJson, ValueThatIsNotAnObjectFails) {
  // An empty result differs from what {} gives, which is a value full of defaults. An array is
  // refused even if it holds a readable object.
  for (const char* text : {"[]", R"([{"cameraSize": 0.3}])", "0.27", "12", R"("circle")", "true", "null"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(decode(text), std::nullopt);
  }
}

TEST(LayoutParamsJson, DefaultsWriteElevenKeysInOrder) {
  // Eleven is the sixteen fields less the five optional ones, paddingY, sideCameraShare, sideFill,
  // sideCameraFill and sideRadius, which are left out while absent. Comparing the text pins the
  // key order and the number format too, with zero written as 0.0.
  EXPECT_EQ(LayoutParams{}.toJson().dump(),
            R"({"cameraShape":"circle","cameraSize":0.27,"cameraCorner":"bottomLeft","padding":0.09,)"
            R"("cameraShift":[0.0,0.0],"screenShift":[0.0,0.0],"sideGap":0.03,"sideCameraFirst":false,)"
            R"("screenOnlyPadding":0.04,"cameraOnlyInset":0.0,"cameraOnlyRadius":0.0})");
}

TEST(LayoutParamsJson, FullValueWritesSixteenKeysInFieldOrder) {
  const Json j = fullParams().toJson();
  std::vector<std::string> keys;
  // The keys are collected in the order the object yields them, so a reordered write is noticed
  // here apart from the comparison of values below.
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"cameraShape", "cameraSize", "cameraCorner", "padding", "paddingY",
                                            "cameraShift", "screenShift", "sideCameraShare", "sideFill",
                                            "sideCameraFill", "sideGap", "sideRadius", "sideCameraFirst",
                                            "screenOnlyPadding", "cameraOnlyInset", "cameraOnlyRadius"}));
  EXPECT_EQ(j, test::parseJson(fullText));
}

TEST(LayoutParamsJson, RoundTripKeepsValuesUnchanged) {
  // Neither writing nor reading clamps, so code that uses these values has to apply its own
  // limits.
  LayoutParams outOfRange = fullParams();
  outOfRange.screenOnlyPadding = -1;  // stored values are not limited
  outOfRange.sideCameraShare = 0.95;
  outOfRange.cameraOnlyInset = 0.5;
  outOfRange.cameraShift = {3.5, -12};
  for (const LayoutParams& p : {LayoutParams{}, fullParams(), outOfRange}) {
    const std::string text = p.toJson().dump();
    SCOPED_TRACE(text);
    EXPECT_EQ(decode(text), p);
  }
}

TEST(LayoutParamsJson, NonFiniteNumbersAreWrittenAsTheFieldDefault) {
  struct Case {
    const char* key;
    std::function<void(LayoutParams&)> spoil;
    std::optional<std::string> written;  // none: the key is left out
  };
  // JSON has no NaN or infinity, so something else must be written. A plain field gets its own
  // default, an optional one loses its key, and a pair is mended per component: {nan, 0.25}
  // becomes [0.0,0.25] and keeps the finite half.
  const std::vector<Case> cases{
      {"cameraSize", [](LayoutParams& p) { p.cameraSize = nan; }, "0.27"},
      {"padding", [](LayoutParams& p) { p.padding = inf; }, "0.09"},
      {"sideGap", [](LayoutParams& p) { p.sideGap = -inf; }, "0.03"},
      {"screenOnlyPadding", [](LayoutParams& p) { p.screenOnlyPadding = nan; }, "0.04"},
      {"cameraOnlyInset", [](LayoutParams& p) { p.cameraOnlyInset = nan; }, "0.0"},
      {"cameraOnlyRadius", [](LayoutParams& p) { p.cameraOnlyRadius = inf; }, "0.0"},
      {"cameraShift", [](LayoutParams& p) { p.cameraShift = {nan, 0.25}; }, "[0.0,0.25]"},
      {"screenShift", [](LayoutParams& p) { p.screenShift = {0.5, -inf}; }, "[0.5,0.0]"},
      {"paddingY", [](LayoutParams& p) { p.paddingY = nan; }, std::nullopt},
      {"sideCameraShare", [](LayoutParams& p) { p.sideCameraShare = inf; }, std::nullopt},
      {"sideFill", [](LayoutParams& p) { p.sideFill = nan; }, std::nullopt},
      {"sideCameraFill", [](LayoutParams& p) { p.sideCameraFill = -inf; }, std::nullopt},
      {"sideRadius", [](LayoutParams& p) { p.sideRadius = nan; }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    LayoutParams p;
    c.spoil(p);
    const Json j = p.toJson();
    if (c.written) {
      ASSERT_TRUE(j.contains(c.key));
      EXPECT_EQ(j[c.key].dump(), *c.written);
    } else {
      EXPECT_FALSE(j.contains(c.key));
    }
    const std::string text = j.dump();
    // Searches the whole text, so a null written for some other member is noticed too.
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    EXPECT_TRUE(json::parse(text).has_value()) << text;
  }
}

TEST(LayoutParamsEquality, ComparesEveryFieldNumerically) {
  EXPECT_EQ(fullParams(), fullParams());
  LayoutParams withNaN;
  // Equality follows the floating-point rule, so a value holding NaN differs even from its own
  // copy, and a test for "has it changed" would say yes.
  withNaN.cameraSize = nan;
  EXPECT_NE(withNaN, withNaN) << "a value that is not a number equals nothing";
  LayoutParams present;
  present.sideRadius = 0.0;
  EXPECT_NE(present, LayoutParams{}) << "a present optional differs from an absent one";
  LayoutParams shifted;
  shifted.screenShift = {0, 0.01};
  EXPECT_NE(shifted, LayoutParams{});
}

// A transition from the empty frame to one whose every number is 16 shows 16 times
// the eased progress in each of them.
TEST(SceneTransition, EasedProgressAndShownFrame) {
  // The default frame is all zeros, and 16 is a power of two, so scaling by the progress is exact
  // and the frames can be compared without a tolerance.
  const LayoutFrame from;
  const LayoutFrame to{{16, 16, 16, 16}, 16, {16, 16, 16, 16}, 16, 16, 16, 16, 16};
  struct Case {
    const char* name;
    double start, duration, now;
    double eased;
  };
  // The easing is 1 - (1 - t)^4, with t the elapsed share of the duration held within 0 to 1. At
  // 10.5 t is 0.25, giving 1 - 0.75^4 = 0.68359375 and fields of 10.9375; at 11 it is 0.5, giving
  // 0.9375 and fields of 15. A duration of zero or less counts as finished even at time 5, before
  // the start at 10. A start of +inf is not reached, so the transition waits at 0, and a NaN time
  // also shows the first frame.
  const std::vector<Case> cases{
      {"at the start", 10, 2, 10, 0},
      {"before the start", 10, 2, 9, 0},
      {"a quarter in", 10, 2, 10.5, 1 - 0.75 * 0.75 * 0.75 * 0.75},
      {"half way", 10, 2, 11, 0.9375},
      {"at the end", 10, 2, 12, 1},
      {"after the end", 10, 2, 30, 1},
      {"zero duration", 10, 0, 5, 1},
      {"negative duration", 10, -1, 5, 1},
      {"waiting (start +inf)", inf, 0.5, 100, 0},
      {"time not a number", 10, 2, nan, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SceneTransition t{from, to, c.start, c.duration};
    EXPECT_EQ(t.easedProgress(c.now), c.eased);
    const double v = 16 * c.eased;
    EXPECT_EQ(t.frame(c.now), (LayoutFrame{{v, v, v, v}, v, {v, v, v, v}, v, v, v, v, v}));
  }
}

TEST(SceneTransition, FinishedTransitionShowsItsTargetExactly) {
  const LayoutFrame from{{0.05, 0.03, 0.03, 0.05}, 0.03, {0.03, 0.05, 0.03, 0.05}, 0.03, 0.05, 0.03, 0.05, 0.03};
  const LayoutFrame to{{0.21, 0.3, 0.29, 0.22}, 0.3, {0.3, 0.21, 0.31, 0.23}, 0.3, 0.21, 0.3, 0.22, 0.3};
  // In floating point a + (b - a) need not give b back, so interpolating at progress 1 could miss
  // the target by a rounding step. This transition runs from 1 to 1.4: time 2 is past its end and
  // must show the target itself, and time 0 is before its start, where the first frame appears
  // unchanged.
  const SceneTransition t{from, to, 1, 0.4};
  EXPECT_EQ(t.frame(2), to);
  EXPECT_EQ(t.frame(0), from);
}

}  // namespace
}  // namespace qv
