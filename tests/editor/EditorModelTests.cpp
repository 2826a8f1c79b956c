/*
 * Drives the editor model over real take folders and checks what it holds, what it writes and what
 * it asks of the player. Opening a take loads its document; an edit commits a changed document,
 * which becomes an undo step, asks for a rebuild and is written to edit.json 0.4 s later. The
 * delay runs on a stepped clock that the tests advance by hand, and a recording player notes
 * rebuilds, seeks and clears. Results from other threads arrive through the event loop, so tests
 * that need them process events in real time.
 */
#include "RecordedTake.h"
#include "support/TestSupport.h"
#include "RecordingPlayback.h"
#include "SteppedClock.h"

#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorLayout.h"
#include "editor/EditorSpeech.h"
#include "editor/EditorAI.h"
#include "platform/Paths.h"
#include "takes/TakeEvent.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace qv {
namespace {

using test::bytesOf;

// Reads the file afresh at each call, so it shows what was written and not what the model holds.
// Bytes that do not decode give nullopt.
std::optional<EditDocument> savedEdit(const QString& folder) {
  return EditDocument::decode(bytesOf(QDir(folder).filePath(QStringLiteral("edit.json"))));
}

// The name is the folder's last path part, and the model uses it in its messages.
TakeSummary summaryOf(const QString& folder) {
  TakeSummary s;
  s.folder = folder;
  s.name = QFileInfo(folder).fileName();
  return s;
}

// A take folder nobody may write to, root included (root ignores the mode
// bits, so the folder is also made immutable while it is locked).
class LockedFolder {
 public:
  explicit LockedFolder(QString folder) : folder_(std::move(folder)) {
    chmod(QFile::encodeName(folder_).constData(), 0555);
    if (::geteuid() == 0) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder_});
  }
  // Undoes the lock in reverse order: while the folder is immutable its mode cannot be changed,
  // not even by root.
  ~LockedFolder() {
    if (::geteuid() == 0) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder_});
    chmod(QFile::encodeName(folder_).constData(), 0755);
  }
  // A copy would unlock the folder when it was destroyed, while the original still counts on the
  // lock.
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

 private:
  QString folder_;
};

// Lets queued results reach the model until `done` holds or 10 s pass.
bool waitFor(const std::function<bool()>& done) {
  // Measures real time, as the stepped clock has no hold on other threads. The condition is
  // checked once more at the end, so a result that arrives at the last moment still counts.
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return done();
}

// Lets whatever is under way arrive: 1.5 s of events.
void settle() {
  // For tests that prove something does not arrive: there is no condition to wait for, so the full
  // time is spent on each call.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

ZoomBlock zoomAt(double start) {
  ZoomBlock z;
  z.start = start;
  z.end = start + 1;
  z.level = 2;
  return z;
}

// One model with a stepped clock and a recording player over fresh copies of
// the recorded take.
class EditorModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Set before any take is opened, so the rebuild asked for on opening is recorded too.
    model.transport().setPlayback(&playback);
  }
  QString copy(const QString& name) { return test::copyOfRecordedTake(dir, name); }
  QString openCopy(const QString& name) {
    const QString folder = copy(name);
    model.open(summaryOf(folder));
    return folder;
  }
  // Each call goes through the model as an edit of its own and so adds one undo step.
  void addZoom(double start) {
    model.edit([start](EditDocument& d) { d.zooms.push_back(zoomAt(start)); });
  }

  // Members are destroyed in reverse order. The model is declared last and goes first, while the
  // player and clock it uses and the folder it may still write to exist.
  QTemporaryDir dir;
  std::shared_ptr<test::SteppedClock> clock = std::make_shared<test::SteppedClock>();
  test::RecordingPlayback playback;
  EditorModel model{clock};
};

TEST_F(EditorModelTest, NothingHappensWithoutADocument) {
  // The function must not run at all, as there is no document to hand to it.
  model.edit([](EditDocument& d) { d.duration = 99; });
  model.undo();
  model.redo();
  EXPECT_FALSE(model.doc());
  EXPECT_EQ(model.undoDepth(), 0u);
  EXPECT_TRUE(playback.requests.empty());
  EXPECT_EQ(clock->pending(), 0u);
}

