// The local half of the video-project store on real folders in a private home,
// with a real engine (never started) and the real teleprompter: the footage
// scan, the stored links, and the hand-over to the studio end to end against
// the fake service, through to a take sent into a scene.

#include "ReelyardFixture.h"
#include "support/TestSupport.h"

#include "app/reelyard/StudioHandOver.h"
#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "presenter/Teleprompter.h"
#include "reelyard/DrovikFactoryStore.h"
#include "support/QuietEngine.h"
#include "takes/TakeManifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace qv::test {
namespace {

// One fixed UTC instant in whole seconds, so take dates and file modification times can be
// compared for equality.
const QDateTime kDay = QDateTime::fromString(QStringLiteral("2026-03-01T09:00:00Z"), Qt::ISODate);

// Makes the missing parent folders first, so a caller can name a file in a folder that isn't there
// yet. A short write counts as failure, and the file is closed on return, before the caller reads
// it.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A take folder as the recorder leaves it: its manifest, and a short movie when asked.
void writeTake(const QString& folder, const QDateTime& createdAt, bool withMovie) {
  TakeManifest manifest;
  manifest.createdAt = createdAt;
  manifest.duration = 2;
  manifest.outputWidth = 320;
  manifest.outputHeight = 180;
  manifest.fps = 30;
  manifest.files = takeFiles(false, false);
  // A fatal assertion ends only this helper, not the test that called it.
  ASSERT_TRUE(writeFile(QDir(folder).filePath(QStringLiteral("take.json")), manifest.encode()));
  if (!withMovie) return;
  // The movie lasts one second while the manifest says two, so a test that reads a duration of 2
  // has it from the manifest.
  ASSERT_TRUE(runProgram({QStringLiteral("ffmpeg"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc2=size=320x180:rate=30:duration=1"), QStringLiteral("-c:v"),
                          QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                          QDir(folder).filePath(QStringLiteral("program.mov"))}));
}

using test::bytesOf;

// Comparing digests keeps a mismatch down to 32 bytes of output instead of a whole movie.
QByteArray sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// Gives each test its own engine and two counters, one for the prompter panel being shown and one
// for requests to bring the studio forward. A hand-over is judged by these and by the engine's
// project and script.
class HandOver : public ReelyardTest {
 protected:
  void SetUp() override {
    ReelyardTest::SetUp();
    engine = makeQuietEngine();
    engine->setTeleprompter(std::make_unique<Teleprompter>(
        [this] { return &engine->settings(); },
        [this] { return Teleprompter::Panel{[this] { ++shown; }, [] {}}; }));
    // The notification center is its own context object here, because the fixture is no QObject.
    // The connection therefore outlives the fixture it captures unless TearDown cuts it.
    QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, &NotificationCenter::defaultCenter(),
                     [this](const QString& name) {
                       if (name == notifications::openStudio) ++studioPosts;
                     });
  }
  // Drops every listener of the signal, not just the counter, and does so before the engine goes,
  // so a notification posted during its destruction no longer reaches this fixture.
  void TearDown() override {
    QObject::disconnect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, nullptr, nullptr);
    engine.reset();
  }
  // Changes a copy and sets it back whole, so the other settings keep their values.
  void setPrompterText(const QString& text) {
    StudioSettings s = engine->settings();
    s.teleprompterScript = text;
    engine->setSettings(s);
  }
  // The scenes are listed in reverse of their positions. The script and the loaded detail must
  // both put Intro, position 1, before Close, position 2. The record step's code is what the
  // detail reports as its pending input.
  void addLaunch() {
    fake.addProject({}, {{"id", "p1"}, {"name", "Launch"}, {"status", "awaiting_input"}},
                    Json::parse(R"([{"id":"s2","position":2,"title":"Close","narration":"Bye"},
                                    {"id":"s1","position":1,"title":"Intro","narration":"Hello"}])"),
                    Json{{"nodes", Json::parse(R"([{"step":"record","code":"RECORDING_REQUIRED"}])")}});
  }

  // Held by pointer so TearDown can destroy it while the counters still exist.
  std::unique_ptr<StudioEngine> engine;
  int shown = 0;
  int studioPosts = 0;
};

