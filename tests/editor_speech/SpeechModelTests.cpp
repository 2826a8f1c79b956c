// The editor model's speech tools on recorded takes: silence cuts against
// ffmpeg's silencedetect, transcription into captions as one step, the
// cleaned-up voice, and results that never land in another take.
#include "SpeechTake.h"

#include "editor/EditorModel.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorSpeech.h"
#include "editor/LongWork.h"
#include "editor/SilenceRanges.h"
#include "editor/SpeechEdits.h"
#include "editor/TakeAudio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QProcess>
#include <QThread>

#include <iostream>
#include <map>

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace test;

// Drives an EditorModel over copies of recorded takes and checks what its speech tools leave in
// the document, the undo history and the take folder. A typical test copies a take into a
// temporary folder, opens it through summaryOf, starts a tool and turns the event loop with
// waitFor until the background work has reported back. The recorded takes are shared between
// tests, so a test that damages or deletes files does so in its own copy. cutsOf, filesOf and
// bytesOf return snapshots by value, which stay comparable after the model has moved on. The table
// tests for silenceRanges, applyRecognisedWords and throttled need no model at all.
TakeSummary summaryOf(const QString& folder) {
  TakeSummary s;
  s.folder = folder;
  s.name = QFileInfo(folder).fileName();
  return s;
}

// Keeps this thread's event loop turning while it waits, so that queued results can reach the
// model; a plain sleep would hold them back. The condition is asked again after the loop, so one
// that becomes true right at the deadline still counts. It therefore runs once more after it first
// held, and a condition with side effects must bear that.
bool waitFor(const std::function<bool()>& done, int ms = 60000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return done();
}

// Copies the matching cuts in document order, so a list taken before a second run can be compared
// with the one after it. A take must be open, as doc() is dereferenced unchecked.
std::vector<CutRange> cutsOf(const EditorModel& model, CutReason reason) {
  std::vector<CutRange> out;
  for (const CutRange& c : model.doc()->cuts)
    if (c.reason == reason) out.push_back(c);
  return out;
}

// A take whose microphone heard nothing at all, recorded once.
QString silentTake() {
  // Both statics live until the program ends, so the folder stays on disk for later callers. The
  // folder's initialiser uses home, which is why home has to be declared first.
  static QTemporaryDir home;
  static const QString folder = [] {
    const QString f = home.filePath(QStringLiteral("Project/Quiet"));
    // The recording is 3 * micRate samples of exact zero, not faint noise, so there is nothing in
    // it to recognise.
    recordTake(f, std::vector<float>(3 * micRate, 0.0f));
    return f;
  }();
  return folder;
}

// Spells out runs of equal levels: {{10, 0.9f}, {36, 0.1f}} gives ten loud values followed by 36
// quiet ones.
std::vector<float> levelsOf(std::initializer_list<std::pair<int, float>> runs) {
  std::vector<float> out;
  for (const auto& [count, level] : runs) out.insert(out.end(), size_t(count), level);
  return out;
}

// At 50 levels a second one level lasts 0.02 s. In the first row the quiet run covers indexes 10
// to 45, so 0.20 to 0.92 s. That is 0.72 s, enough for the 0.7 s minimum, and 0.15 s is kept at
// either end, which leaves the cut 0.35 to 0.77. With 34 levels the run lasts 0.68 s and gives no
// cut.
TEST(SilenceCuts, LevelRowsDecideWhatIsQuiet) {
  // The two rows with 35 levels sit exactly on the 0.7 s limit, where rounding of the subtraction
  // decides. Working the length out another way, for instance as count / 50, could change which of
  // them is cut.
  const struct {
    const char* name;
    std::vector<float> levels;
    std::vector<TimeRange> expected;
  } rows[] = {
      {"36 quiet levels cut 0.42 s", levelsOf({{10, 0.9f}, {36, 0.1f}, {10, 0.9f}}), {{0.35, 0.77}}},
      {"34 quiet levels cut nothing", levelsOf({{10, 0.9f}, {34, 0.1f}, {10, 0.9f}}), {}},
      {"35 from index 1: 0.72 − 0.02 reaches 0.7", levelsOf({{1, 0.9f}, {35, 0.1f}, {10, 0.9f}}), {{0.17, 0.57}}},
      {"35 from index 34: 1.38 − 0.68 falls short", levelsOf({{34, 0.9f}, {35, 0.1f}, {10, 0.9f}}), {}},
      {"0.3 is loud", levelsOf({{10, 0.9f}, {40, 0.3f}, {10, 0.9f}}), {}},
      {"just below 0.3 is quiet", levelsOf({{10, 0.9f}, {40, 0.29999998f}, {10, 0.9f}}), {{0.35, 0.85}}},
      {"a quiet end closes at the last level", levelsOf({{10, 0.9f}, {50, 0.0f}}), {{0.35, 1.05}}},
      {"a quiet start is cut too", levelsOf({{50, 0.0f}, {10, 0.9f}}), {{0.15, 0.85}}},
      {"no levels, no cuts", {}, {}},
  };
  for (const auto& row : rows) {
    const std::vector<TimeRange> got = silenceRanges(row.levels, 50);
    // A wrong count has to stop the test here, because the loop below indexes the expected ranges
    // by the position in the result.
    ASSERT_EQ(got.size(), row.expected.size()) << row.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].lo, row.expected[i].lo, 1e-9) << row.name;
      EXPECT_NEAR(got[i].hi, row.expected[i].hi, 1e-9) << row.name;
    }
  }
}