// A long take's event log is read off the main thread: open() returns with
// the take before closed and the new one named as opening; it opens (its
// events, the default document from them, a full rebuild) when the log is
// read, and a take opened meanwhile wins.
TEST_F(EditorModelTest, ALongEventLogOpensOffTheMainThread) {
  const QString before = openCopy(QStringLiteral("Take 1"));
  ASSERT_TRUE(model.doc());
  const QString folder = copy(QStringLiteral("Take 2"));
  std::vector<TakeEvent> events;
  for (int i = 0; i < 40000; ++i) {  // about 22 minutes of a presenter's pointer
    TakeEvent e(i / 30.0, TakeEvent::Kind::cursor);
    e.x = 0.5 + 0.4 * std::sin(i / 90.0);
    e.y = 0.5;
    events.push_back(e);
  }
  // One scene change at 1.5 s makes the default document two blocks, the first from 0 and the
  // second from 1.5. That count shows further down that the events were used.
  TakeEvent scene(1.5, TakeEvent::Kind::scene);
  scene.scene = StageScene::cameraOnly;
  events.push_back(scene);
  QFile log(QDir(folder).filePath(QStringLiteral("events.json")));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
  log.write(encodeTakeEvents(events));
  log.close();
  // A saved edit would be loaded instead, and the default document would never be made from the
  // events.
  QFile::remove(QDir(folder).filePath(QStringLiteral("edit.json")));

  // Counted before opening, so a rebuild asked for by the first take cannot pass for one of the
  // new take.
  const size_t requests = playback.requests.size();
  model.open(summaryOf(folder));
  // No events are processed between opening and this check, so the result of the read cannot have
  // been delivered yet.
  ASSERT_TRUE(model.opening()) << "still reading";
  EXPECT_EQ(model.opening()->folder, folder);
  EXPECT_FALSE(model.take()) << "the take before closed";
  EXPECT_FALSE(model.doc());
  EXPECT_GE(playback.clears, 1);
  ASSERT_TRUE(waitFor([&] { return model.doc().has_value(); }));
  EXPECT_FALSE(model.opening());
  EXPECT_EQ(model.take()->folder, folder);
  EXPECT_EQ(model.take()->events.size(), events.size());
  EXPECT_EQ(model.doc()->scenes.size(), 2u) << "the default document comes from the events";
  ASSERT_GT(playback.requests.size(), requests);
  EXPECT_EQ(playback.requests.back().kind, RebuildKind::composition);
  EXPECT_EQ(playback.requests.back().folder, folder);

  // Opened again, and at once another take: the one opened last stays.
  model.open(summaryOf(folder));
  ASSERT_TRUE(model.opening());
  model.open(summaryOf(before));
  EXPECT_FALSE(model.opening());
  EXPECT_EQ(model.take()->folder, before);
  // Gives the dropped read time to finish, so that it would show if it still landed.
  settle();
  EXPECT_EQ(model.take()->folder, before) << "the long read that finished later was dropped";
}

TEST_F(EditorModelTest, OpeningRecordsNoStepAndStartsFromAFullRebuild) {
  const QString first = openCopy(QStringLiteral("Take 1"));
  // Leaves an undo step, a selection and a moved playhead behind, so that the second opening has
  // something to reset.
  addZoom(1);
  model.setSelection(EditorSelection{EditorSelection::Kind::zoom, model.doc()->zooms[0].id});
  ASSERT_EQ(model.undoDepth(), 1u);
  model.transport().seek(2);
  ASSERT_EQ(model.playhead(), 2);
  const QString second = openCopy(QStringLiteral("Take 2"));

  EXPECT_EQ(model.take()->folder, second);
  EXPECT_EQ(model.undoDepth(), 0u);
  EXPECT_EQ(model.redoDepth(), 0u);
  EXPECT_FALSE(model.selection());
  EXPECT_EQ(model.playhead(), 0);
  ASSERT_FALSE(playback.requests.empty());
  EXPECT_TRUE(playback.requests.back().full);
  EXPECT_EQ(playback.requests.back().folder, second);
  // Without an "edit.json" the default document is written 0.4 s after opening.
  EXPECT_FALSE(QFileInfo::exists(QDir(second).filePath(QStringLiteral("edit.json"))));
  // Stops just short of the 0.4 s delay; the next step brings the total to 0.41 s.
  clock->advance(0.39);
  EXPECT_FALSE(QFileInfo::exists(QDir(second).filePath(QStringLiteral("edit.json"))));
  clock->advance(0.02);
  EXPECT_EQ(savedEdit(second), model.doc());
  // The clock did not move between adding the zoom and opening the second take, so the switch
  // itself must have written this file.
  EXPECT_EQ(savedEdit(first)->zooms.size(), 1u);
}

TEST_F(EditorModelTest, UndoAndRedoFollowTheTwoStacks) {
  openCopy(QStringLiteral("Take 1"));
  const EditDocument opened = *model.doc();
  model.undo();
  EXPECT_EQ(model.doc(), opened) << "an empty undo stack does nothing";

  addZoom(2);
  const EditDocument zoomed = *model.doc();
  model.setSelection(EditorSelection{EditorSelection::Kind::zoom, zoomed.zooms[0].id});
  // Lets the zoom's own save go out first. The file read after the undo then holds what the undo
  // saved.
  clock->advance(1);
  const std::size_t rebuilds = playback.requests.size();
  model.undo();
  EXPECT_EQ(model.doc(), opened);
  EXPECT_EQ(model.redoDepth(), 1u);
  EXPECT_EQ(playback.requests.size(), rebuilds + 1) << "undo rebuilds";
  clock->advance(0.4);
  EXPECT_EQ(savedEdit(model.take()->folder), opened) << "and saves";
  EXPECT_TRUE(model.selection()) << "undo leaves the selection, though its block is gone";
  model.redo();
  EXPECT_EQ(model.doc(), zoomed);
  EXPECT_EQ(model.undoDepth(), 1u);

  model.undo();
  addZoom(3);
  EXPECT_EQ(model.redoDepth(), 0u) << "an edit after an undo empties the redo stack";
}

