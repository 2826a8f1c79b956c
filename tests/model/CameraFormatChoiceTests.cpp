/*
 * Checks the stored forms of two small model types. CameraFormatChoice goes to JSON and back with
 * each field optional, and the tests fix which damage costs one field and which makes the whole
 * read fail. StreamPlatform is checked for its case order, its raw names and the keychain account
 * derived from each case.
 */
#include "model/CameraFormatChoice.h"
#include "model/StreamPlatform.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::parseJson;

TEST(CameraFormatChoiceJson, WritesOnlyThePresentFields) {
  struct Case {
    CameraFormatChoice choice;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{}, "{}"},
      {{QStringLiteral("16:9"), std::nullopt, std::nullopt}, R"({"shape": "16:9"})"},
      {{std::nullopt, 1920, std::nullopt}, R"({"longSide": 1920})"},
      {{std::nullopt, std::nullopt, 25}, R"({"frameRate": 25})"},
      {{QStringLiteral("4:3"), 1280, 30}, R"({"shape": "4:3", "longSide": 1280, "frameRate": 30})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const Json written = c.choice.toJson();
    EXPECT_EQ(written.dump(), parseJson(c.expected).dump());  // same keys in the same order
    // An empty result does not equal a choice, so this also fails when nothing could be read.
    EXPECT_EQ(CameraFormatChoice::fromJson(written), c.choice);
  }
}

TEST(CameraFormatChoiceJson, ReadsEachKeyOnItsOwn) {
  struct Case {
    const char* doc;
    CameraFormatChoice expected;
  };
  // A field of the wrong type is dropped without touching its neighbours. 60.0 counts as the whole
  // number 60, but 1280.5 and the text "1280" do not count as sizes. The rows with 4294967296 and
  // 2147483648 need 64-bit fields: cut to 32 bits, the first would become 0.
  const std::vector<Case> cases = {
      {R"({"shape": null, "longSide": null, "frameRate": null})", {}},
      {R"({"shape": "12:5", "extra": true})", {QStringLiteral("12:5"), std::nullopt, std::nullopt}},
      {R"({"shape": 16, "longSide": 1280})", {std::nullopt, 1280, std::nullopt}},
      {R"({"longSide": 1280.5, "frameRate": 60})", {std::nullopt, std::nullopt, 60}},
      {R"({"longSide": "1280", "frameRate": 60.0})", {std::nullopt, std::nullopt, 60}},
      // 64-bit numbers: the extremes are kept, 2^63 and anything beyond a double
      // cost only their own key.
      {R"({"longSide": 9223372036854775807, "frameRate": -9223372036854775808})",
       {std::nullopt, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}},
      {R"({"longSide": 4294967296, "frameRate": 2147483648})", {std::nullopt, int64_t{1} << 32, int64_t{1} << 31}},
      {R"({"shape": "16:9", "longSide": 9223372036854775808, "frameRate": 30})",
       {QStringLiteral("16:9"), std::nullopt, 30}},
      {R"({"shape": "16:9", "longSide": 1e400, "frameRate": 30})", {QStringLiteral("16:9"), std::nullopt, 30}},
      {R"({"shape": "4:3", "longSide": 1280, "frameRate": -1e400})", {QStringLiteral("4:3"), 1280, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    const auto doc = json::parse(c.doc);  // the parser every stored document goes through
    // 1e400 does not fit a double, yet the document around it must still parse, or the other
    // fields would be lost with it.
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(CameraFormatChoice::fromJson(*doc), c.expected);
  }
}

TEST(CameraFormatChoiceJson, ValueThatIsNoObjectFails) {
  // An object without readable fields gives an empty choice; a value of another type gives no
  // choice at all, so callers can tell the two apart.
  for (const char* doc : {"[]", "null", "\"16:9\"", "1080"}) {
    SCOPED_TRACE(doc);
    EXPECT_FALSE(CameraFormatChoice::fromJson(parseJson(doc)));
  }
}

TEST(CameraFormatChoice, AllAbsentIsAutomatic) {
  EXPECT_TRUE(CameraFormatChoice{}.isAutomatic());
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
  EXPECT_FALSE((CameraFormatChoice{std::nullopt, std::nullopt, 30}.isAutomatic()));
}

TEST(StreamPlatform, KeychainAccountAndRawValueRoundTrip) {
  struct Case {
    StreamPlatform platform;
    const char* account;
  };
  // Accounts are written out in full because a changed string would no longer match an entry saved
  // under the old one.
  const std::vector<Case> cases = {
      {StreamPlatform::youtube, "streamKey.youtube"},     {StreamPlatform::linkedin, "streamKey.linkedin"},
      {StreamPlatform::instagram, "streamKey.instagram"}, {StreamPlatform::tiktok, "streamKey.tiktok"},
      {StreamPlatform::facebook, "streamKey.facebook"},   {StreamPlatform::twitch, "streamKey.twitch"},
      {StreamPlatform::custom, "streamKey.custom"},
  };
  // Fatal, because the loop indexes allCases with positions from cases. It also makes a new
  // platform fail until it has a row here.
  ASSERT_EQ(allCases<StreamPlatform>().size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.account);
    EXPECT_EQ(allCases<StreamPlatform>()[i], c.platform);  // declaration order is the picker order
    EXPECT_EQ(keychainAccount(c.platform), QString::fromLatin1(c.account));
    EXPECT_EQ(enumFromRaw<StreamPlatform>(rawValue(c.platform)), c.platform);
  }
  EXPECT_FALSE(enumFromRaw<StreamPlatform>("YouTube"));
}

}  // namespace
}  // namespace qv