// Checks the tool against an independent detector on the same microphone file, and also that a
// second run replaces its own cuts without touching those made by hand.
TEST(SilenceCuts, ARecordedTakeIsCutWhereSilencedetectFindsSilence) {
  // Declared before the model, so it is destroyed after it: the take folder still exists while the
  // model shuts down.
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  EditorModel model;
  EXPECT_EQ(model.busy(), std::nullopt);
  model.open(summaryOf(folder));
  ASSERT_TRUE(model.doc());
  // Before the levels are in, the tool says so and changes nothing.
  if (model.speech().waveform().empty()) {
    model.speech().cutSilences();
    EXPECT_EQ(model.errorMessage(), QStringLiteral("The audio is still being analysed. Try again in a moment."));
    EXPECT_TRUE(model.doc()->cuts.empty());
    model.clearErrorMessage();
  }
  ASSERT_TRUE(waitFor([&] { return !model.speech().waveform().empty(); })) << "no waveform";
  // The waveform holds 50 levels a second, so its size divided by 50 is the length of the sound in
  // seconds.
  EXPECT_NEAR(model.speech().waveform().size() / 50.0, model.doc()->duration, 0.3);

  // A manual cut survives both runs.
  model.blocks().addCut(0.05, 0.25);
  // Two runs in a row show that old silence cuts are replaced, not piled up: the count stays the
  // same, the starts are identical and only the ids are new.
  model.speech().cutSilences();
  const std::vector<CutRange> first = cutsOf(model, CutReason::silence);
  model.speech().cutSilences();
  const std::vector<CutRange> cuts = cutsOf(model, CutReason::silence);
  ASSERT_EQ(cuts.size(), first.size());
  for (size_t i = 0; i < cuts.size(); ++i) {
    EXPECT_NE(cuts[i].id, first[i].id) << "replaced with new ids";
    EXPECT_EQ(cuts[i].start, first[i].start);
  }
  EXPECT_EQ(cutsOf(model, CutReason::manual).size(), 1u);

  QProcess detect;
  // The filter reports quiet stretches of at least 0.7 s, the same minimum as the silence cuts.
  // The null output throws the decoded sound away, since only the log matters.
  detect.start(QStringLiteral("ffmpeg"), {"-nostats", "-i", QDir(folder).filePath("mic.m4a"), "-af",
                                          "silencedetect=n=-42dB:d=0.7", "-f", "null", "-"});
  ASSERT_TRUE(detect.waitForFinished(60000));
  // ffmpeg writes its log, and with it the filter's findings, to standard error; standard output
  // stays empty here.
  const QString log = QString::fromUtf8(detect.readAllStandardError());
  std::vector<double> starts, ends;
  // A start may carry a minus sign, as the filter can report a silence at the very beginning as
  // slightly before zero.
  static const QRegularExpression startRe(QStringLiteral("silence_start: (-?[0-9.]+)")),
      endRe(QStringLiteral("silence_end: ([0-9.]+)"));
  for (auto m = startRe.globalMatch(log); m.hasNext();) starts.push_back(m.next().captured(1).toDouble());
  for (auto m = endRe.globalMatch(log); m.hasNext();) ends.push_back(m.next().captured(1).toDouble());
  // A silence running to the end has no end line: it ends with the audio.
  if (ends.size() + 1 == starts.size()) ends.push_back(model.speech().waveform().size() / 50.0);
  // Starts and ends are paired by position from here on, so unequal counts would compare the wrong
  // spans.
  ASSERT_EQ(starts.size(), ends.size());
  std::cout << "silencedetect spans:";
  for (size_t i = 0; i < starts.size(); ++i) std::cout << " " << starts[i] << "–" << ends[i];
  std::cout << "\nsilence cuts:";
  for (const CutRange& c : cuts) std::cout << " " << c.start << "–" << c.end;
  std::cout << std::endl;
  // The gaps of 1.0 s (silence and noise) and 1.5 s; the 0.3 s one is too short.
  EXPECT_EQ(starts.size(), 3u);
  ASSERT_EQ(cuts.size(), starts.size());
  for (size_t i = 0; i < cuts.size(); ++i) {
    // A cut lies 0.15 s inside the silence at both ends: a silence from 2.0 to 3.0 s should be cut
    // from 2.15 to 2.85 s. The tolerance of 0.06 s is three levels of the waveform.
    EXPECT_NEAR(cuts[i].start, starts[i] + 0.15, 0.06) << i;
    EXPECT_NEAR(cuts[i].end, ends[i] - 0.15, 0.06) << i;
  }

  // Restoring takes the silence cuts away and nothing else.
  model.speech().removeSilenceCuts();
  EXPECT_TRUE(cutsOf(model, CutReason::silence).empty());
  EXPECT_EQ(cutsOf(model, CutReason::manual).size(), 1u);
}