TEST_F(EditorModelTest, AnEqualCommitRecordsNothingButSavesAndRefreshes) {
  const QString folder = openCopy(QStringLiteral("Take 1"));
  // An edit and its undo leave one step to redo, which shows that an equal commit does not empty
  // the redo stack as a real edit would.
  addZoom(1);
  model.undo();
  clock->advance(1);
  // With the pending save already written and the file deleted, a file found at the end can only
  // come from the equal commit.
  QFile::remove(QDir(folder).filePath(QStringLiteral("edit.json")));
  const std::size_t before = playback.requests.size();

  model.edit([](EditDocument&) {});
  EXPECT_EQ(model.undoDepth(), 0u);
  EXPECT_EQ(model.redoDepth(), 1u);
  ASSERT_EQ(playback.requests.size(), before + 1);
  clock->advance(0.4);
  EXPECT_EQ(savedEdit(folder), model.doc());
}

// A gesture's many edits are one step; the edit after it is a step of its own.
TEST_F(EditorModelTest, AGestureIsOneUndoStepHoweverManyEditsItMakes) {
  openCopy(QStringLiteral("Take 1"));
  const EditDocument opened = *model.doc();
  model.beginGesture();
  for (int i = 1; i <= 12; ++i) model.edit([i](EditDocument& d) { d.micVolume = 1.0 + i / 100.0; });
  model.endGesture();
  const EditDocument dragged = *model.doc();
  EXPECT_EQ(model.undoDepth(), 1u);
  // Made after the gesture ended, so it gets its own step. The first undo goes back to the end of
  // the drag and the second past all twelve edits.
  model.edit([](EditDocument& d) { d.micVolume = 0.5; });
  EXPECT_EQ(model.undoDepth(), 2u);
  model.undo();
  EXPECT_EQ(model.doc(), dragged);
  model.undo();
  EXPECT_EQ(model.doc(), opened);
  model.redo();
  EXPECT_EQ(model.doc(), dragged);

  // A gesture that changes nothing records nothing; one left open ends with an undo.
  model.beginGesture();
  model.edit([](EditDocument&) {});
  EXPECT_EQ(model.undoDepth(), 1u);
  // The gesture is still open, so this first real change brings the depth to 2. The undo takes it
  // back to 1 and ends the gesture. The two edits after it are then separate steps and give 3.
  model.edit([](EditDocument& d) { d.micVolume = 0.7; });
  model.undo();
  model.edit([](EditDocument& d) { d.micVolume = 0.8; });
  model.edit([](EditDocument& d) { d.micVolume = 0.9; });
  EXPECT_EQ(model.undoDepth(), 3u);
}

TEST_F(EditorModelTest, UndoKeepsTheNewestHundredSteps) {
  openCopy(QStringLiteral("Take 1"));
  const EditDocument opened = *model.doc();
  // 101 steps are one more than the stack holds, so the oldest, the document as opened, falls out.
  // The first edit sets 0.5, and a hundred undos end on that value. A further undo finds the stack
  // empty.
  for (int i = 0; i < 101; ++i) model.edit([i](EditDocument& d) { d.micVolume = 0.5 + i / 1000.0; });
  EXPECT_EQ(model.undoDepth(), 100u);
  for (int i = 0; i < 100; ++i) model.undo();
  EXPECT_NE(model.doc(), opened) << "the document from before the first change is gone";
  EXPECT_DOUBLE_EQ(model.doc()->micVolume, 0.5);
  model.undo();
  EXPECT_DOUBLE_EQ(model.doc()->micVolume, 0.5);
}

TEST_F(EditorModelTest, TheTransactionSortsStablyAndPinsTheFirstScene) {
  openCopy(QStringLiteral("Take 1"));
  SceneBlock late, a, b;
  late.start = 2;
  a.start = 0.5;
  b.start = 0.5;
  model.edit([&](EditDocument& d) {
    // Sorting gives a, b, late, because a and b tie at 0.5 and keep their order. The first block
    // is then moved to 0, so a starts at 0 and b stays second.
    d.scenes = {late, a, b};
    d.zooms = {zoomAt(2), zoomAt(1)};
    d.cuts = {CutRange{QUuid::createUuid(), 2, 2.5}, CutRange{QUuid::createUuid(), 0.5, 1}};
  });
  const EditDocument& d = *model.doc();
  ASSERT_EQ(d.scenes.size(), 3u);
  EXPECT_EQ(d.scenes[0].id, a.id);
  EXPECT_EQ(d.scenes[0].start, 0);
  EXPECT_EQ(d.scenes[1].id, b.id) << "equal starts keep their order";
  EXPECT_EQ(d.scenes[2].id, late.id);
  EXPECT_EQ(d.zooms[0].start, 1);
  EXPECT_EQ(d.cuts[0].start, 2) << "cuts keep the order they were made in";

  // Further commits go through the same transaction and must not shuffle what is already in order.
  for (int i = 0; i < 5; ++i) model.edit([](EditDocument& x) { x.smoothCursor = !x.smoothCursor; });
  EXPECT_EQ(model.doc()->scenes[1].id, b.id);
}

