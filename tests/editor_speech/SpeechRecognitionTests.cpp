// Speech recognised on this computer: five spoken sentences against the
// recogniser's own command line, the words' times, the language fallbacks and
// the merging of results.
#include "SpeechTake.h"

#include "editor/SpeechRecognizer.h"
#include "editor/TakeAudio.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>
#include <iostream>

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace test;

// The take's "mic.m4a", made once for this suite.
QString spokenMic() {
  // The folder is static like the path, so the file outlives the first call and later tests reuse
  // it.
  static QTemporaryDir dir;
  static const QString mic = [] {
    const auto got = extractMic(copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take"))));
    // A failed extraction gives an empty path, which the first test checks for before it
    // recognises anything.
    return std::holds_alternative<QString>(got) ? std::get<QString>(got) : QString();
  }();
  return mic;
}

// The reference text goes through wordsOf just like the recognised text, so both sides of the
// error rate are split up in the same way.
QStringList said() {
  QStringList all;
  for (const SpokenSentence& s : fiveSentenceTake().sentences) all << wordsOf(s.text);
  return all;
}

// A failure is recorded here and an empty list returned, so callers that need words check for
// them. The error text is read only when the expectation fails; std::get would throw if words had
// come back.
std::vector<CaptionWord> recognised(const QString& locale, const TranscriptionDictionary& dictionary = {}) {
  const auto got = transcribeSpeech(spokenMic(), locale, dictionary);
  EXPECT_TRUE(std::holds_alternative<std::vector<CaptionWord>>(got))
      << std::get<EditorError>(got).description.toStdString();
  return std::holds_alternative<std::vector<CaptionWord>>(got) ? std::get<std::vector<CaptionWord>>(got)
                                                                : std::vector<CaptionWord>{};
}

// Appends lists, so a caption word that a replacement turned into several words counts as several.
QStringList heardWords(const std::vector<CaptionWord>& words) {
  QStringList out;
  for (const CaptionWord& w : words) out << wordsOf(w.text);
  return out;
}

// The recogniser's own program on the same audio at 16 kHz.
QStringList continuousWords() {
  QTemporaryDir dir;
  const QString wav = dir.filePath(QStringLiteral("mic.wav"));
  // EXPECT, not ASSERT, because ASSERT returns without a value and can't be used in a function
  // that has a result.
  EXPECT_TRUE(ffmpegMakes({"-i", spokenMic(), "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le", wav}));
  // The log goes to /dev/null, so that its lines aren't counted as recognised words.
  const QByteArray out =
      runTool(QStringLiteral("pocketsphinx_continuous"), {"-infile", wav, "-logfn", "/dev/null"});
  return wordsOf(QString::fromUtf8(out));
}

// Changes the default locale of the whole program for one scope. The destructor puts the old one
// back even when an ASSERT leaves the test early, so later tests aren't affected.
class LocaleScope {
 public:
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(before_); }

 private:
  // A QLocale built without arguments is the current default. Member initialisers run before the
  // constructor's body, so this still catches the old locale.
  QLocale before_ = QLocale();
};

// Judges the words twice: as text, against what was said and against the other program, and by
// time, against the sentences' places in the recording.
TEST(SpeechRecognition, FiveSentencesAreHeardAboutAsWellAsByTheRecognisersOwnProgram) {
  ASSERT_FALSE(spokenMic().isEmpty());
  const std::vector<CaptionWord> words = recognised(QStringLiteral("en_US"));
  const double ours = wordErrorRate(said(), heardWords(words));
  const QStringList theirWords = continuousWords();
  const double theirs = wordErrorRate(said(), theirWords);
  std::cout << "word error rate: ours " << ours << ", pocketsphinx_continuous " << theirs << "\n"
            << "  heard:  " << heardWords(words).join(u' ').toStdString() << "\n"
            << "  theirs: " << theirWords.join(u' ').toStdString() << std::endl;
  EXPECT_LE(ours, 0.4);
  // The fixed limit above catches poor results in general; this one allows at most 0.05 more
  // errors than the recogniser's own program makes on the same sound.
  EXPECT_LE(ours, theirs + 0.05);

  // Every word starts inside a sentence that was said, in order.
  const auto& sentences = fiveSentenceTake().sentences;
  ASSERT_FALSE(words.empty());
  std::vector<int> perSentence(sentences.size(), 0);
  for (size_t i = 0; i < words.size(); ++i) {
    // Equal starts are allowed; only going backwards is wrong.
    if (i > 0) EXPECT_LE(words[i - 1].start, words[i].start);
    // PocketSphinx marks alternative pronunciations in brackets, as in "the(2)", and these must
    // not reach a caption.
    EXPECT_FALSE(words[i].text.contains(u'(')) << "a pronunciation mark stayed: " << words[i].text.toStdString();
    EXPECT_GT(words[i].duration, 0);
    // Stays −1 when the word's start lies more than 0.25 s outside all the sentences.
    int inside = -1;
    for (size_t s = 0; s < sentences.size(); ++s)
      if (words[i].start >= sentences[s].start - 0.25 && words[i].start <= sentences[s].end + 0.25) inside = int(s);
    EXPECT_GE(inside, 0) << words[i].text.toStdString() << " at " << words[i].start;
    if (inside >= 0) ++perSentence[size_t(inside)];
  }
  // An overall error rate could hide a sentence that was missed entirely, so three words are
  // required from each.
  for (size_t s = 0; s < sentences.size(); ++s) EXPECT_GE(perSentence[s], 3) << sentences[s].text.toStdString();
}