// Feeds made-up words straight into the document, with no recogniser involved. Fillers are left
// out of the captions in both rows; the flag decides only whether the filler cuts are made anew.
TEST(Transcription, WordsBecomeCaptionsAndFillersBecomeCutsOnlyWhenAsked) {
  // Fillers are matched as whole words, whatever their case or punctuation: "Um," and "UH" count,
  // "umbrella" does not. "hello" ends at 0.6 s and "umbrella" starts at 1.2 s, a pause of 0.6 s
  // that still keeps them in one caption line.
  const std::vector<CaptionWord> heard{{"Um,", 0.02, 0.2}, {"hello", 0.3, 0.3}, {"UH", 1.0, 0.1}, {"umbrella", 1.2, 0.4}};
  const CutRange manual{QUuid::createUuid(), 3, 4, CutReason::manual};
  const CutRange oldFiller{QUuid::createUuid(), 5, 5.5, CutReason::filler};
  const struct {
    const char* name;
    bool cutFillers;
    // A filler cut reaches 0.05 s beyond the word on both sides. "UH" from 1.0 to 1.1 s becomes
    // 0.95 to 1.15; "Um," from 0.02 to 0.22 s would start at −0.03 and is held at 0.
    std::vector<TimeRange> fillerCuts;
  } rows[] = {
      {"asked: one cut per filler, the first not before 0", true, {{0, 0.27}, {0.95, 1.15}}},
      {"not asked: the earlier filler cuts stay", false, {{5, 5.5}}},
  };
  for (const auto& row : rows) {
    EditDocument doc;
    doc.duration = 10;
    doc.cuts = {manual, oldFiller};
    EXPECT_EQ(applyRecognisedWords(doc, heard, row.cutFillers), 2u) << row.name;
    ASSERT_EQ(doc.captions.size(), 1u) << row.name;
    EXPECT_EQ(doc.captions[0].text, QStringLiteral("hello umbrella")) << "fillers never in captions";
    std::vector<TimeRange> fillers;
    for (const CutRange& c : doc.cuts)
      if (c.reason == CutReason::filler) fillers.push_back({c.start, c.end});
    ASSERT_EQ(fillers.size(), row.fillerCuts.size()) << row.name;
    for (size_t i = 0; i < fillers.size(); ++i) {
      EXPECT_NEAR(fillers[i].lo, row.fillerCuts[i].lo, 1e-9) << row.name;
      EXPECT_NEAR(fillers[i].hi, row.fillerCuts[i].hi, 1e-9) << row.name;
    }
    // Replacing the filler cuts must leave the manual cut both unchanged and in first place.
    EXPECT_EQ(doc.cuts.front(), manual) << row.name;
  }
}

