// The project screen's and the send sheet's words and rules without widgets:
// the send targets, the upload limit at its edge, length and size texts, when
// post-production may start, the waiting notice, the stage word and counts.

#include "reelyard/RYProjectFacts.h"
#include "reelyard/RYSendChoices.h"
#include "reelyard/RYStatusWords.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

// Fills in the id, title and position; the other fields keep their defaults.
RYScene scene(QString id, std::optional<QString> title, int64_t position) {
  RYScene s;
  s.id = std::move(id);
  s.title = std::move(title);
  s.position = position;
  return s;
}

TEST(RYSendChoices, TargetsAreTheProjectThenEachSceneByItsPlace) {
  // The whole project can be chosen even before a detail has been loaded.
  EXPECT_EQ(sendTargets(std::nullopt), (std::vector<RYSendTarget>{{"Whole project", RYTarget::project()}}));
  RYProjectDetail detail;
  EXPECT_EQ(sendTargets(detail).size(), 1u) << "no scenes: the project only";
  // The positions 7, 3, 1 and 2 disagree with the list order on purpose: the labels are numbered
  // by place in the list, so "Opening" is 1 and not 7. A missing or empty title becomes "Scene",
  // but a single space counts as a title and is kept, which gives "4.  " with two spaces.
  detail.scenes = {scene("a", "Opening", 7), scene("b", std::nullopt, 3), scene("c", "", 1), scene("d", " ", 2)};
  EXPECT_EQ(sendTargets(detail), (std::vector<RYSendTarget>{{"Whole project", RYTarget::project()},
                                                            {"1. Opening", RYTarget::scene("a")},
                                                            {"2. Scene", RYTarget::scene("b")},
                                                            {"3. Scene", RYTarget::scene("c")},
                                                            {"4.  ", RYTarget::scene("d")}}));
}

TEST(RYSendChoices, TheLimitAllowsTwoGibibytesExactly) {
  struct Case { int64_t size; bool measured, sending, allowed; };
  // The limit itself is allowed and one byte more isn't. A file whose size hasn't been measured
  // can't be sent whatever number it carries, and neither can one while another send is running.
  // An empty file passes.
  for (const Case& c : {Case{0, true, false, true}, Case{maxUploadBytes, true, false, true},
                        Case{maxUploadBytes + 1, true, false, false}, Case{10, false, false, false},
                        Case{10, true, true, false}, Case{std::numeric_limits<int64_t>::max(), true, false, false}})
    EXPECT_EQ(canSend(c.size, c.measured, c.sending), c.allowed) << c.size << " " << c.measured << " " << c.sending;
  EXPECT_EQ(maxUploadBytes, 2147483648LL);
  EXPECT_EQ(tooLargeText(maxUploadBytes), "");
  // 2147483649 bytes divided by 1000 three times is 2.147..., shown as 2.15 GB.
  EXPECT_EQ(tooLargeText(maxUploadBytes + 1),
            "This file is 2.15 GB. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.");
}