TEST(SpeechRecognition, LanguagesFallBackToTheDefaultOrSayTheyCannot) {
  {
    // Lives only in this block, so the old default is back before the German one is set.
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_FALSE(recognised(QStringLiteral("xx_YY")).empty()) << "an unknown language uses the default's";
  }
  const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  // The language asked for decides, not the default: English stays available under a German
  // default.
  EXPECT_TRUE(speechRecognizerAvailable(QStringLiteral("en_GB")));
  const auto got = transcribeSpeech(spokenMic(), QStringLiteral("de_DE"), {});
  ASSERT_TRUE(std::holds_alternative<EditorError>(got));
  EXPECT_EQ(std::get<EditorError>(got).code, 54);
  EXPECT_EQ(std::get<EditorError>(got).description, QStringLiteral("Speech recognition isn't available for this language."));
}

// The joined word must cover both originals, from the start of the first to the end of the second,
// or the caption would fall out of step with the sound.
TEST(SpeechRecognition, AReplacementJoinsTwoRecognisedWords) {
  const std::vector<CaptionWord> plain = recognised(QStringLiteral("en_US"));
  ASSERT_GE(plain.size(), 2u);
  TranscriptionDictionary dictionary;
  // Built from the words just heard, so the test doesn't depend on what exactly the recogniser
  // makes of the first sentence.
  dictionary.replacements = {{QUuid::createUuid(), plain[0].text + u' ' + plain[1].text, QStringLiteral("Joined")}};
  const std::vector<CaptionWord> replaced = recognised(QStringLiteral("en_US"), dictionary);
  ASSERT_EQ(replaced.size(), plain.size() - 1);
  EXPECT_EQ(replaced[0].text, QStringLiteral("Joined"));
  EXPECT_DOUBLE_EQ(replaced[0].start, plain[0].start);
  EXPECT_DOUBLE_EQ(replaced[0].start + replaced[0].duration, plain[1].start + plain[1].duration);
}

TEST(SpeechRecognition, MergingLetsALaterResultReplaceTheWordsItCovers) {
  const auto w = [](const char* text, double start, double duration) { return CaptionWord{text, start, duration}; };
  const struct {
    const char* name;
    std::vector<CaptionWord> running, added;
    QStringList expected;
  } rows[] = {
      {"no new words change nothing", {w("a", 0, 1)}, {}, {"a"}},
      {"later words are appended", {w("a", 0, 1)}, {w("b", 2, 1)}, {"a", "b"}},
      {"an overlapped word gives way", {w("a", 0, 1), w("b", 1, 1)}, {w("B", 1.2, 0.5)}, {"a", "B"}},
      {"ending 0.01 s into the new span stays", {w("a", 0, 1.01)}, {w("b", 1.0, 1)}, {"a", "b"}},
      {"ending 0.02 s into it goes", {w("a", 0, 1.02)}, {w("b", 1.0, 1)}, {"b"}},
      {"starting 0.01 s before its end stays", {w("c", 1.99, 1)}, {w("b", 1.0, 1)}, {"b", "c"}},
      {"equal starts keep the kept word first", {w("a", 1, 0)}, {w("b", 1, 1)}, {"a", "b"}},
      {"sorted by start", {w("z", 5, 1)}, {w("a", 0, 1), w("b", 1, 1)}, {"a", "b", "z"}},
  };
  for (const auto& row : rows) {
    QStringList got;
    // Only the texts are compared, in order, so the rows check both which words survive and how
    // they are sorted.
    for (const CaptionWord& word : mergeWords(row.running, row.added)) got << word.text;
    EXPECT_EQ(got, row.expected) << row.name;
  }
}

}  // namespace
}  // namespace qv
