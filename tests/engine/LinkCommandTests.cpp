// Reading "quorvane" links: the three written forms of a command read alike,
// verbs match only in their own letter case, numbers are plain decimal
// integers, and whatever is out of range or unreadable reads as nothing.

#include "engine/LinkCommand.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace qv {

// GoogleTest finds this through the argument's namespace, so it has to stay in qv itself; inside
// the unnamed namespace below it would not be found, and failures would print raw bytes.
void PrintTo(const LinkCommand& c, std::ostream* os) {
  *os << "{verb " << int(c.verb) << ", scene " << c.sceneNumber << ", layout " << int(c.layout) << "}";
}

namespace {

struct Row {
  const char* url;
  std::optional<LinkCommand> expected;
};

// Commands are compared whole, so these helpers also fix the fields a verb does not use: number 0
// and the screenAndCamera layout. A reader that left anything else there would fail the rows.
LinkCommand scene(int number) { return {LinkVerb::scene, number, StageScene::screenAndCamera}; }
LinkCommand layout(StageScene s) { return {LinkVerb::layout, 0, s}; }
LinkCommand plain(LinkVerb verb) { return {verb, 0, StageScene::screenAndCamera}; }

void expectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows)
    EXPECT_EQ(linkCommand(QString::fromUtf8(row.url)), row.expected) << row.url;
}

// The verb may stand as the host or as the first path segment. Empty segments are skipped, so
// /scene//2/ still gives 2, and percent escapes are decoded, %73 being the letter s. User, port,
// query, fragment and any segments after the number have no effect, and verbs without a number
// ignore what follows them.
TEST(LinkCommand, TheHostPathAndEmptyHostFormsReadAlike) {
  expectRows({
      {"quorvane://scene/2", scene(2)},
      {"quorvane:scene/2", scene(2)},
      {"quorvane:///scene/2", scene(2)},
      {"quorvane:/scene//2/", scene(2)},
      {"quorvane://scene/2?to=3#4", scene(2)},
      {"quorvane://user@scene:99/2", scene(2)},
      {"quorvane:%73cene/2", scene(2)},
      {"quorvane://scene/2/9", scene(2)},
      {"quorvane://record", plain(LinkVerb::record)},
      {"quorvane:record", plain(LinkVerb::record)},
      {"quorvane:///record", plain(LinkVerb::record)},
      {"quorvane://record/x", plain(LinkVerb::record)},
  });
}

// Custom scenes come after five built-in numbers, so the number read is n + 5: custom/1 gives
// scene 6 and custom/-4 gives scene 1. Signs and leading zeros are accepted, and zoom drops its
// number. A scene number is checked here only against the range of int.
TEST(LinkCommand, EveryVerbReadsAsItsOwnCommand) {
  expectRows({
      {"quorvane://pause", plain(LinkVerb::pause)},
      {"quorvane://camera", plain(LinkVerb::camera)},
      {"quorvane://stream", plain(LinkVerb::stream)},
      {"quorvane://prompter", plain(LinkVerb::prompter)},
      {"quorvane://draw", plain(LinkVerb::draw)},
      {"quorvane://laser", plain(LinkVerb::laser)},
      {"quorvane://spotlight", plain(LinkVerb::spotlight)},
      {"quorvane://timer", plain(LinkVerb::timer)},
      {"quorvane://zoom/7", plain(LinkVerb::zoom)},
      {"quorvane://layout/1", layout(StageScene::screenAndCamera)},
      {"quorvane://layout/2", layout(StageScene::sideBySide)},
      {"quorvane://layout/3", layout(StageScene::cameraOnly)},
      {"quorvane://layout/4", layout(StageScene::screenOnly)},
      {"quorvane://layout/+5", layout(StageScene::away)},
      {"quorvane://custom/1", scene(6)},
      {"quorvane://custom/2", scene(7)},
      {"quorvane://custom/-4", scene(1)},
      {"quorvane://scene/+3", scene(3)},
      {"quorvane://scene/007", scene(7)},
      // Beyond the scene count is the scene operation's to ignore.
      {"quorvane://scene/99", scene(99)},
      {"quorvane://scene/2147483647", scene(std::numeric_limits<int>::max())},
  });
}