TEST(RYSendChoices, LengthIsAClockOrAnEnDashAndSizesAreDecimal) {
  // The default locale belongs to the whole process. Fixing it keeps the decimal point in texts
  // such as "12.5 MB" from depending on the machine's settings.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(sendLengthText(std::nullopt), QString(QChar(0x2013)));
  EXPECT_EQ(sendLengthText(std::numeric_limits<double>::quiet_NaN()), QString(QChar(0x2013)));
  EXPECT_EQ(sendLengthText(0.0), "00:00:00") << "zero is a length, not unknown";
  // Part seconds are cut, not rounded: 3725.9 becomes 3725, which is 1 hour, 2 minutes and 5
  // seconds.
  EXPECT_EQ(sendLengthText(3725.9), "01:02:05");

  struct Case { int64_t bytes; const char* text; };
  // Units step by 1000. Kilobytes are whole, megabytes here show one decimal and gigabytes two,
  // with trailing zeros dropped. Rounding can carry into the next unit: 999499 stays at 999 KB,
  // but 999500 would round to 1000 KB and is shown as 1 MB.
  for (const Case& c : {Case{0, "0 bytes"}, Case{1, "1 byte"}, Case{999, "999 bytes"}, Case{1000, "1 KB"},
                        Case{340'400, "340 KB"}, Case{999'499, "999 KB"}, Case{999'500, "1 MB"},
                        Case{12'500'000, "12.5 MB"}, Case{12'000'000, "12 MB"}, Case{maxUploadBytes, "2.15 GB"},
                        Case{maxUploadBytes + 1, "2.15 GB"}, Case{3'000'000'000'000, "3 TB"}})
    EXPECT_EQ(fileSizeText(c.bytes), c.text) << c.bytes;
}

TEST(RYProjectFacts, PostProductionStartsOnlyFromTheListedWordsExactly) {
  struct Case { const char* status; bool allowed, busy; };
  // Words are compared whole and with their case, so "Failed" neither allows a start nor counts as
  // busy. An unknown or empty word gets false from both questions.
  for (const Case& c : {Case{"draft", true, false}, Case{"awaiting_input", true, false}, Case{"paused", true, false},
                        Case{"failed", true, false}, Case{"completed", true, false}, Case{"queued", false, true},
                        Case{"running", false, true}, Case{"Failed", false, false}, Case{"COMPLETED", false, false},
                        Case{"Running", false, false}, Case{"", false, false}, Case{"archived", false, false}}) {
    EXPECT_EQ(postProductionAllowed(c.status), c.allowed) << c.status;
    EXPECT_EQ(isBusyStatus(c.status), c.busy) << c.status;
  }
}

TEST(RYProjectFacts, TheWaitingNoticeNeedsTheStatusAndAPendingCode) {
  // Wraps the detail in an optional so that a row can also stand for a detail that hasn't arrived.
  auto withCode = [](std::optional<QString> code) {
    RYProjectDetail d;
    d.pendingInputCode = std::move(code);
    return std::optional<RYProjectDetail>(d);
  };
  const QString recording = "Drovik is waiting for your recording", more = "Drovik is waiting for more input from you";
  struct Case { const char* status; std::optional<RYProjectDetail> detail; std::optional<QString> notice; };
  // Only the exact code RECORDING_REQUIRED asks for a recording; any other code present, even an
  // empty one, gives the general notice. Without a code, or with a status that isn't exactly
  // "awaiting_input", there is no notice.
  const std::vector<Case> cases{
      {"awaiting_input", withCode("RECORDING_REQUIRED"), recording},
      {"awaiting_input", withCode("recording_required"), more},
      {"awaiting_input", withCode("SCRIPT_REQUIRED"), more},
      {"awaiting_input", withCode(""), more},
      {"awaiting_input", withCode(std::nullopt), std::nullopt},
      {"awaiting_input", std::nullopt, std::nullopt},
      {"Awaiting_input", withCode("RECORDING_REQUIRED"), std::nullopt},
      {"paused", withCode("RECORDING_REQUIRED"), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(waitingNotice(c.status, c.detail), c.notice) << c.status;
}

TEST(RYProjectFacts, StageWordsCountsAndTheNowPlayingLine) {
  struct Stage { const char* word; const char* text; };
  // Each underscore becomes a space and the rest of each word is lowered, so "SCRIPT" gives
  // "Script". The empty word inside "a__b" is kept, which leaves two spaces.
  for (const Stage& s : {Stage{"waiting_for_review", "Waiting For Review"}, Stage{"SCRIPT", "Script"},
                         Stage{"post_production", "Post Production"}, Stage{"a__b", "A  B"}, Stage{"x", "X"}})
    EXPECT_EQ(capitalisedWords(s.word), s.text) << s.word;

  EXPECT_EQ(sceneCountText(0), "0 scenes");
  EXPECT_EQ(sceneCountText(1), "1 scene");
  EXPECT_EQ(sceneCountText(3), "3 scenes");

  // A plain formatter passed in place of the real one, so the line is checked apart from how
  // lengths are written. The unary plus below turns this captureless lambda into a function
  // pointer.
  auto length = [](double s) { return QString::number(s); };
  RYEntry sceneEntry;
  sceneEntry.number = 3;
  EXPECT_EQ(nowPlayingDetail(sceneEntry, +length), "Scene 3");
  // A duration of 0 is a known length and is shown after the dot; an unset one leaves out both the
  // dot and the text.
  sceneEntry.duration = 0;
  EXPECT_EQ(nowPlayingDetail(sceneEntry, +length), QString("Scene 3 \u00B7 0"));
  RYEntry video;
  video.kind = RYEntry::Kind::final;
  EXPECT_EQ(nowPlayingDetail(video, +length), "");
  video.kind = RYEntry::Kind::draft;
  EXPECT_EQ(nowPlayingDetail(video, +length),
            "Drovik has not finished the final video yet. This is the newest draft.");
}

}  // namespace
}  // namespace qv