// Follows one transcription from start to saved file, with a manual cut made while it runs. The
// result has to be added to the document as it is when the run ends, not to the state it started
// from, or that cut would be lost.
TEST(Transcription, OneRunIsOneUndoStepOfShortLines) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  EditorModel model;
  model.open(summaryOf(folder));
  ASSERT_TRUE(model.doc());
  model.edit([](EditDocument& d) { d.settings.captionLocale = QStringLiteral("en_US"); });
  // Taken after the language was set, so that edit stays out of the count.
  const std::size_t depth = model.undoDepth();
  model.speech().transcribe(false);
  // Busy is set before transcribe returns; no turn of the event loop is needed to see it.
  EXPECT_EQ(model.busy(), QStringLiteral("Transcribing on this computer…"));
  // An edit made meanwhile stays.
  model.blocks().addCut(0.05, 0.25);
  ASSERT_TRUE(waitFor([&] { return !model.busy(); }, 180000));
  EXPECT_EQ(model.errorMessage(), std::nullopt);
  const auto& lines = model.doc()->captions;
  // Pauses over 0.6 s start lines: the three long gaps make at least four.
  ASSERT_GE(lines.size(), 4u);
  for (const CaptionLine& line : lines) {
    // A caption line holds at most 42 characters and lasts about 5 s; the extra 0.2 s is slack for
    // the times.
    EXPECT_LE(line.text.size(), 42) << line.text.toStdString();
    EXPECT_LE(line.end - line.start, 5.0 + 0.2) << line.text.toStdString();
    ASSERT_TRUE(line.words);
  }
  EXPECT_EQ(cutsOf(model, CutReason::manual).size(), 1u);
  EXPECT_EQ(model.undoDepth(), depth + 2) << "the cut, then the captions";
  // The captions were put in last, so the first undo takes them and leaves the earlier cut in
  // place.
  model.undo();
  EXPECT_TRUE(model.doc()->captions.empty()) << "one undo takes all the captions away";
  EXPECT_EQ(cutsOf(model, CutReason::manual).size(), 1u);
  // The saved edit holds the captions again after a redo.
  model.redo();
  // Writes the edit now, so that the file read below holds the state after the redo.
  model.flushPendingSave();
  QFile saved(QDir(folder).filePath(QStringLiteral("edit.json")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const auto doc = EditDocument::decode(saved.readAll());
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->captions.size(), lines.size());
}

// Finding no speech still counts as a result: the message appears, and the captions and filler
// cuts of an earlier run are cleared as well.
TEST(Transcription, ASilentTakeHasNoSpeechAndOldFillerCutsGo) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(silentTake(), dir.filePath(QStringLiteral("Quiet")));
  EditorModel model;
  model.open(summaryOf(folder));
  ASSERT_TRUE(model.doc());
  // Plants leftovers of an earlier transcription; without them the empty lists at the end would
  // prove nothing.
  model.edit([](EditDocument& d) {
    d.captions.push_back({QUuid::createUuid(), 0.5, 1, QStringLiteral("old"), std::nullopt});
    d.cuts.push_back({QUuid::createUuid(), 1, 1.2, CutReason::filler});
  });
  model.speech().transcribe(true);
  ASSERT_TRUE(waitFor([&] { return !model.busy(); }, 60000));
  EXPECT_EQ(model.errorMessage(), QStringLiteral("No speech was found in this take."));
  EXPECT_TRUE(model.doc()->captions.empty());
  EXPECT_TRUE(cutsOf(model, CutReason::filler).empty());
}

// Work begun on take A must not show up in take B, whether as captions, cuts, the clean voice
// setting, an undo step, a message or a file.
TEST(Transcription, SwitchingTakesMidRunLeavesTheNewTakeUntouched) {
  QTemporaryDir dir;
  const QString spoken = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("A")));
  const QString quiet = copyTakeTo(silentTake(), dir.filePath(QStringLiteral("B")));
  EditorModel model;
  model.open(summaryOf(spoken));
  model.speech().transcribe(true);
  // Asked for while the transcription has only just begun, so the switch below happens with both
  // tools already called on.
  model.speech().setCleanVoice(true);
  model.open(summaryOf(quiet));
  ASSERT_EQ(model.take()->folder, quiet);
  ASSERT_TRUE(waitFor([&] { return !model.busy(); }, 180000));
  EXPECT_TRUE(model.doc()->captions.empty());
  EXPECT_TRUE(model.doc()->cuts.empty());
  EXPECT_FALSE(model.doc()->cleanVoice);
  EXPECT_EQ(model.undoDepth(), 0u);
  EXPECT_EQ(model.errorMessage(), std::nullopt);
  // Forces out a save that might be waiting, so the folder is looked at in its final state.
  model.flushPendingSave();
  EXPECT_FALSE(QFileInfo::exists(QDir(quiet).filePath(QStringLiteral("mic-clean.caf"))));
}

