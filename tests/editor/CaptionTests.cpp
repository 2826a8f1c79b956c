/*
 * Checks how timed words are grouped into caption lines, how filler words are recognised, and how
 * a document's captions and cuts become SubRip text. The word tests pass literal words to the
 * builder and compare the lines' texts, times and word timings. The SubRip tests put captions and
 * cuts into an EditDocument and compare the text, whose times are those left after the cuts. The
 * last test writes that text to a file and lets ffprobe and ffmpeg read it. The tests share no
 * state, so their order does not matter.
 */
#include "editor/CaptionBuilder.h"
#include "editor/SubRip.h"

#include "takes_recorder/MovieProbe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// A word is given as text, start and duration, all times in seconds, so {"world.", 0.5, 0.4} ends
// at 0.9. The texts are the expected lines in order.
struct LineRow {
  const char* name;
  std::vector<CaptionWord> words;
  std::vector<QString> texts;
};

// A new line begins when the pause before a word is over 0.6 s, when the joined text would pass 42
// characters, when the line would last over 5 s, or when the word before ended a sentence. The
// rows sit on both sides of these limits, so a change from "more than" to "at least" shows up.
TEST(CaptionBuilder, WordsGroupIntoLinesAtPausesLengthsDurationsAndSentenceEnds) {
  const QString w21 = QStringLiteral("aaaaaaaaaaaaaaaaaaaaa");  // 21 characters: two make 43
  const QString w20 = QStringLiteral("aaaaaaaaaaaaaaaaaaaa");
  // Each letter is an e with a combining accent: one character but two code units. Counted in code
  // units, two such words would be far over 42 and would be split.
  const QString accented = QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
                                          "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301");
  // In the pause rows the first word ends at 0.25, so a start at 0.85 leaves 0.6 s and one at
  // 0.8501 a little more. In the five-second row j ends at exactly 5.0 and stays, while k would
  // end at 5.5 and opens the next line. A word longer than the limit is kept whole.
  const std::vector<LineRow> rows = {
      {"no words, no lines", {}, {}},
      {"a sentence end closes the line",
       {{"Hello", 0, 0.4}, {"world.", 0.5, 0.4}, {"Next", 1, 0.3}},
       {"Hello world.", "Next"}},
      {"a pause of 0.6 s does not break", {{"a", 0, 0.25}, {"b", 0.85, 0.2}}, {"a b"}},
      {"a pause just over 0.6 s breaks", {{"a", 0, 0.25}, {"b", 0.8501, 0.2}}, {"a", "b"}},
      {"42 characters fit", {{w21, 0, 0.1}, {w20, 0.2, 0.1}}, {w21 + " " + w20}},
      {"43 characters do not", {{w21, 0, 0.1}, {w21, 0.2, 0.1}}, {w21, w21}},
      {"characters are graphemes", {{accented, 0, 0.1}, {accented, 0.2, 0.1}}, {accented + " " + accented}},
      {"a single long word stands alone",
       {{"x", 0, 0.1}, {QString(50, QLatin1Char('y')), 0.2, 0.1}, {"z", 0.4, 0.1}},
       {"x", QString(50, QLatin1Char('y')), "z"}},
      {"five seconds at most",
       {{"a", 0, 0.5}, {"b", 0.5, 0.5}, {"c", 1, 0.5}, {"d", 1.5, 0.5}, {"e", 2, 0.5}, {"f", 2.5, 0.5},
        {"g", 3, 0.5}, {"h", 3.5, 0.5}, {"i", 4, 0.5}, {"j", 4.5, 0.5}, {"k", 5, 0.5}},
       {"a b c d e f g h i j", "k"}},
      {"a question closes even as a first word", {{"okay?", 0, 0.3}, {"yes", 0.4, 0.2}}, {"okay?", "yes"}},
      {"an exclamation closes", {{"wow!", 0, 0.3}, {"then", 0.4, 0.2}}, {"wow!", "then"}},
      {"a comma does not", {{"so,", 0, 0.3}, {"then", 0.4, 0.2}}, {"so, then"}},
  };
  for (const LineRow& row : rows) {
    SCOPED_TRACE(row.name);
    const auto lines = captionLines(row.words);
    std::vector<QString> texts;
    for (const auto& l : lines) texts.push_back(l.text);
    EXPECT_EQ(texts, row.texts);
    for (const auto& l : lines) {
      // The word timings are optional, so their presence is asserted before they are read. There
      // must be one for each word of the text.
      ASSERT_TRUE(l.words);
      EXPECT_EQ(static_cast<qsizetype>(l.words->size()),
                l.text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
      EXPECT_LE(l.end - l.start, 5.0 + 1e-9);
    }
  }
}

