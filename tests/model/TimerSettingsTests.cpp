#include "model/TimerSettings.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace qv {

static void PrintTo(const TimerSettings& t, std::ostream* os) { *os << t.toJson().dump(); }

namespace {

std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Every field away from its default, so a member that is lost or reset shows.
TimerSettings customTimer() {
  TimerSettings t;
  t.durationSeconds = 1500;
  t.mode = TimerMode::countUp;
  t.format = TimerFormat::hoursMinutesSeconds;
  t.visibility = TimerVisibility::audience;
  t.size = TimerSize::large;
  t.colorHex = 0x12AB34;
  t.showBackground = false;
  t.position = TimerPosition::bottomRight;
  return t;
}

TEST(TimerSettingsJson, DefaultIsTheSettingsDefaultAndEmptyObjectDecodesToIt) {
  const TimerSettings d;
  EXPECT_EQ(d.durationSeconds, 600);
  EXPECT_EQ(d.mode, TimerMode::countdown);
  EXPECT_EQ(d.format, TimerFormat::minutesSeconds);
  EXPECT_EQ(d.visibility, TimerVisibility::presenter);
  EXPECT_EQ(d.size, TimerSize::medium);
  EXPECT_EQ(d.colorHex, 0xF5F5F5u);
  EXPECT_TRUE(d.showBackground);
  EXPECT_EQ(d.position, TimerPosition::topCenter);
  EXPECT_EQ(TimerSettings::fromJson(Json::object()), d);
}

TEST(TimerSettingsJson, NonObjectFails) {
  for (const char* text : {"null", "[]", "[600]", "600", "\"timer\"", "false"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TimerSettings::fromJson(test::parseJson(text)));
  }
}

TEST(TimerSettingsJson, WritesAllEightKeysInOrderAndReadsThemBack) {
  for (const TimerSettings& t : {TimerSettings{}, customTimer()}) {
    const Json j = t.toJson();
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"durationSeconds", "mode", "format", "visibility", "size",
                                                   "colorHex", "showBackground", "position"}));
    EXPECT_TRUE(j["colorHex"].is_number_integer());
    EXPECT_EQ(TimerSettings::fromJson(test::parseJson(j.dump())), t);
  }
  const Json j = customTimer().toJson();
  EXPECT_EQ(j["mode"], "countUp");
  EXPECT_EQ(j["format"], "hoursMinutesSeconds");
  EXPECT_EQ(j["position"], "bottomRight");
  EXPECT_EQ(j["colorHex"], 0x12AB34);
}

struct MemberCase {
  const char* key;
  Json value;  // what the member is replaced by; a discarded value removes it
  std::function<void(TimerSettings&)> reset;
};

TEST(TimerSettingsJson, UnreadableMemberTakesItsDefaultAlone) {
  const TimerSettings d;
  const std::vector<MemberCase> cases{
      {"durationSeconds", Json(nullptr), [&](TimerSettings& t) { t.durationSeconds = d.durationSeconds; }},
      {"durationSeconds", Json("900"), [&](TimerSettings& t) { t.durationSeconds = d.durationSeconds; }},
      {"durationSeconds", Json(90.5), [&](TimerSettings& t) { t.durationSeconds = d.durationSeconds; }},
      {"durationSeconds", Json(Json::value_t::discarded), [&](TimerSettings& t) { t.durationSeconds = d.durationSeconds; }},
      {"mode", Json(nullptr), [&](TimerSettings& t) { t.mode = d.mode; }},
      {"mode", Json("CountUp"), [&](TimerSettings& t) { t.mode = d.mode; }},
      {"mode", Json(1), [&](TimerSettings& t) { t.mode = d.mode; }},
      {"format", Json("minutes"), [&](TimerSettings& t) { t.format = d.format; }},
      {"format", Json(Json::value_t::discarded), [&](TimerSettings& t) { t.format = d.format; }},
      {"visibility", Json(" audience"), [&](TimerSettings& t) { t.visibility = d.visibility; }},
      {"visibility", Json(false), [&](TimerSettings& t) { t.visibility = d.visibility; }},
      {"size", Json("LARGE"), [&](TimerSettings& t) { t.size = d.size; }},
      {"size", Json(nullptr), [&](TimerSettings& t) { t.size = d.size; }},
      {"colorHex", Json("#12AB34"), [&](TimerSettings& t) { t.colorHex = d.colorHex; }},
      {"colorHex", Json(-1), [&](TimerSettings& t) { t.colorHex = d.colorHex; }},
      {"colorHex", Json(4294967296), [&](TimerSettings& t) { t.colorHex = d.colorHex; }},
      {"showBackground", Json(0), [&](TimerSettings& t) { t.showBackground = d.showBackground; }},
      {"showBackground", Json(nullptr), [&](TimerSettings& t) { t.showBackground = d.showBackground; }},
      {"position", Json("center"), [&](TimerSettings& t) { t.position = d.position; }},
      {"position", Json::array({"bottomRight"}), [&](TimerSettings& t) { t.position = d.position; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.value.is_discarded() ? "<missing>" : c.value.dump()));
    Json j = customTimer().toJson();
    if (c.value.is_discarded()) j.erase(c.key);
    else j[c.key] = c.value;
    TimerSettings expected = customTimer();
    c.reset(expected);
    EXPECT_EQ(TimerSettings::fromJson(j), expected);
  }
}

TEST(TimerSettingsJson, StoredDurationIsKeptWithinOneSecondAndADay) {
  struct Case {
    Json stored;
    int expected;
  };
  const std::vector<Case> cases{
      {Json(1), 1},           {Json(0), 1},         {Json(-45), 1},
      {Json(61), 61},         {Json(120.0), 120},   {Json(86399), 86399},
      {Json(86400), 86399},   {Json(int64_t{1} << 40), 86399},
      {Json(-(int64_t{1} << 40)), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    const auto t = TimerSettings::fromJson(Json{{"durationSeconds", c.stored}});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->durationSeconds, c.expected);
  }
}

TEST(TimerSettingsEquality, EveryFieldTakesPart) {
  const std::vector<std::pair<const char*, std::function<void(TimerSettings&)>>> changes{
      {"durationSeconds", [](TimerSettings& t) { t.durationSeconds += 1; }},
      {"mode", [](TimerSettings& t) { t.mode = TimerMode::countUp; }},
      {"format", [](TimerSettings& t) { t.format = TimerFormat::minutesOnly; }},
      {"visibility", [](TimerSettings& t) { t.visibility = TimerVisibility::audience; }},
      {"size", [](TimerSettings& t) { t.size = TimerSize::small; }},
      {"colorHex", [](TimerSettings& t) { t.colorHex = 0xF5F5F4; }},
      {"showBackground", [](TimerSettings& t) { t.showBackground = false; }},
      {"position", [](TimerSettings& t) { t.position = TimerPosition::topLeft; }},
  };
  for (const auto& [field, change] : changes) {
    SCOPED_TRACE(field);
    TimerSettings t;
    change(t);
    EXPECT_NE(t, TimerSettings{});
  }
}

}  // namespace
}  // namespace qv
