// The transcription dictionary: its stored form, hints and replacements; and
// which recognised words are filler words.
#include "editor/CaptionBuilder.h"
#include "editor/TranscriptionDictionary.h"
#include "platform/UserDefaults.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv {
namespace {

using Replacement = TranscriptionDictionary::Replacement;

// Each rule gets a fresh id, so two rules with the same text still differ. The texts go through
// UTF-8 because some hold accents and symbols.
Replacement rule(const char* heard, const char* correct) {
  return {QUuid::createUuid(), QString::fromUtf8(heard), QString::fromUtf8(correct)};
}

// Words start at 1.0 s and follow every 0.5 s, each 0.4 s long: the second runs from 1.5 to 1.9 s.
std::vector<CaptionWord> words(std::initializer_list<const char*> texts) {
  std::vector<CaptionWord> out;
  double t = 1;
  for (const char* text : texts) {
    out.push_back({QString::fromUtf8(text), t, 0.4});
    t += 0.5;
  }
  return out;
}

QStringList textsOf(const std::vector<CaptionWord>& ws) {
  QStringList out;
  for (const CaptionWord& w : ws) out << w.text;
  return out;
}

TEST(TranscriptionDictionary, ReplacementsFollowEveryRow) {
  // The edges of the heard words survive a replacement: "Open" and "AI." match "open ai", and the
  // full stop after the last word is put back to give "OpenAI.". A match in capitals with at least
  // two letters puts the replacement in capitals, so "OK" gives "OKAY" while "A" gives "Alpha".
  const struct {
    const char* name;
    // Order matters between rules of equal length alone, where the first wins. A longer rule goes
    // first wherever it stands: "new york" takes the first two words, and "york" gets the one left
    // over. Rules with nothing but punctuation to hear, or a blank replacement, are passed over.
    std::vector<Replacement> rules;
    // Matching works on whole, neighbouring words, so "cat" leaves "cats" alone, and a word
    // between "new" and "york" prevents the match.
    std::vector<CaptionWord> heard;
    QStringList expected;
  } rows[] = {
      {"two words become one, edges kept", {rule("open ai", "OpenAI")}, words({"Open", "AI."}), {"OpenAI."}},
      {"the longer rule wins whatever the order",
       {rule("york", "Yorke"), rule("new york", "NYC")},
       words({"new", "york", "york"}),
       {"NYC", "Yorke"}},
      {"the earlier of equal rules wins", {rule("gonna", "going to"), rule("gonna", "gon")}, words({"gonna"}), {"going to"}},
      {"all capitals stay capitals", {rule("kubernetes", "Kubernetes")}, words({"KUBERNETES"}), {"KUBERNETES"}},
      {"two capitals are enough", {rule("ok", "Okay")}, words({"OK"}), {"OKAY"}},
      {"one letter is not capitals", {rule("a", "Alpha")}, words({"A"}), {"Alpha"}},
      {"case and accents fold, edges stay", {rule("Café", "Café Noir")}, words({"(cafe),"}), {"(Café Noir),"}},
      {"a key never matches part of a word", {rule("cat", "dog")}, words({"cats", "cat"}), {"cats", "dog"}},
      {"only consecutive words match", {rule("new york", "NYC")}, words({"new", "big", "york"}), {"new", "big", "york"}},
      {"punctuation alone is no rule", {rule("?!", "x"), rule("hello", "  ")}, words({"?!", "hello"}), {"?!", "hello"}},
      {"symbols are edges too", {rule("price", "cost")}, words({"$price€"}), {"$cost€"}},
      {"no words, no words", {rule("a", "b")}, {}, {}},
  };
  for (const auto& row : rows) {
    TranscriptionDictionary d;
    d.replacements = row.rules;
    EXPECT_EQ(textsOf(d.apply(row.heard)), row.expected) << row.name;
  }
}

TEST(TranscriptionDictionary, AJoinedWordRunsFromTheFirstStartToTheLastEnd) {
  TranscriptionDictionary d;
  d.replacements = {rule("open ai", "OpenAI")};
  // The joined word runs from 2.0 s to the end of "AI." at 2.4 + 0.5 = 2.9 s, so it lasts 0.9 s.
  // Adding the two durations would give 0.8 and lose the pause between them.
  const std::vector<CaptionWord> got = d.apply({{"Open", 2.0, 0.3}, {"AI.", 2.4, 0.5}, {"now", 3.0, 0.2}});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_DOUBLE_EQ(got[0].start, 2.0);
  EXPECT_DOUBLE_EQ(got[0].duration, 0.9);
  EXPECT_EQ(got[1].text, QStringLiteral("now"));
}

TEST(TranscriptionDictionary, EdgesAreUnicodePunctuationAndSymbols) {
  // Prefix, core and suffix put together give the text again. Marks inside a word stay in the
  // core, as in "don't". A text of marks alone goes wholly into the prefix and leaves the core
  // empty, and an emoji comes off as one symbol although it takes two UTF-16 units.
  const struct {
    const char* text;
    const char* prefix;
    const char* core;
    const char* suffix;
  } rows[] = {
      {"hello", "", "hello", ""},       {"“quoted”", "“", "quoted", "”"}, {"(cafe),", "(", "cafe", "),"},
      {"¿qué?", "¿", "qué", "?"},       {"$5", "$", "5", ""},             {"50%", "", "50", "%"},
      {"«mot»", "«", "mot", "»"},       {"don't", "", "don't", ""},       {"--", "--", "", ""},
      {"+1", "+", "1", ""},             {"a—b", "", "a—b", ""},           {"😀hi😀", "😀", "hi", "😀"},
      {"", "", "", ""},                 {"#tag", "#", "tag", ""},         {"…end…", "…", "end", "…"},
  };
  for (const auto& row : rows) {
    const WordEdges e = splitWordEdges(QString::fromUtf8(row.text));
    EXPECT_EQ(e.prefix, QString::fromUtf8(row.prefix)) << row.text;
    EXPECT_EQ(e.core, QString::fromUtf8(row.core)) << row.text;
    EXPECT_EQ(e.suffix, QString::fromUtf8(row.suffix)) << row.text;
  }
  EXPECT_EQ(foldWordCore(QStringLiteral("Cafe")), foldWordCore(QStringLiteral("CAFÉ")));
  // The same letter written as one code point and as e plus a combining accent must fold alike, or
  // a match would depend on how the text was typed.
  EXPECT_EQ(foldWordCore(QStringLiteral("café")), foldWordCore(QString::fromUtf8("cafe\u0301")));
  // Guards the other direction: folding must not make different letters equal.
  EXPECT_NE(foldWordCore(QStringLiteral("cafe")), foldWordCore(QStringLiteral("caff")));
}

TEST(TranscriptionDictionary, HintsAreTrimmedUniqueAndAtMostAHundred) {
  TranscriptionDictionary d;
  d.terms = {QStringLiteral("  Acme "), QStringLiteral("acme"), QString(), QStringLiteral("\n")};
  // Trimming comes before the comparison, which ignores case: "  Acme " becomes "Acme", "acme" is
  // then a repeat, and the two blank entries drop out.
  EXPECT_EQ(d.contextualStrings({}), QStringList{QStringLiteral("Acme")});
  // The strings passed in come before the dictionary's own terms, so their spelling is the one
  // kept.
  EXPECT_EQ(d.contextualStrings({QStringLiteral("ACME")}), QStringList{QStringLiteral("ACME")});
  d.terms.clear();
  for (int i = 0; i < 150; ++i) d.terms << QStringLiteral("term %1").arg(i);
  const QStringList hints = d.contextualStrings({});
  ASSERT_EQ(hints.size(), 100);
  // The limit keeps the first hundred, term 0 to term 99, and drops the rest.
  EXPECT_EQ(hints.back(), QStringLiteral("term 99"));
}

TEST(TranscriptionDictionary, StoredFormIsStrictCompactJson) {
  TranscriptionDictionary d;
  d.terms = {QStringLiteral("Quorvane")};
  d.replacements = {rule("cor vain", "Quorvane")};
  const QByteArray json = d.encode();
  EXPECT_FALSE(json.contains('\n'));
  EXPECT_FALSE(json.contains(": "));
  // Equality covers the rule's id as well, so the id must survive being stored.
  EXPECT_EQ(TranscriptionDictionary::decode(json), std::optional(d));
  // A valid id in the stored form, so that the missing "correct" is the sole defect in the row
  // that uses it.
  const QString id = d.replacements[0].id.toString(QUuid::WithoutBraces);
  const struct {
    const char* name;
    QByteArray json;
  } unreadable[] = {
      {"no terms", R"({"replacements":[]})"},
      {"no replacements", R"({"terms":[]})"},
      {"a term not a string", R"({"terms":[1],"replacements":[]})"},
      {"a replacement without correct", QStringLiteral(R"({"terms":[],"replacements":[{"id":"%1","heard":"a"}]})").arg(id).toUtf8()},
      {"a bad id", R"({"terms":[],"replacements":[{"id":"nope","heard":"a","correct":"b"}]})"},
      {"not JSON", "{"},
  };
  // One defect is enough to refuse the whole value; nothing is read in part.
  for (const auto& row : unreadable) EXPECT_EQ(TranscriptionDictionary::decode(row.json), std::nullopt) << row.name;
  // Key order does not matter.
  EXPECT_TRUE(TranscriptionDictionary::decode(R"({"replacements":[],"terms":["x"]})"));
}

TEST(TranscriptionDictionary, RoundTripsThroughTheSettingsFileAndKeepsAnUnreadableValueAside) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
  TranscriptionDictionary d;
  d.terms = {QStringLiteral("Kubernetes"), QStringLiteral("Acme")};
  d.replacements = {rule("open ai", "OpenAI"), rule("new york", "NYC")};
  {
    // The scope closes the settings before the next block opens the same path, so what is loaded
    // there has come from the file.
    UserDefaults defaults(path);
    EXPECT_EQ(TranscriptionDictionary::load(defaults), TranscriptionDictionary{}) << "nothing stored";
    d.save(defaults);
  }
  {
    UserDefaults reopened(path);
    EXPECT_EQ(TranscriptionDictionary::load(reopened), d);
    // One missing key makes the stored value unreadable: it loads as empty …
    reopened.setData(QStringLiteral("transcription.dictionary"), R"({"replacements":[]})");
    // The load itself reports no error and gives an empty dictionary, so the stored bytes are at
    // risk from the next save.
    EXPECT_EQ(TranscriptionDictionary::load(reopened), TranscriptionDictionary{});
    // … and the next save keeps it under another key before replacing it.
    TranscriptionDictionary next;
    next.terms = {QStringLiteral("new")};
    next.save(reopened);
  }
  UserDefaults last(path);
  EXPECT_EQ(TranscriptionDictionary::load(last).terms, QStringList{QStringLiteral("new")});
  // Reads the file with plain QSettings to see every key in it, including the one that load does
  // not return.
  QSettings raw(path, QSettings::IniFormat);
  QStringList aside;
  for (const QString& key : raw.allKeys())
    if (key.contains(QStringLiteral("unreadable"))) aside << key;
  // Exactly one copy: none would mean that the user's data was lost, and more that the readable
  // saves had been put aside too.
  ASSERT_EQ(aside.size(), 1) << raw.allKeys().join(u' ').toStdString();
  // The copy holds the stored bytes unchanged, so nothing of the unreadable value is lost.
  EXPECT_EQ(raw.value(aside[0]).toByteArray(), QByteArray(R"({"replacements":[]})"));
}

TEST(FillerWords, WhichWordsAreFillers) {
  // Case, outer spaces and edge punctuation don't count: "  hmm.  " and "ERM!" are fillers. The
  // rest must match as a whole, so "umbrella" is not "um", and the space inside "u m" is not
  // removed. Accented fillers count in both their composed and decomposed forms.
  const struct {
    const char* word;
    bool filler;
  } rows[] = {
      {"Um,", true},       {"UH", true},          {"umbrella", false}, {"e\u0301", true} /* é in NFD */,
      {"é", true},         {"  hmm.  ", true},    {"\"uh\"", true},    {"ãh", true},
      {"a\u0303h", true},  {"the", false},        {"u m", false},      {"ERM!", true},
  };
  for (const auto& row : rows) EXPECT_EQ(isFillerWord(QString::fromUtf8(row.word)), row.filler) << row.word;
}

}  // namespace
}  // namespace qv