TEST_F(EditorModelTest, ABurstOfChangesIsWrittenOnce) {
  const QString folder = openCopy(QStringLiteral("Take 1"));
  // Writes the save that opening asked for, so that it cannot recreate the file after it is
  // removed below.
  clock->advance(1);
  const QString file = QDir(folder).filePath(QStringLiteral("edit.json"));
  QFile::remove(file);
  addZoom(1);
  // The second change comes before the 0.4 s are up and starts the wait again, so both zooms go
  // out in one write.
  clock->advance(0.3);
  addZoom(2);
  clock->advance(0.39);
  EXPECT_FALSE(QFileInfo::exists(file)) << "0.69 s after the first change, 0.39 s after the second";
  clock->advance(0.02);
  ASSERT_TRUE(savedEdit(folder));
  EXPECT_EQ(savedEdit(folder)->zooms.size(), 2u);
}

TEST_F(EditorModelTest, AnEditJustBeforeSwitchingTakesReachesItsOwnTake) {
  const QString first = openCopy(QStringLiteral("Take 1"));
  clock->advance(1);
  addZoom(1.5);
  // The save is still 0.1 s away when the second take opens. Without a write at the switch it
  // would be lost or land in the wrong folder.
  clock->advance(0.3);
  const QString second = openCopy(QStringLiteral("Take 2"));
  ASSERT_TRUE(savedEdit(first));
  EXPECT_EQ(savedEdit(first)->zooms.size(), 1u);
  EXPECT_EQ(savedEdit(first)->zooms[0].start, 1.5);
  clock->advance(1);
  // Comes after the check on the first take, which therefore does not depend on the timer.
  EXPECT_EQ(savedEdit(second), model.doc());
  EXPECT_NE(savedEdit(second), savedEdit(first));
}

TEST_F(EditorModelTest, AnEditJustBeforeTheModelGoesIsWritten) {
  const QString folder = copy(QStringLiteral("Take 1"));
  {
    EditorModel leaving(clock);
    leaving.open(summaryOf(folder));
    leaving.edit([](EditDocument& d) { d.cleanVoice = true; });
  }
  ASSERT_TRUE(savedEdit(folder));
  EXPECT_TRUE(savedEdit(folder)->cleanVoice);
  // A timer left on the shared clock would later call into a model that no longer exists.
  EXPECT_EQ(clock->pending(), 0u);
}