// Input words carry a duration, but the resulting timings carry a start and an end: 0.5 for 0.4 s
// becomes 0.5 to 0.9.
TEST(CaptionBuilder, LinesAndWordTimingsHaveTheirShortestLengths) {
  const auto hello = captionLines({{"Hello", 0.0, 0.4}, {"world.", 0.5, 0.4}});
  ASSERT_EQ(hello.size(), 1u);
  EXPECT_DOUBLE_EQ(hello[0].start, 0.0);
  EXPECT_DOUBLE_EQ(hello[0].end, 0.9);
  EXPECT_EQ(*hello[0].words, (std::vector<CaptionWordTime>{{0.0, 0.4}, {0.5, 0.9}}));

  // Two separate minimums apply: the line's end moves from 1.3 to 1.4 because its last word must
  // show for 0.2 s, and the first word's timing ends at 1.05, not 1.01.
  const auto brief = captionLines({{"a", 1, 0.01}, {"b", 1.2, 0.1}});
  ASSERT_EQ(brief.size(), 1u);
  EXPECT_DOUBLE_EQ(brief[0].end, 1.4) << "a last word of 0.1 s shows 0.2 s";
  EXPECT_DOUBLE_EQ((*brief[0].words)[0].end, 1.05) << "a word of 0.01 s gets 0.05 s";
  // Lines from separate calls have different ids, even if they begin with the same word.
  EXPECT_NE(brief[0].id, captionLines({{"a", 1, 0.01}})[0].id);
}

TEST(CaptionBuilder, FillerWordsAreFoundWithoutCaseOrPunctuation) {
  EXPECT_EQ(fillerWords().size(), 21u);
  struct Row {
    QString word;
    bool filler;
  };
  // Case, outer spaces and outer punctuation are ignored, and a composed é equals e with a
  // combining accent. What remains must match a whole entry: "umbrella" merely begins like one,
  // "um-hmm" keeps its inner hyphen, "ehhh" is not shortened, and "..." leaves nothing to match.
  const std::vector<Row> rows = {
      {"Um,", true},          {"UH", true},          {"  hmm...  ", true},      {"umbrella", false},
      {"\"Erm\"", true},      {"é", true},           {"e\u0301", true} /* decomposed é */,
      {"Ã", true},            {"a\u0303h", true},    {"ééé!", true},            {"ehhh", false},
      {"", false},            {"...", false},        {"um-hmm", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.word.toStdString());
    EXPECT_EQ(isFillerWord(row.word), row.filler);
  }
}

CaptionLine caption(double start, double end, const QString& text) {
  CaptionLine c;
  c.start = start;
  c.end = end;
  c.text = text;
  return c;
}

// A duration of 60 s lies beyond every caption used here, so the end of the document shortens none
// of them.
EditDocument captioned(std::vector<CaptionLine> lines, std::vector<CutRange> cuts = {}) {
  EditDocument d;
  d.duration = 60;
  d.captions = std::move(lines);
  d.cuts = std::move(cuts);
  return d;
}

TEST(SubRip, TwoCaptionsMakeEightLines) {
  const EditDocument d = captioned({caption(1.0, 2.5, "first"), caption(3.0, 4.0, "second")});
  EXPECT_EQ(subRipText(d).toUtf8(), QByteArray("1\n00:00:01,000 --> 00:00:02,500\nfirst\n\n"
                                               "2\n00:00:03,000 --> 00:00:04,000\nsecond\n\n"));
  // Removing the first second moves the caption from 1.0–2.5 to 0–1.5; its length is unchanged
  // because the cut ends where it starts.
  const EditDocument cutAtStart = captioned(d.captions, {CutRange{QUuid::createUuid(), 0, 1, CutReason::manual}});
  EXPECT_TRUE(subRipText(cutAtStart).startsWith("1\n00:00:00,000 --> 00:00:01,500\nfirst\n\n"));
  EXPECT_EQ(subRipText(captioned({})), QString());
}