// Switching on is slow the first time and immediate later. The first call renders mic-clean.caf in
// the background and sets the flag when that is done; a later call finds the file and sets the
// flag before it returns.
TEST(CleanVoice, RendersOnceAndSwitchesBackWithoutRendering) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  const QString clean = QDir(folder).filePath(QStringLiteral("mic-clean.caf"));
  EditorModel model;
  model.open(summaryOf(folder));
  model.speech().setCleanVoice(true);
  EXPECT_EQ(model.busy(), QStringLiteral("Cleaning up voice…"));
  EXPECT_FALSE(model.doc()->cleanVoice) << "on only once rendered";
  ASSERT_TRUE(waitFor([&] { return !model.busy(); }));
  EXPECT_EQ(model.errorMessage(), std::nullopt);
  EXPECT_TRUE(model.doc()->cleanVoice);
  ASSERT_TRUE(QFileInfo::exists(clean));
  const QDateTime rendered = QFileInfo(clean).lastModified();
  // Lets the clock move on, so that a second render would give the file a different time and be
  // noticed.
  QThread::msleep(20);
  model.speech().setCleanVoice(false);
  EXPECT_FALSE(model.doc()->cleanVoice);
  EXPECT_EQ(model.busy(), std::nullopt);
  // Switching off keeps the rendered file, which is what makes switching on again immediate.
  EXPECT_TRUE(QFileInfo::exists(clean));
  model.speech().setCleanVoice(true);
  EXPECT_TRUE(model.doc()->cleanVoice);
  EXPECT_EQ(QFileInfo(clean).lastModified(), rendered) << "reused, not rendered again";
}

TEST(CleanVoice, AFailedRenderSaysSoAndStaysOff) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  QFile mic(QDir(folder).filePath(QStringLiteral("mic.m4a")));
  // Opening for writing empties the file first, so the text below replaces the sound completely.
  ASSERT_TRUE(mic.open(QIODevice::WriteOnly));
  mic.write("this is no sound");
  mic.close();
  // Nothing to make the damaged copy again from.
  ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("program.mov"))));
  EditorModel model;
  model.open(summaryOf(folder));
  model.speech().setCleanVoice(true);
  ASSERT_TRUE(waitFor([&] { return !model.busy(); }));
  ASSERT_TRUE(model.errorMessage());
  EXPECT_TRUE(model.errorMessage()->startsWith(QStringLiteral("Voice clean-up failed: "))) << model.errorMessage()->toStdString();
  EXPECT_TRUE(model.errorMessage()->contains(QStringLiteral("microphone sound was damaged"))) << model.errorMessage()->toStdString();
  // The message has to explain the trouble in the editor's words; "Invalid data" is how ffmpeg
  // itself puts it.
  EXPECT_FALSE(model.errorMessage()->contains(QStringLiteral("Invalid data"))) << model.errorMessage()->toStdString();
  EXPECT_FALSE(model.doc()->cleanVoice);
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("mic-clean.caf"))));
}

// Every file of a folder, hidden ones too, with its size and time of change.
std::map<QString, std::pair<qint64, QDateTime>> filesOf(const QString& folder) {
  // Maps are equal only if names, sizes and times all agree, so one comparison notices a file that
  // was added, removed or rewritten. Subfolders are not looked into.
  std::map<QString, std::pair<qint64, QDateTime>> files;
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
    files[f.fileName()] = {f.size(), f.lastModified()};
  return files;
}