// Qt's URL class lowercases the scheme and the host, so the letter-case rows hold only if case is
// judged on the text as written. The number must be the segment right after the verb: scene/x/2
// does not go on to find the 2. For custom, -5 gives 0 and is refused. 9223372036854775802 + 5 is
// exactly the largest 64-bit value, which fits there but not in int, while one more would overflow
// the addition itself, so that has to be caught before adding.
TEST(LinkCommand, OutOfRangeUnreadableAndForeignLinksReadAsNothing) {
  expectRows({
      // Letter case counts, in the verb and in the scheme.
      {"quorvane://Scene/2", std::nullopt},
      {"quorvane://RECORD", std::nullopt},
      {"quorvane:Record", std::nullopt},
      {"QUORVANE://scene/2", std::nullopt},
      {"Quorvane:record", std::nullopt},
      // Other schemes, no scheme, nothing after it.
      {"https://scene/2", std::nullopt},
      {"scene/2", std::nullopt},
      {"", std::nullopt},
      {"quorvane:", std::nullopt},
      {"quorvane://", std::nullopt},
      {"quorvane:///", std::nullopt},
      {"quorvane://?scene=2", std::nullopt},
      {"quorvane://unknown/2", std::nullopt},
      {"quorvane://sc ene/2", std::nullopt},
      // Scene numbers: missing, unreadable, below 1, beyond any list.
      {"quorvane://scene", std::nullopt},
      {"quorvane://scene/0", std::nullopt},
      {"quorvane://scene/-1", std::nullopt},
      {"quorvane://scene/x/2", std::nullopt},
      {"quorvane://scene/1.5", std::nullopt},
      {"quorvane://scene/2147483648", std::nullopt},
      {"quorvane://scene/9223372036854775808", std::nullopt},
      // Layouts outside 1 to 5.
      {"quorvane://layout", std::nullopt},
      {"quorvane://layout/0", std::nullopt},
      {"quorvane://layout/6", std::nullopt},
      {"quorvane://layout/-1", std::nullopt},
      // Custom: number 0, no number, and sums past the 64-bit range.
      {"quorvane://custom/-5", std::nullopt},
      {"quorvane://custom", std::nullopt},
      {"quorvane://custom/9223372036854775802", std::nullopt},
      {"quorvane://custom/9223372036854775803", std::nullopt},
      {"quorvane://custom/9223372036854775807", std::nullopt},
      {"quorvane://custom/-9223372036854775808", std::nullopt},
      // The sign-in callback is never a command.
      {"quorvane://pelmora/callback", std::nullopt},
  });
}

TEST(LinkCommand, NumbersAreSignedDecimalIntegersWithin64Bits) {
  // Both limits are rows because the smallest value has a magnitude one above the largest: reading
  // the digits as a positive number and negating afterwards would lose it. One step beyond either
  // limit reads as nothing rather than wrapping or clamping.
  constexpr int64_t max = std::numeric_limits<int64_t>::max();
  constexpr int64_t min = std::numeric_limits<int64_t>::min();
  const struct {
    const char* word;
    std::optional<int64_t> expected;
  } rows[] = {
      {"0", 0},
      {"42", 42},
      {"+7", 7},
      {"-7", -7},
      {"-0", 0},
      {"007", 7},
      {"9223372036854775807", max},
      {"-9223372036854775808", min},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"abc", std::nullopt},
      {"\xd9\xa3", std::nullopt},  // ARABIC-INDIC DIGIT THREE
      {"\xef\xbc\x93", std::nullopt},  // FULLWIDTH DIGIT THREE
  };
  // The whole word must be an optional single sign followed by ASCII digits. Spaces are not
  // trimmed, and the last two rows are digits to Unicode, so a test such as QChar::isDigit would
  // wrongly let them in.
  for (const auto& row : rows) EXPECT_EQ(linkNumber(QString::fromUtf8(row.word)), row.expected) << row.word;
}

// Stricter than reading commands: the path-only and empty-host forms are refused, and so is a
// further path segment. Query and fragment do not count, so a callback that carries verb=record or
// #scene/2 is still just a callback. Pelmora with a capital must fail although URL parsing
// lowercases hosts, so here too the case comes from the original text.
TEST(LinkCommand, TheSignInCallbackIsExactlySchemeHostAndPath) {
  const struct {
    const char* url;
    bool callback;
  } rows[] = {
      {"quorvane://pelmora/callback", true},
      {"quorvane://pelmora/callback?code=abc&state=xyz", true},
      {"quorvane://pelmora/callback?verb=record#scene/2", true},
      {"quorvane://Pelmora/callback", false},
      {"quorvane://pelmora/Callback", false},
      {"quorvane://pelmora/callback/scene/2", false},
      {"quorvane://pelmora", false},
      {"quorvane:pelmora/callback", false},
      {"quorvane:///pelmora/callback", false},
      {"QUORVANE://pelmora/callback", false},
      {"https://pelmora/callback", false},
      {"quorvane://record", false},
  };
  for (const auto& row : rows) EXPECT_EQ(isSignInCallback(QString::fromUtf8(row.url)), row.callback) << row.url;
}

}  // namespace
}  // namespace qv