// The cut takes out 2 s, so "kept" moves from 3–4 to 1–2 and gets number 1: numbers count the cues
// written, not the captions. "blink" lasts 0.04 s and is left out as too short. In the second
// check 3.0625 s is 62.5 ms past the second and is written as 063.
TEST(SubRip, ACaptionInsideACutGivesNoCueAndNoNumber) {
  const EditDocument d = captioned({caption(1, 2, "gone"), caption(3, 4, "kept"), caption(4.5, 4.54, "blink")},
                                   {CutRange{QUuid::createUuid(), 0.5, 2.5, CutReason::silence}});
  EXPECT_EQ(subRipText(d), QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nkept\n\n"));
  // 0.05 s (as near as a double comes) is too short; a little more is a cue.
  EXPECT_EQ(subRipText(captioned({caption(2, 2.05, "a"), caption(3, 3.0625, "b")})),
            QStringLiteral("1\n00:00:03,000 --> 00:00:03,063\nb\n\n"));
}

// An empty line ends a cue in SubRip, so one inside the text would cut off "bottom". A caption of
// white space alone yields no cue, which is why "last" has number 2.
TEST(SubRip, BlankLinesAreLeftOutOfTheCueButKeptInTheCaption) {
  const EditDocument d = captioned({caption(1, 2, "top\n\nbottom"), caption(3, 4, " \n"), caption(5, 6, "last")});
  EXPECT_EQ(subRipText(d), QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\ntop\nbottom\n\n"
                                          "2\n00:00:05,000 --> 00:00:06,000\nlast\n\n"));
  EXPECT_EQ(d.captions[0].text, QStringLiteral("top\n\nbottom"));
}

// Rounding to whole milliseconds has to come before the split into fields: 59.9996 s becomes
// 60,000 ms and carries into the minutes, giving 00:01:00,000 and not a seconds field of 60. Hours
// have at least two digits and grow to three at 360000 s.
TEST(SubRip, TimestampsRoundHalvesAwayFromZero) {
  const std::vector<std::pair<double, const char*>> rows = {
      {0, "00:00:00,000"},           {3725.0005, "01:02:05,001"}, {59.9996, "00:01:00,000"},
      {0.0004, "00:00:00,000"},      {1.5, "00:00:01,500"},       {360000, "100:00:00,000"},
      {86399.999, "23:59:59,999"},
  };
  for (const auto& [seconds, text] : rows) EXPECT_EQ(subRipTimestamp(seconds), QString::fromLatin1(text)) << seconds;
}

// ffmpeg's own SubRip reader finds every cue at the edited times, also after
// a caption with a blank line in it.
TEST(SubRip, FfmpegReadsTheFile) {
  // The cut removes 1.2 s and the whole of "gone", so the third caption moves from 5–6.25 to
  // 3.8–5.05.
  const EditDocument d = captioned({caption(1, 2.5, "first\n\nline"), caption(3, 4, "gone"), caption(5, 6.25, "third")},
                                   {CutRange{QUuid::createUuid(), 2.9, 4.1, CutReason::manual}});
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("captions.srt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(subRipText(d).toUtf8());
  // Closing writes out what QFile still buffers; the tools started below open the file by its
  // path.
  file.close();
  bool ok = false;
  QByteArray errors;
  const QByteArray out = test::runForOutput(
      "ffprobe", {"-v", "error", "-of", "json", "-show_packets", "-show_streams", path}, &ok, &errors);
  ASSERT_TRUE(ok) << errors.toStdString();
  const auto probed = nlohmann::json::parse(out.toStdString());
  ASSERT_EQ(probed["streams"].size(), 1u);
  EXPECT_EQ(probed["streams"][0]["codec_name"], "subrip");
  const auto& packets = probed["packets"];
  // ffprobe reports one packet for each cue, so two packets mean that the blank line in the first
  // caption did not break it apart.
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_DOUBLE_EQ(std::stod(packets[0]["pts_time"].get<std::string>()), 1.0);
  EXPECT_DOUBLE_EQ(std::stod(packets[0]["duration_time"].get<std::string>()), 1.5);
  EXPECT_DOUBLE_EQ(std::stod(packets[1]["pts_time"].get<std::string>()), 3.8);
  EXPECT_DOUBLE_EQ(std::stod(packets[1]["duration_time"].get<std::string>()), 1.25);

  // And it converts the cues to text with both lines of the first.
  QByteArray converted =
      test::runForOutput("ffmpeg", {"-v", "error", "-i", path, "-f", "srt", "-"}, &ok, &errors);
  ASSERT_TRUE(ok) << errors.toStdString();
  // Line ends are made uniform first, so the searches below hold whichever kind ffmpeg writes.
  converted.replace("\r\n", "\n");
  EXPECT_TRUE(converted.contains("first\nline")) << converted.toStdString();
  EXPECT_TRUE(converted.contains("00:00:03,800 --> 00:00:05,050\nthird")) << converted.toStdString();
}

}  // namespace
}  // namespace qv