// Runs both tools through the same stages: idle, started, rising progress, cancelled, settled.
// Afterwards the document, both history depths and the folder must equal the snapshots taken
// before the start.
TEST(SpeechWork, ARunShowsItsProgressAndACancelledOneChangesNothing) {
  const struct {
    const char* name;
    QString busy;
    std::function<bool(EditorSpeech&)> start;
    int risesBeforeCancel;  // the clean-up is quick: stopped at its first value
  } rows[] = {
      {"transcription", QStringLiteral("Transcribing on this computer…"), [](EditorSpeech& s) { return s.transcribe(true); }, 3},
      {"voice clean-up", QStringLiteral("Cleaning up voice…"), [](EditorSpeech& s) { return s.setCleanVoice(true); }, 1},
  };
  for (const auto& row : rows) {
    QTemporaryDir dir;
    const QString folder = copyTakeTo(longSpokenTake().folder, dir.filePath(QStringLiteral("Take")));
    EditorModel model;
    model.open(summaryOf(folder));
    ASSERT_TRUE(model.doc()) << row.name;
    // The microphone's copy is made for the waveform; then one edit, saved.
    ASSERT_TRUE(waitFor([&] { return !model.speech().waveform().empty(); })) << row.name;
    model.edit([](EditDocument& d) { d.settings.captionLocale = QStringLiteral("en_US"); });
    model.flushPendingSave();
    // A copy, not a reference, since the model's own document is what might change.
    const EditDocument doc = *model.doc();
    const std::size_t undo = model.undoDepth(), redo = model.redoDepth();
    const auto files = filesOf(folder);
    EXPECT_EQ(model.speech().progress(), std::nullopt) << row.name;

    ASSERT_TRUE(row.start(model.speech())) << row.name;
    EXPECT_EQ(model.busy(), row.busy) << row.name;
    // Progress is 0 as soon as the start call returns, and nullopt when nothing runs, so the two
    // states can be told apart.
    EXPECT_EQ(model.speech().progress(), 0.0) << row.name;
    EXPECT_TRUE(model.speech().canCancel()) << row.name;
    // It rises, a few times a second, while the busy text stays.
    std::vector<double> seen{0};
    ASSERT_TRUE(waitFor([&] {
      const auto now = model.speech().progress();
      if (now && *now != seen.back()) {
        EXPECT_GT(*now, seen.back()) << row.name;
        EXPECT_LT(*now, 1.0) << row.name;
        seen.push_back(*now);
      }
      // A run that ends early makes progress nullopt and stops the wait at once. The size check
      // below then tells that case from one with enough rises.
      return int(seen.size()) > row.risesBeforeCancel || !now;
    }, 120000)) << row.name;
    ASSERT_EQ(int(seen.size()), row.risesBeforeCancel + 1) << row.name << ": it ended before it was stopped";
    EXPECT_EQ(model.busy(), row.busy) << row.name;

    model.speech().cancel();
    EXPECT_FALSE(model.speech().canCancel()) << row.name;
    // Cancelling only asks the worker to stop. canCancel turns false immediately, while the busy
    // text may stay until the worker has really finished.
    ASSERT_TRUE(waitFor([&] { return !model.busy(); }, 20000)) << row.name << ": it didn't stop";
    EXPECT_EQ(model.speech().progress(), std::nullopt) << row.name;
    // Stopping on request is not a failure, so it leaves no message.
    EXPECT_EQ(model.errorMessage(), std::nullopt) << row.name;
    EXPECT_TRUE(*model.doc() == doc) << row.name;
    EXPECT_EQ(model.undoDepth(), undo) << row.name;
    EXPECT_EQ(model.redoDepth(), redo) << row.name;
    // Whatever the worker still held is dropped: nothing lands later either.
    QThread::msleep(300);
    // Delivers whatever was queued during the pause; without this turn a late result would stay
    // unseen.
    QCoreApplication::processEvents();
    model.flushPendingSave();
    EXPECT_TRUE(*model.doc() == doc) << row.name;
    EXPECT_EQ(filesOf(folder), files) << row.name << ": the take folder changed";
    EXPECT_EQ(model.errorMessage(), std::nullopt) << row.name;
  }
}

// Every file of a folder, hidden ones too, with its bytes.
std::map<QString, QByteArray> bytesOf(const QString& folder) {
  std::map<QString, QByteArray> files;
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile file(f.filePath());
    // A file that can't be opened gets marker bytes, so it isn't taken for an empty one.
    files[f.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
  }
  return files;
}