TEST_F(EditorModelTest, AnUnreadableEditIsKeptAsideByteForByte) {
  const std::vector<std::pair<const char*, QByteArray>> rows = {
      {"not JSON", QByteArrayLiteral("{\"version\": 1, \"dur")},
      {"a newer version's motion", QByteArray()},
  };
  for (const auto& [name, given] : rows) {
    SCOPED_TRACE(name);
    const QString folder = copy(QString::fromLatin1(name));
    QByteArray bytes = given;
    // The empty row stands for bytes built here: a valid document whose zoom motion is changed to
    // a word the decoder does not know.
    if (bytes.isEmpty()) {
      EditDocument d;
      d.duration = 3;
      d.scenes.push_back({});
      d.zooms.push_back(zoomAt(1));
      bytes = *d.encode();
      bytes.replace("\"smooth\"", "\"bouncy\"");
      // Also proves that the replacement found its word; otherwise the row would test a readable
      // file.
      ASSERT_FALSE(EditDocument::decode(bytes));
    }
    QFile f(QDir(folder).filePath(QStringLiteral("edit.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    model.open(summaryOf(folder));
    // Well past the save delay, so a write planned on opening would have happened by now.
    clock->advance(1);
    const QStringList aside = QDir(folder).entryList({QStringLiteral("edit.json.unreadable-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(bytesOf(QDir(folder).filePath(aside[0])), bytes);
    ASSERT_TRUE(model.errorMessage());
    EXPECT_TRUE(model.errorMessage()->contains(aside[0]));
    EXPECT_EQ(savedEdit(folder), std::nullopt) << "nothing is written until the user edits";
    // The user's own change lifts the hold on saving. The damaged bytes are already in the file
    // set aside, so edit.json can be written again.
    model.edit([](EditDocument& d) { d.micVolume = 0.5; });
    clock->advance(1);
    EXPECT_EQ(savedEdit(folder), model.doc()) << "the first edit is written in its place";
  }
}

// An event log cut short or holding an impossible time is told, and the take's
// edit is not written until the user changes something.
TEST_F(EditorModelTest, ADamagedEventLogIsToldAndNothingIsWrittenUntilAnEdit) {
  const std::vector<std::pair<const char*, std::function<QByteArray(const QByteArray&)>>> rows = {
      {"cut in half", [](const QByteArray& whole) { return whole.left(whole.size() / 2); }},
      {"a time past any take",
       [](const QByteArray& whole) {
         nlohmann::json j = nlohmann::json::parse(whole.toStdString());
         // Still valid JSON, so the log parses and it is the time itself that has to be refused.
         j[0]["t"] = 1e308;
         return QByteArray::fromStdString(j.dump(2));
       }},
  };
  for (const auto& [name, damage] : rows) {
    SCOPED_TRACE(name);
    const QString folder = copy(QString::fromLatin1(name));
    const QString events = QDir(folder).filePath(QStringLiteral("events.json"));
    // With no edit file, the default document would normally be written 0.4 s after opening. Its
    // absence later shows that the save was held back.
    QFile::remove(QDir(folder).filePath(QStringLiteral("edit.json")));
    const QByteArray damaged = damage(bytesOf(events));
    // Guards against damage that leaves the bytes as they were, which would make the row pass for
    // nothing.
    ASSERT_NE(damaged, bytesOf(events));
    QFile f(events);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(damaged);
    f.close();

    model.open(summaryOf(folder));
    clock->advance(1);
    // Unlike a missing manifest, a damaged log does not stop the take from opening: there is a
    // document to edit, along with the message.
    ASSERT_TRUE(model.doc());
    ASSERT_TRUE(model.errorMessage());
    EXPECT_TRUE(model.errorMessage()->contains(QStringLiteral("event log"))) << model.errorMessage()->toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("edit.json"))));
    EXPECT_EQ(bytesOf(events), damaged);
    model.edit([](EditDocument& d) { d.micVolume = 0.5; });
    clock->advance(1);
    EXPECT_EQ(savedEdit(folder), model.doc());
  }
}

TEST_F(EditorModelTest, AFailedSaveIsShownOncePerRunOfFailures) {
  const QString folder = openCopy(QStringLiteral("Take 1"));
  // Writes the opening save while the folder still accepts it, so that the first failure below
  // belongs to the zoom.
  clock->advance(1);
  ASSERT_FALSE(model.errorMessage());
  int shown = 0;
  {
    const LockedFolder locked(folder);
    addZoom(1);
    clock->advance(0.5);
    ASSERT_TRUE(model.errorMessage());
    EXPECT_TRUE(model.errorMessage()->startsWith(QStringLiteral("Couldn't save the edits: ")));
    // Something must follow the fixed prefix, so the user also sees a reason.
    EXPECT_GT(model.errorMessage()->size(), QStringLiteral("Couldn't save the edits: ").size());
    EXPECT_NE(savedEdit(folder), model.doc()) << "the old file stays";

    // Connected after the first failure, so the count starts at the second. The count staying 0
    // also relies on an edit alone not sending this signal.
    QObject::connect(&model, &EditorModel::stateChanged, [&] { ++shown; });
    addZoom(2);
    clock->advance(0.5);
    EXPECT_EQ(shown, 0) << "a second failure in a row says nothing new";
  }
  // The folder can be written again here. Each save writes the whole document, so this one also
  // brings the zooms whose saves failed. Its success ends the run of failures, and the next one is
  // shown again.
  addZoom(2.5);
  clock->advance(0.5);
  EXPECT_EQ(savedEdit(folder)->zooms.size(), 3u) << "the next change tries again";
  {
    const LockedFolder locked(folder);
    addZoom(0.5);
    clock->advance(0.5);
  }
  EXPECT_EQ(shown, 1) << "a new run of failures is shown again";
}

TEST_F(EditorModelTest, ATakeWithoutManifestLeavesTheOpenTakeOpen) {
  const QString open = openCopy(QStringLiteral("Take 1"));
  const QString broken = copy(QStringLiteral("Take 9"));
  // Without take.json the open fails, and it must do so before the take now open is closed.
  QFile::remove(QDir(broken).filePath(QStringLiteral("take.json")));
  model.open(summaryOf(broken));
  EXPECT_EQ(model.take()->folder, open);
  ASSERT_TRUE(model.errorMessage());
  EXPECT_TRUE(model.errorMessage()->startsWith(QStringLiteral("Couldn't open Take 9: "))) << model.errorMessage()->toStdString();
}

// Full when the composition changes, light when only the drawing does, only
// the sound for a volume; decided against what the player's composition was
// built from.
TEST_F(EditorModelTest, TheRebuildKindFollowsWhatChanged) {
  using K = RebuildKind;
  struct Row {
    const char* name;
    std::function<void(EditDocument&)> change;
    bool full;
    RebuildKind kind;
  };
  const auto withClip = [](EditDocument& d) {
    AudioClip clip;
    clip.path = QStringLiteral("/tmp/music.m4a");
    clip.start = 1;
    d.audioClips = std::vector<AudioClip>{clip};
  };
  // The rows share one document and run in order. The two that change the clip need the one added
  // just before them, since they take the front of the list. A volume changed together with a zoom
  // counts as sound: the stronger kind wins over drawing.
  const std::vector<Row> rows = {
      {"a cut", [](EditDocument& d) { d.cuts.push_back({QUuid::createUuid(), 1, 1.5}); }, true, K::composition},
      {"clean voice", [](EditDocument& d) { d.cleanVoice = !d.cleanVoice; }, true, K::composition},
      {"an audio clip list", [](EditDocument& d) { d.audioClips = std::vector<AudioClip>{}; }, true, K::composition},
      {"an added clip", withClip, true, K::composition},
      {"the clip's volume", [](EditDocument& d) { d.audioClips->front().volume = 0.4; }, true, K::sound},
      {"the clip moved", [](EditDocument& d) { d.audioClips->front().start = 2; }, true, K::composition},
      {"the microphone volume", [](EditDocument& d) { d.micVolume = 0.3; }, true, K::sound},
      {"the system volume", [](EditDocument& d) { d.systemVolume = 0.3; }, true, K::sound},
      {"a volume and a zoom", [](EditDocument& d) { d.micVolume = 0.6; d.zooms.push_back(zoomAt(3)); }, true, K::sound},
      {"the aspect", [](EditDocument& d) { d.settings.aspect = StageAspect::square; }, true, K::composition},
      {"the quality", [](EditDocument& d) { d.settings.quality = 720; }, true, K::composition},
      {"a zoom", [](EditDocument& d) { d.zooms.push_back(zoomAt(1)); }, false, K::drawing},
      {"captions shown", [](EditDocument& d) { d.showCaptions = !d.showCaptions; }, false, K::drawing},
      {"the smooth cursor", [](EditDocument& d) { d.smoothCursor = !d.smoothCursor; }, false, K::drawing},
      {"nothing", [](EditDocument&) {}, false, K::drawing},
  };
  openCopy(QStringLiteral("Take 1"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Marks the latest request as built, so the row is compared with the document left by the row
    // before it and not with an older one.
    playback.land();
    model.edit(row.change);
    ASSERT_FALSE(playback.requests.empty());
    EXPECT_EQ(playback.requests.back().full, row.full);
    EXPECT_EQ(playback.requests.back().kind, row.kind);
    EXPECT_EQ(playback.requests.back().doc, model.doc());
  }
}

TEST_F(EditorModelTest, AMoveRightAfterACutStillRebuildsWithTheCut) {
  openCopy(QStringLiteral("Take 1"));
  playback.land();
  model.edit([](EditDocument& d) { d.cuts.push_back({QUuid::createUuid(), 1, 1.5}); });
  // A zoom alone is a light change, but the player's composition still lacks the cut. A light
  // request here would replace the pending full one and the cut would not be built.
  model.edit([](EditDocument& d) { d.zooms.push_back(zoomAt(2)); });
  ASSERT_FALSE(playback.requests.empty());
  EXPECT_TRUE(playback.requests.back().full) << "the cut's build has not landed";
  EXPECT_EQ(playback.requests.back().doc.cuts.size(), 1u);
  // From here the built composition holds the cut, so moving the zoom is light again.
  playback.land();
  model.edit([](EditDocument& d) { d.zooms[0].start = 2.2; });
  EXPECT_FALSE(playback.requests.back().full);
}

TEST_F(EditorModelTest, GeneratedFilesListNewestFirstWithoutHiddenNames) {
  // No take is open yet, so there is no folder to name.
  EXPECT_FALSE(model.ai().generatedFolder());
  const QString folder = openCopy(QStringLiteral("Take 1"));
  EXPECT_TRUE(model.ai().generated().empty()) << "no folder, no list";
  const QString generated = QDir(folder).filePath(QStringLiteral("Generated"));
  EXPECT_EQ(model.ai().generatedFolder(), generated);
  EXPECT_FALSE(QFileInfo::exists(generated)) << "asking does not create it";
  ASSERT_TRUE(QDir().mkpath(generated));
  for (const char* name : {"older.png", ".hidden", "newer.wav"}) {
    QFile f(QDir(generated).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Spaces the files out in time, so that newest first has one clear answer.
    QThread::msleep(20);
  }
  model.ai().reloadGenerated();
  ASSERT_EQ(model.ai().generated().size(), 2u);
  // Not every file system records when a file was created, so the order is checked only where it
  // does.
  if (QFileInfo(QDir(generated).filePath(QStringLiteral("newer.wav"))).birthTime().isValid()) {
    EXPECT_TRUE(model.ai().generated()[0].endsWith(QStringLiteral("newer.wav")));
  }

  // Deleting one trashes it and drops the clips that play it, in one step.
  QTemporaryDir data;
  const QByteArray savedData = qgetenv("XDG_DATA_HOME");
  // The trash lies under the data folder, so this keeps the deleted file out of the user's own
  // trash.
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  const QString newer = QDir(generated).filePath(QStringLiteral("newer.wav"));
  model.blocks().addMedia(newer, 0.5, 1);
  model.blocks().addMedia(QDir(generated).filePath(QStringLiteral("older.png")), 0.5, 1);
  // Counted after both files are placed, so the one step expected at the end is the deletion's.
  const std::size_t steps = model.undoDepth();
  model.ai().deleteGenerated(newer);
  // A variable that was not set comes back empty, which the XDG rules treat the same as unset.
  qputenv("XDG_DATA_HOME", savedData);
  EXPECT_FALSE(QFileInfo::exists(newer));
  ASSERT_EQ(model.ai().generated().size(), 1u);
  EXPECT_TRUE(model.ai().generated()[0].endsWith(QStringLiteral("older.png")));
  // The list itself stays, now empty: the sound clip is removed, while the picture placed as an
  // overlay remains.
  EXPECT_TRUE(model.doc()->audioClips->empty());
  EXPECT_EQ(model.doc()->scenes[0].overlays->back().path, QDir(generated).filePath(QStringLiteral("older.png")))
      << "overlays showing a file stay";
  EXPECT_EQ(model.undoDepth(), steps + 1);
}

TEST_F(EditorModelTest, PlayRestartsOnlyWithinAtwentiethOfASecondOfTheEnd) {
  struct Row {
    const char* name;
    std::vector<CutRange> cuts;
    double playhead;
    bool restarts;
  };
  // The recorded take is 3 s; with 1 s to 1.5 s cut the edit is 2.5 s long.
  const std::vector<Row> rows = {
      {"0.05 s before the end", {}, 2.95, true},
      {"0.06 s before the end", {}, 2.94, false},
      {"0.05 s before the edited end", {{QUuid::createUuid(), 1, 1.5}}, 2.95, true},
      {"the start", {}, 0, false},
      {"everything cut", {{QUuid::createUuid(), 0, 3}}, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    openCopy(QStringLiteral("Take %1").arg(row.name));
    model.edit([&](EditDocument& d) {
      d.duration = 3;
      d.cuts = row.cuts;
    });
    model.transport().seek(row.playhead);
    // Drops the seek that set the playhead, so what remains was asked for by the toggle.
    playback.seeks.clear();
    model.transport().togglePlay();
    EXPECT_TRUE(model.isPlaying());
    if (row.restarts) {
      ASSERT_EQ(playback.seeks.size(), 1u);
      EXPECT_EQ(playback.seeks[0], 0);
      EXPECT_EQ(model.playhead(), 0);
    } else {
      EXPECT_TRUE(playback.seeks.empty());
    }
    model.transport().togglePlay();
    EXPECT_FALSE(model.isPlaying());
    EXPECT_FALSE(playback.running);
  }
}

TEST_F(EditorModelTest, SeeksAreClampedToTheTakeAndGoInEditedTime) {
  model.transport().seek(1);
  EXPECT_EQ(model.playhead(), 0) << "no document, no seek";
  openCopy(QStringLiteral("Take 1"));
  model.edit([](EditDocument& d) {
    d.duration = 3;
    d.cuts = {{QUuid::createUuid(), 1, 1.5}};
  });
  // Each row is the time asked for, the playhead in take time and the seek sent to the player. 1.2
  // lies inside the cut: the playhead stays there, while the player goes to 1, where the two kept
  // parts meet. 8 is clamped to 3, which is 2.5 after the cut.
  const std::vector<std::tuple<double, double, double>> rows = {
      {-3, 0, 0}, {8, 3, 2.5}, {0.5, 0.5, 0.5}, {1.2, 1.2, 1}, {2, 2, 1.5}};
  for (const auto& [asked, playhead, edited] : rows) {
    model.transport().seek(asked);
    EXPECT_DOUBLE_EQ(model.playhead(), playhead) << asked;
    EXPECT_DOUBLE_EQ(playback.seeks.back(), edited) << asked;
  }
  // The player's clock maps back; the junction of two kept parts shows the later one.
  model.transport().playerReached(1, true);
  EXPECT_DOUBLE_EQ(model.playhead(), 1.5);
  EXPECT_TRUE(model.isPlaying());
  // Before the cut both timelines agree, so 0.99 stays 0.99.
  model.transport().playerReached(0.99, true);
  EXPECT_DOUBLE_EQ(model.playhead(), 0.99);
}

TEST_F(EditorModelTest, TheCameraShapeOfATakeNoLongerOpenIsDropped) {
  openCopy(QStringLiteral("Take 1"));
  EXPECT_EQ(model.cameraAspect(), 16.0 / 9.0) << "kept until the movie is measured";
  ASSERT_TRUE(waitFor([&] { return model.cameraAspect() == 4.0 / 3.0; })) << model.cameraAspect();

  EditorModel fresh(clock);
  std::vector<double> seen;
  // Notes the shape at each change of state, so a wrong value that is soon replaced would still be
  // caught.
  QObject::connect(&fresh, &EditorModel::stateChanged, [&] { seen.push_back(fresh.cameraAspect()); });
  const QString wide = copy(QStringLiteral("Wide"));
  // 320 by 120 differs from both the recorded 4:3 and the starting 16:9, so each value seen can be
  // traced to its source.
  ASSERT_TRUE(test::rewrite(QDir(wide).filePath(QStringLiteral("camera.mov")), {"-vf", "scale=320:120", "-c:v", "libx264"}));
  fresh.open(summaryOf(copy(QStringLiteral("Square"))));
  // Opened with no events processed in between, so the first take's measurement can only be
  // delivered once the second take is the open one.
  fresh.open(summaryOf(wide));
  ASSERT_TRUE(waitFor([&] { return fresh.cameraAspect() == 320.0 / 120.0; }));
  settle();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 4.0 / 3.0), 0) << "the first take's shape never lands on the second";
  EXPECT_EQ(fresh.cameraAspect(), 320.0 / 120.0);
}

TEST_F(EditorModelTest, TheKeyColourComesFromTheCameraAtThePlayhead) {
  openCopy(QStringLiteral("Take 1"));
  const uint32_t before = model.doc()->settings.chromaKeyHex;
  model.transport().seek(1);
  model.layout().sampleChromaKeyAtPlayhead();
  ASSERT_TRUE(waitFor([&] { return model.doc()->settings.chromaKeyHex != before; }));
  const uint32_t key = model.doc()->settings.chromaKeyHex;
  // Splits the 0xRRGGBB value into its channels. In a grey they are nearly equal: 0x808182 gives
  // 128, 129 and 130, a total difference of 2 against the 12 allowed.
  const int r = int(key >> 16), g = int((key >> 8) & 0xff), b = int(key & 0xff);
  EXPECT_LE(std::abs(r - g) + std::abs(g - b), 12) << "the recorded camera is grey";
  EXPECT_EQ(model.undoDepth(), 1u) << "one edit";

  const QString without = copy(QStringLiteral("No camera"));
  QFile::remove(QDir(without).filePath(QStringLiteral("camera.mov")));
  model.open(summaryOf(without));
  model.layout().sampleChromaKeyAtPlayhead();
  // A take without a camera has nothing to sample, and that is told through the error message
  // after the event loop has run.
  ASSERT_TRUE(waitFor([&] { return model.errorMessage().has_value(); }));
  EXPECT_EQ(model.errorMessage(), QStringLiteral("Couldn't read the camera picture at the playhead."));

  // A sample asked for on one take never lands on the next.
  openCopy(QStringLiteral("Take 3"));
  model.layout().sampleChromaKeyAtPlayhead();
  const QString next = openCopy(QStringLiteral("Take 4"));
  // Taken right after opening, so a late sample that changed the key colour or anything else would
  // make the documents differ.
  const EditDocument opened = *model.doc();
  settle();
  EXPECT_EQ(model.doc(), opened);
  EXPECT_EQ(model.take()->folder, next);
}

TEST_F(EditorModelTest, AProjectWhoseOpenTakeVanishedOpensItsFirstTake) {
  QTemporaryDir home;
  const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
  // Home and configuration folders point into a temporary folder, so the projects made and deleted
  // here are not the user's. Both are put back at the end.
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  // The colon in the project's name becomes a dash in its folder name, so the lookup by the name
  // with the colon has to find this folder.
  const QString project = QDir(projectsFolder()).filePath(QStringLiteral("Client- Q3"));
  ASSERT_TRUE(QDir().mkpath(project));
  for (const char* name : {"Take 1", "Take 2"})
    ASSERT_TRUE(QDir().rename(copy(QString::fromLatin1(name)), QDir(project).filePath(QString::fromLatin1(name))));

  model.reloadTakes(QStringLiteral("Client: Q3"));
  EXPECT_EQ(model.takes().size(), 2u);
  model.reloadTakes(QStringLiteral("  "));
  EXPECT_TRUE(model.takes().empty()) << "no project named Untitled";

  model.showProject(QStringLiteral("Client: Q3"));
  model.open(model.takes().back());
  const QString gone = model.take()->folder;
  // Leaves a save waiting, which must not bring the folder back once it is deleted.
  addZoom(1);
  // Opening reads the take's microphone into the folder; the user deletes it after that.
  ASSERT_TRUE(waitFor([&] { return !model.speech().waveform().empty(); }));
  ASSERT_TRUE(QDir(gone).removeRecursively());
  model.showProject(QStringLiteral("Client: Q3"));
  ASSERT_TRUE(model.take());
  EXPECT_NE(model.take()->folder, gone);
  EXPECT_EQ(model.takes().size(), 1u);
  // Passes the 0.4 s delay, when the zoom's save would have been written.
  clock->advance(1);
  EXPECT_FALSE(QFileInfo::exists(gone)) << "the pending save never recreates the folder";

  ASSERT_TRUE(waitFor([&] { return !model.speech().waveform().empty(); }));
  // Removes the last take of the project, so there is none to fall back on and the model has to
  // close.
  ASSERT_TRUE(QDir(model.take()->folder).removeRecursively());
  model.showProject(QStringLiteral("Client: Q3"));
  EXPECT_FALSE(model.take());
  EXPECT_FALSE(model.doc());
  EXPECT_GE(playback.clears, 2);
  qputenv("HOME", savedHome);
  qputenv("XDG_CONFIG_HOME", savedConfig);
}

}  // namespace
}  // namespace qv