TEST_F(HandOver, AProjectListedOpenedHandedToTheStudioAndItsTakeSentToAScene) {
  addLaunch();
  ASSERT_TRUE(QDir().mkpath(projectFolder(QStringLiteral("Launch"))));  // taken: the new one is "Launch 2"
  DrovikFactoryStore store;
  awaitDone([&](auto done) { store.loadProjects(done); });
  ASSERT_EQ(store.projects().size(), 1u);
  awaitDone([&](auto done) { store.open(QStringLiteral("p1"), done); });
  ASSERT_TRUE(store.detail());
  EXPECT_EQ(store.detail()->pendingInputCode, "RECORDING_REQUIRED");
  // Without a link there is no local folder to look in, so there is no footage either.
  EXPECT_EQ(store.linkedLocalProject(), std::nullopt);
  EXPECT_TRUE(store.footage().empty());

  setPrompterText(QStringLiteral("Old notes"));  // replaced without a question on a new project
  // With no link yet, this one call makes a project under a free name, links it, replaces the
  // script, shows the prompter and asks for the studio. The checks below take these one by one.
  store.recordForProject(*store.selectedProject(), studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
  EXPECT_EQ(engine->projects().projectName(), "Launch 2");
  EXPECT_TRUE(QFileInfo(projectFolder(QStringLiteral("Launch 2"))).isDir());
  // The link leads from the service's project id to the local folder name, which need not be the
  // service's own name: "Launch" there, "Launch 2" here.
  EXPECT_EQ(store.links(), (std::map<QString, QString>{{"p1", "Launch 2"}}));
  EXPECT_EQ(DrovikFactoryStore::storedLinks(), store.links());
  // Each scene gives its number and title on one line and its narration on the next, with an empty
  // line between scenes.
  EXPECT_EQ(engine->settings().teleprompterScript, "1. Intro\nHello\n\n2. Close\nBye");
  EXPECT_EQ(store.scriptPrompt(), std::nullopt);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(studioPosts, 1);
  EXPECT_EQ(store.linkedLocalProject(), "Launch 2");

  // A take recorded there is offered as footage and sent to the second scene.
  const QString take = QDir(projectFolder(QStringLiteral("Launch 2"))).filePath(QStringLiteral("Take 1"));
  writeTake(take, kDay, true);
  // The take was written behind the store's back, so it has to look at the folder again.
  store.scanFootage();
  ASSERT_EQ(store.footage().size(), 1u);
  const RYFootage footage = store.footage().front();
  EXPECT_EQ(footage.title, QString::fromUtf8("Launch 2 · Take 1"));
  EXPECT_TRUE(footage.isTake());
  fake.bumpRevision(QStringLiteral("p1"));  // changed elsewhere: the first attempt conflicts
  // Forgets the requests made while loading, so the count further down covers this send alone.
  fake.server.requests.clear();
  std::vector<double> progress;
  // The outer optional stays empty until the callback runs; the inner one is empty on success.
  // That tells "not finished" from "finished without an error".
  std::optional<std::optional<ServiceError>> outcome;
  store.send(footage, RYTarget::scene(QStringLiteral("s2")), 1.0, [&](double f) { progress.push_back(f); },
             [&](std::optional<ServiceError> e) { outcome = e; });
  ASSERT_TRUE(pollUntil([&] { return outcome.has_value(); }, std::chrono::seconds(20)));
  ASSERT_FALSE(*outcome) << (*outcome)->message.toStdString();
  QFile movie(footage.url);
  ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
  // One upload but two scene updates: after the conflict only the update is repeated, and the
  // movie is not sent again.
  ASSERT_EQ(fake.uploads.size(), 1u);
  EXPECT_EQ(sha256(fake.uploads.begin()->second), sha256(movie.readAll()));
  EXPECT_EQ(fake.requestsTo(QStringLiteral("POST"), QStringLiteral("/reelyard/projects/p1/update_scene")).size(), 2u);
  ASSERT_EQ(fake.applied.size(), 1u);
  EXPECT_EQ(fake.applied[0]["expectedRevision"], 2);  // the revision read back
  // Exactly two reports, so the repeated update adds none and never moves the progress back.
  EXPECT_EQ(progress, (std::vector<double>{0.1, 1.0}));
  // The detail was read again: the scene now holds the recorded footage.
  ASSERT_EQ(store.detail()->scenes.size(), 2u);
  // Index 1 is "s2" because the detail is in position order, although the service listed that
  // scene first.
  const RYScene& close = store.detail()->scenes[1];
  EXPECT_EQ(close.kind, "recorded");
  ASSERT_EQ(close.assets.size(), 1u);
  EXPECT_EQ(close.assets[0].url, fake.uploads.begin()->first);
  EXPECT_TRUE(store.lastActionAt());

  // While streaming the hand-over changes nothing.
  setPrompterText(QStringLiteral("Mine"));  // kept with "Launch 2" as the engine leaves it
  // Leaves the linked project, so a hand-over that wrongly went through would show as a change
  // back to "Launch 2".
  engine->projects().openProject(QStringLiteral("Launch"));
  engine->streamStateChanged(StreamState::live());
  ASSERT_TRUE(pollUntil([&] { return engine->isBusy(); }));
  const int postsBefore = studioPosts;  // going live may bring the studio forward itself
  // "Mine" differs from the project's script, which would raise the question if the engine were
  // idle. With a stream live, not even the question may appear.
  store.recordForProject(*store.selectedProject(), studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
  EXPECT_EQ(engine->projects().projectName(), "Launch");
  EXPECT_EQ(engine->settings().teleprompterScript, "Mine");
  EXPECT_EQ(store.scriptPrompt(), std::nullopt);
  EXPECT_EQ(studioPosts, postsBefore);
  EXPECT_EQ(store.links(), (std::map<QString, QString>{{"p1", "Launch 2"}}));
  engine->streamStateChanged(StreamState::idle());
  ASSERT_TRUE(pollUntil([&] { return !engine->isBusy(); }));
  // Sets the count to a known value, so posts caused by going live don't shift the checks below.
  studioPosts = 1;

  // Linked and there with a differing text: nothing moves until the user
  // answers; cancelling leaves the studio as it was, keeping opens the project.
  store.recordForProject(*store.selectedProject(), studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
  EXPECT_EQ(engine->projects().projectName(), "Launch");
  EXPECT_EQ(store.scriptPrompt(), DrovikFactoryStore::ScriptPrompt::record);
  EXPECT_EQ(studioPosts, 1);
  // Drops the pending question without acting on it, so the next hand-over has to ask again.
  store.clearScriptPrompt();
  EXPECT_EQ(engine->projects().projectName(), "Launch");
  store.recordForProject(*store.selectedProject(), studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
  // The flag means keep the present text: true opens the linked project and leaves "Mine" in the
  // prompter. The studio is asked for only now, taking the count from 1 to 2.
  store.resolveScriptPrompt(DrovikFactoryStore::ScriptPrompt::record, true, studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
  EXPECT_EQ(engine->projects().projectName(), "Launch 2");
  EXPECT_EQ(engine->settings().teleprompterScript, "Mine");
  EXPECT_EQ(studioPosts, 2);

  // The linked folder deleted: a new project is made and linked again.
  engine->projects().openProject(QStringLiteral("Launch"));
  ASSERT_TRUE(QDir(projectFolder(QStringLiteral("Launch 2"))).removeRecursively());
  // A link counts only while its folder exists.
  EXPECT_EQ(store.linkedLocalProject(), std::nullopt);
  store.scanFootage();
  EXPECT_TRUE(store.footage().empty());
  // Handled like a first hand-over, so "Mine" is replaced without a question. "Launch" is still
  // taken and "Launch 2" is free again, which gives the same name as before.
  store.recordForProject(*store.selectedProject(), studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
  EXPECT_EQ(engine->projects().projectName(), "Launch 2");
  EXPECT_TRUE(QFileInfo(projectFolder(QStringLiteral("Launch 2"))).isDir());
  EXPECT_EQ(store.linkedLocalProject(), "Launch 2");
  EXPECT_EQ(engine->settings().teleprompterScript, "1. Intro\nHello\n\n2. Close\nBye");
  EXPECT_EQ(studioPosts, 3);
}

// Making the project has to succeed before anything else happens. Otherwise the store would hold a
// link to a folder that doesn't exist, and the user's text would be lost for nothing.
TEST_F(HandOver, AProjectTheEngineCouldNotMakeIsNeitherLinkedNorGivenTheScript) {
  addLaunch();
  DrovikFactoryStore store;
  awaitDone([&](auto done) { store.open(QStringLiteral("p1"), done); });
  // The projects root can't be a folder: a file stands in its place.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(projectsFolder()).absolutePath()));
  ASSERT_TRUE(writeFile(projectsFolder(), "not a folder"));
  setPrompterText(QStringLiteral("Keep me"));
  store.recordForProject(*store.selectedProject(), studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
  EXPECT_TRUE(store.links().empty());
  // The key must be absent, not merely hold an empty map: nothing was written at all.
  EXPECT_FALSE(UserDefaults::standard().contains(QString::fromLatin1(DrovikFactoryStore::linksKey)));
  EXPECT_EQ(engine->settings().teleprompterScript, "Keep me");
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(studioPosts, 0);
}

TEST_F(HandOver, ALinkedProjectWithoutNarrationOpensWithoutAQuestion) {
  // The only scene has a title but no narration, which gives no script to offer.
  fake.addProject({}, {{"id", "quiet"}, {"name", "Quiet"}}, Json::parse(R"([{"id":"s1","title":"Silent"}])"));
  ASSERT_TRUE(QDir().mkpath(projectFolder(QStringLiteral("Quiet"))));
  DrovikFactoryStore store;
  // Linked by hand, so the hand-over takes the path of an existing project instead of making a new
  // one.
  store.link(QStringLiteral("quiet"), QStringLiteral("Quiet"));
  awaitDone([&](auto done) { store.open(QStringLiteral("quiet"), done); });
  setPrompterText(QStringLiteral("Mine"));
  store.recordForProject(*store.selectedProject(), studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
  EXPECT_EQ(engine->projects().projectName(), "Quiet");
  EXPECT_EQ(store.scriptPrompt(), std::nullopt);
  // With no script to put in its place, the user's text stays, yet the prompter is still shown and
  // the studio asked for.
  EXPECT_EQ(engine->settings().teleprompterScript, "Mine");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(studioPosts, 1);
}

TEST_F(HandOver, TheScriptAloneAsksBeforeReplacingOtherText) {
  addLaunch();
  DrovikFactoryStore store;
  awaitDone([&](auto done) { store.open(QStringLiteral("p1"), done); });
  const QString script = QStringLiteral("1. Intro\nHello\n\n2. Close\nBye");
  struct Case { QString before; bool asks; };
  // Blank text counts as empty, and the script with white space around it counts as the same
  // script, so neither asks. The asking case is last, so no pending question carries over into
  // another case.
  for (const Case& c : {Case{QStringLiteral(" \n\t"), false}, Case{QStringLiteral("\n") + script + QStringLiteral("  "), false},
                        Case{QStringLiteral("Other"), true}}) {
    setPrompterText(c.before);
    shown = 0;
    store.sendScriptToPrompter(studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
    EXPECT_EQ(store.scriptPrompt().has_value(), c.asks) << c.before.toStdString();
    // Without a question the prompter ends up with the exact script, even where only the
    // surrounding white space differed. With one, the text stays untouched until the answer.
    EXPECT_EQ(engine->settings().teleprompterScript, c.asks ? c.before : script) << c.before.toStdString();
    EXPECT_EQ(shown, c.asks ? 0 : 1);
    if (c.asks) {
      // False means replace the text. The prompter is shown only after this answer.
      store.resolveScriptPrompt(DrovikFactoryStore::ScriptPrompt::send, false, studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
      EXPECT_EQ(engine->settings().teleprompterScript, script);
      EXPECT_EQ(shown, 1);
    }
  }
  // Sending the script alone never brings the studio forward, unlike a recording hand-over.
  EXPECT_EQ(studioPosts, 0);
}

TEST_F(HandOver, FootageIsTheLinkedProjectsCapitalTakesWithMoviesAndItsMp4Exports) {
  const QDir project(projectFolder(QStringLiteral("Launch")));
  // Only "Take 1" qualifies: "Take 2" has no movie, and "take 3" and "Takes" don't have the
  // accepted form of name. The three left out are newer, so any that slipped in would head the
  // list.
  writeTake(project.filePath(QStringLiteral("Take 1")), kDay, true);
  writeTake(project.filePath(QStringLiteral("Take 2")), kDay.addSecs(60), false);
  writeTake(project.filePath(QStringLiteral("take 3")), kDay.addSecs(120), true);
  writeTake(project.filePath(QStringLiteral("Takes")), kDay.addSecs(180), true);
  const QString exports = project.filePath(QStringLiteral("Exports"));
  // Only "final.MP4" is listed: its extension matches in capitals, while the other two types and
  // the hidden file are left out. The contents are plain text, so an export is listed without
  // being decoded.
  for (const char* name : {"final.MP4", "final.mov", ".cache.mp4", "final.srt"})
    ASSERT_TRUE(writeFile(QDir(exports).filePath(QString::fromLatin1(name)), "movie"));
  // The export made at the take's very second: the take stays first.
  QFile exported(QDir(exports).filePath(QStringLiteral("final.MP4")));
  // Setting a file time needs an open file, and opening it for writing alone would empty it.
  ASSERT_TRUE(exported.open(QIODevice::ReadWrite));
  ASSERT_TRUE(exported.setFileTime(kDay, QFileDevice::FileModificationTime));
  exported.close();

  const auto footage = DrovikFactoryStore::footageIn(project.path());
  QStringList titles;
  for (const RYFootage& f : footage) titles << f.title;
  EXPECT_EQ(titles, (QStringList{QString::fromUtf8("Launch · Take 1"), QStringLiteral("final.MP4")}));
  ASSERT_EQ(footage.size(), 2u);
  EXPECT_EQ(footage[0].date, kDay);
  EXPECT_EQ(footage[1].date, kDay);
  // The take keeps its bare folder name; the project's name is added only in the title.
  EXPECT_EQ(footage[0].take->name, "Take 1");
  EXPECT_EQ(footage[0].take->duration, 2);
  EXPECT_FALSE(footage[1].isTake());

  // Newer exports come first.
  ASSERT_TRUE(exported.open(QIODevice::ReadWrite));
  // One second is enough to turn the order round, so the take leads only on an equal date.
  ASSERT_TRUE(exported.setFileTime(kDay.addSecs(1), QFileDevice::FileModificationTime));
  exported.close();
  EXPECT_EQ(DrovikFactoryStore::footageIn(project.path()).front().title, "final.MP4");
}

// The footage scan reads manifests as the library does: one that is a FIFO is
// never waited on, and one the library would refuse is no footage either. The
// FIFO is fed a good manifest should the scan open it, so a scan that waits
// lists that take rather than hanging the suite.
TEST_F(HandOver, FootageLeavesOutTakesWhoseManifestTheLibraryRefuses) {
  const QDir project(projectFolder(QStringLiteral("Launch")));
  writeTake(project.filePath(QStringLiteral("Take 1")), kDay, true);
  const QByteArray good = bytesOf(project.filePath(QStringLiteral("Take 1/take.json")));
  ASSERT_FALSE(good.isEmpty());
  // Both folders get a movie, so nothing but the manifest can keep them out.
  for (const char* name : {"Take 2", "Take 3"}) {
    ASSERT_TRUE(QDir().mkpath(project.filePath(QString::fromLatin1(name))));
    ASSERT_TRUE(writeFile(project.filePath(QString::fromLatin1(name) + QStringLiteral("/program.mov")), "movie"));
  }
  const QString fifo = project.filePath(QStringLiteral("Take 2/take.json"));
  // A plain open for reading on a FIFO blocks until someone opens it for writing.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  Json tooLong = Json::parse(good.toStdString());
  // Everything else is copied from the accepted manifest, so the duration alone causes the
  // refusal.
  tooLong["duration"] = 1e9;
  ASSERT_TRUE(writeFile(project.filePath(QStringLiteral("Take 3/take.json")), QByteArray::fromStdString(tooLong.dump())));

  // The scan needs a thread of its own, since this one has to be free to release it if it blocks.
  auto scan = std::async(std::launch::async, [&] { return DrovikFactoryStore::footageIn(project.path()); });
  while (scan.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    // A non-blocking open for writing fails unless a reader has the FIFO open, so success here
    // means the scan is reading it.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer < 0) continue;  // no reader waits on it
    EXPECT_EQ(::write(writer, good.constData(), size_t(good.size())), good.size());
    ::close(writer);
    break;
  }
  QStringList titles;
  for (const RYFootage& f : scan.get()) titles << f.title;
  EXPECT_EQ(titles, QStringList{QString::fromUtf8("Launch · Take 1")});
}

TEST_F(HandOver, AStoredLinkOfAnotherKindLosesOnlyItself) {
  // The number under "p2" is the entry of the wrong kind; its neighbours must survive it.
  QVariantMap stored{{QStringLiteral("p1"), QStringLiteral("Alpha")}, {QStringLiteral("p2"), 7},
                     {QStringLiteral("p3"), QStringLiteral("Gamma")}};
  UserDefaults::standard().setMap(QString::fromLatin1(DrovikFactoryStore::linksKey), stored);
  DrovikFactoryStore store;
  EXPECT_EQ(store.links(), (std::map<QString, QString>{{"p1", "Alpha"}, {"p3", "Gamma"}}));
  // Linking adds to the links that were read, so the stored map still has "p1" and "p3" beside the
  // new one.
  store.link(QStringLiteral("p4"), QStringLiteral("Delta"));
  EXPECT_EQ(DrovikFactoryStore::storedLinks(),
            (std::map<QString, QString>{{"p1", "Alpha"}, {"p3", "Gamma"}, {"p4", "Delta"}}));
  // When the whole value is no map, it reads as no links at all.
  UserDefaults::standard().setString(QString::fromLatin1(DrovikFactoryStore::linksKey), QStringLiteral("not a map"));
  EXPECT_TRUE(DrovikFactoryStore::storedLinks().empty());
}

}  // namespace
}  // namespace qv::test