// Unlike a cancel, opening another take frees the model at once, while the old worker may still be
// winding down. busy and progress describe the open take; workers() counts what is still running
// behind it.
TEST(SpeechWork, OpeningAnotherTakeStopsTheRunAndLeavesBothTakesAsTheyWere) {
  const struct {
    const char* name;
    std::function<bool(EditorSpeech&)> start;
  } rows[] = {
      {"transcription", [](EditorSpeech& s) { return s.transcribe(true); }},
      {"voice clean-up", [](EditorSpeech& s) { return s.setCleanVoice(true); }},
  };
  for (const auto& row : rows) {
    QTemporaryDir dir;
    const QString first = copyTakeTo(longSpokenTake().folder, dir.filePath(QStringLiteral("A")));
    const QString second = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("B")));
    EditorModel model;
    model.open(summaryOf(first));
    ASSERT_TRUE(waitFor([&] { return !model.speech().waveform().empty(); })) << row.name;
    // Makes sure edit.json is on disk before the snapshot; written later, it would look like a
    // change made by the run.
    model.flushPendingSave();
    const auto before = bytesOf(first);
    ASSERT_TRUE(before.count(QStringLiteral("edit.json"))) << row.name;

    ASSERT_TRUE(row.start(model.speech())) << row.name;
    // A missing progress counts as 1, so a run that already ended stops the wait instead of using
    // up the two minutes. The next check then reports it.
    ASSERT_TRUE(waitFor([&] { return model.speech().progress().value_or(1) > 0; })) << row.name;
    ASSERT_TRUE(model.speech().progress()) << row.name << ": it ended before the other take opened";
    QElapsedTimer stopping;
    stopping.start();
    model.open(summaryOf(second));
    ASSERT_EQ(model.take()->folder, second) << row.name;
    // The new take shows nothing of the old one's run.
    EXPECT_EQ(model.busy(), std::nullopt) << row.name;
    EXPECT_EQ(model.speech().progress(), std::nullopt) << row.name;
    EXPECT_FALSE(model.speech().canCancel()) << row.name;
    // The state right after opening is the measure for the checks below, once the old worker has
    // gone.
    const EditDocument opened = *model.doc();

    // The worker stops at once; the rest of a whole run takes about ten seconds.
    ASSERT_TRUE(waitFor([&] { return model.speech().workers() == 0; }, 120000)) << row.name;
    const qint64 stoppedAfter = stopping.elapsed();
    std::printf("%s stopped %lld ms after the other take opened\n", row.name, (long long)stoppedAfter);
    // The limit lies well below the ten seconds or so of a full run, so staying under it means the
    // work was really broken off.
    EXPECT_LT(stoppedAfter, 5000) << row.name << ": the old take's work ran on";
    QThread::msleep(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.busy(), std::nullopt) << row.name;
    EXPECT_EQ(model.speech().progress(), std::nullopt) << row.name;
    EXPECT_EQ(model.errorMessage(), std::nullopt) << row.name;
    EXPECT_TRUE(*model.doc() == opened) << row.name;
    EXPECT_EQ(model.undoDepth(), 0u) << row.name;
    EXPECT_EQ(model.redoDepth(), 0u) << row.name;
    model.flushPendingSave();
    EXPECT_FALSE(QFileInfo::exists(QDir(second).filePath(QStringLiteral("mic-clean.caf")))) << row.name;
    // A missing file and one that can't be decoded both come out as nullopt, and the check below
    // fails for either.
    const std::optional<EditDocument> saved = [&]() -> std::optional<EditDocument> {
      QFile edit(QDir(second).filePath(QStringLiteral("edit.json")));
      if (!edit.open(QIODevice::ReadOnly)) return std::nullopt;
      return EditDocument::decode(edit.readAll());
    }();
    ASSERT_TRUE(saved) << row.name;
    EXPECT_TRUE(saved->captions.empty() && saved->cuts.empty() && !saved->cleanVoice) << row.name;
    // The old take's folder is as it was, to the byte, nothing half-written left in it.
    EXPECT_TRUE(bytesOf(first) == before) << row.name << ": the old take's folder changed";
  }
}

// With one value let through every 100 ms, a loop of 450 ms should pass on those at about 0, 100,
// 200, 300 and 400 ms. That is five, and four to six are accepted to allow for timing.
TEST(SpeechWork, ProgressIsPassedOnAFewTimesASecond) {
  std::vector<double> posted;
  const auto post = throttled([&](double f) { posted.push_back(f); }, std::chrono::milliseconds(100));
  QElapsedTimer timer;
  timer.start();
  int calls = 0;
  for (; timer.elapsed() < 450; ++calls) post(double(calls));
  // Far more calls than posts are needed, or the small number posted would say nothing about the
  // throttling.
  ASSERT_GE(calls, 100);
  EXPECT_GE(posted.size(), 4u);
  EXPECT_LE(posted.size(), 6u);
  EXPECT_EQ(posted.front(), 0.0) << "the first value at once";
}

}  // namespace
}  // namespace qv
