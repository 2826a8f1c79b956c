/*
 * Runs whole exports and checks the files they leave: names, codecs, sizes, lengths, captions and
 * what happens to movies already there. Most tests go through the editor model in a fixture that
 * points the home folder at a temporary one; open has to come before exportOnce, which starts an
 * export and waits for its end signal. The others call the exporter directly, once in a child
 * process that is killed halfway. The rules checked throughout are that a movie appears only when
 * it is whole, that progress reaches 1.0 only on success, and that a failed, cancelled or killed
 * export leaves older files as they were.
 */
#include "RecordedTake.h"

#include "editor/EditExporter.h"
#include "editor/EditorModel.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorExport.h"
#include "platform/Paths.h"
#include "takes/TakeFolders.h"
#include "support/TestSupport.h"
#include "takes_recorder/MovieProbe.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

namespace qv {
namespace {

using test::bytesOf;
using test::writeBytes;

// The first "moov" and "mdat" box of an MP4: the index first means it streams.
bool indexComesFirst(const QString& path) {
  const QByteArray bytes = bytesOf(path);
  // The four letters of a box's type come after its four size bytes, so neither is found at offset
  // 0; a missing one gives -1 and fails the check too.
  const qsizetype moov = bytes.indexOf("moov"), mdat = bytes.indexOf("mdat");
  return moov > 0 && mdat > 0 && moov < mdat;
}

// The first stream of the type, or null if there is none. The pointer leads into the probed JSON,
// which has to outlive it.
const nlohmann::json* streamOf(const nlohmann::json& probed, const char* type) {
  if (!probed.contains("streams")) return nullptr;
  for (const auto& s : probed["streams"])
    if (s.value("codec_type", std::string()) == type) return &s;
  return nullptr;
}

// The probe gives durations as text. A stream without one counts as 0 and so fails the length
// checks.
double durationOf(const nlohmann::json& stream) { return std::stod(stream.value("duration", std::string("0"))); }

// A private home whose projects folder holds "Launch" with a copy of the
// recorded take, cut from 1.0 s to 1.5 s; the model opens it.
class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // The variables belong to the whole process, so they are kept here and put back in TearDown
    // for the tests that follow.
    savedHome = qgetenv("HOME");
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Both are set before the first call of projectFolder, so the take and its exports land in the
    // temporary home.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    folder = test::copyOfTake(test::recordedTakeFolder(), QDir(projectFolder(QStringLiteral("Launch"))).filePath("Take 3"));
    // Records the file in place of asking a real file manager, so a test can see which movie would
    // have been shown.
    model.exports().setRevealer([this](const QString& file) { revealed.push_back(file); });
    // Notes the progress at every state change during an export. Other changes raise the same
    // signal, so a value can appear twice in a row; that is why the tests ask for a rising or
    // equal sequence.
    QObject::connect(&model, &EditorModel::stateChanged, [this] {
      if (model.exports().exportProgress()) progress.push_back(*model.exports().exportProgress());
    });
  }
  void TearDown() override {
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
  }

  // The title is written into the take's folder before the model opens it. The cut of half a
  // second is what makes kept lengths recordedSeconds - 0.5. A failed ASSERT leaves only this
  // helper.
  void open(const QString& title = {}) {
    if (!title.isEmpty()) {
      ASSERT_FALSE(setTakeTitle(title, folder));
    }
    model.open(test::summaryOf(folder));
    ASSERT_TRUE(model.doc());
    model.blocks().addCut(1.0, 1.5);
  }
  QString exports() const { return QDir(projectFolder(QStringLiteral("Launch"))).filePath(QStringLiteral("Exports")); }

  // Runs one export to its end; the movie it wrote, or nothing.
  std::optional<QString> exportOnce(StageAspect aspect, int64_t quality, bool srt = false) {
    // The outer optional says whether the signal came, the inner one whether it brought a movie; a
    // failed or cancelled export ends with an empty inner one.
    std::optional<std::optional<QString>> ended;
    // Connected before the export starts, so its end can't be missed.
    const auto connection =
        QObject::connect(&model, &EditorModel::exportEnded, [&](std::optional<QString> movie) { ended = movie; });
    model.exports().exportEdit(aspect, quality, false, srt, QStringLiteral("Launch"));
    EXPECT_TRUE(model.exports().isExporting());
    EXPECT_TRUE(test::pollUntil([&] { return ended.has_value(); }, std::chrono::minutes(2)));
    // The slot writes to a local variable of this function, so it must not outlive the call.
    QObject::disconnect(connection);
    EXPECT_FALSE(model.exports().exportProgress()) << "no progress once it ended";
    // After a timeout the outer optional is empty and the caller gets nothing, as for a failed
    // export.
    return ended.value_or(std::nullopt);
  }

  QTemporaryDir home;
  QByteArray savedHome, savedConfig;
  QString folder;
  EditorModel model;
  std::vector<QString> revealed;
  std::vector<double> progress;
};

TEST_F(ExportTest, TheNameIsTheTitleOrTheFolderThenTheShape) {
  struct Row {
    StageAspect aspect;
    const char* tag;
  };
  // The 16:9 landscape movie has no tag, so its name is just the title or the folder.
  for (const Row& row : {Row{StageAspect::landscape, ""}, Row{StageAspect::portrait, " 9x16"},
                         Row{StageAspect::square, " 1x1"}, Row{StageAspect::standard, " 4x3"},
                         Row{StageAspect::standardPortrait, " 3x4"}, Row{StageAspect::custom, " Custom"}})
    EXPECT_EQ(EditorExport::exportTag(row.aspect), QString::fromLatin1(row.tag));
  EXPECT_FALSE(model.exports().exportPath(StageAspect::landscape, QStringLiteral("Launch"))) << "no take open";
  open();
  EXPECT_EQ(model.exports().exportPath(StageAspect::landscape, QStringLiteral("Launch")),
            QDir(exports()).filePath(QStringLiteral("Take 3.mp4")));
  // The title changes on disk while the take is open. The path asked for next already uses it,
  // without opening the take again.
  ASSERT_FALSE(setTakeTitle(QStringLiteral("Demo: a/b"), folder));
  // A slash can't be part of a file name, so the title goes through sanitizedName; the tag is
  // added afterwards.
  EXPECT_EQ(model.exports().exportPath(StageAspect::portrait, QStringLiteral("Launch")),
            QDir(exports()).filePath(sanitizedName(QStringLiteral("Demo: a/b")) + QStringLiteral(" 9x16.mp4")));
}

TEST_F(ExportTest, BothShapesBecomeWholeH264MoviesOfTheKeptLength) {
  open(QStringLiteral("Demo"));
  // The recording less the cut made by open.
  const double kept = test::recordedSeconds - 0.5;
  struct Row {
    StageAspect aspect;
    const char* name;
    int width, height;
  };
  // The quality is the shorter side: 1080 gives 1920 by 1080 in landscape and 1080 by 1920 in
  // portrait.
  for (const Row& row : {Row{StageAspect::landscape, "Demo.mp4", 1920, 1080},
                         Row{StageAspect::portrait, "Demo 9x16.mp4", 1080, 1920}}) {
    SCOPED_TRACE(row.name);
    // The fixture keeps adding to this list, and the checks below look at one export's first and
    // last values.
    progress.clear();
    const auto movie = exportOnce(row.aspect, 1080);
    ASSERT_TRUE(movie);
    EXPECT_EQ(*movie, QDir(exports()).filePath(QString::fromLatin1(row.name)));
    EXPECT_EQ(model.exports().lastExport(), movie);
    ASSERT_FALSE(revealed.empty());
    EXPECT_EQ(revealed.back(), *movie) << "the file manager shows the new movie";
    EXPECT_FALSE(model.errorMessage());

    const nlohmann::json probed = test::probe(*movie);
    const auto* video = streamOf(probed, "video");
    const auto* audio = streamOf(probed, "audio");
    ASSERT_TRUE(video && audio);
    EXPECT_EQ(video->value("codec_name", std::string()), "h264");
    EXPECT_EQ(video->value("width", 0), row.width);
    EXPECT_EQ(video->value("height", 0), row.height);
    // The movie consists of whole frames, so its length may be off by one frame of 1/30 s.
    EXPECT_NEAR(durationOf(*video), kept, 1.0 / 30 + 1e-6);
    EXPECT_EQ(audio->value("codec_name", std::string()), "aac");
    EXPECT_EQ(audio->value("sample_rate", std::string()), "48000");
    // Sound comes in AAC frames of 1024 samples, about 21 ms at 48 kHz, so it gets 30 ms more than
    // the picture.
    EXPECT_NEAR(durationOf(*audio), kept, 1.0 / 30 + 0.03);
    // Counted by decoding the movie, which also shows that no frame is missing or doubled where
    // the cut joins.
    EXPECT_EQ(test::decodedFrames(*movie), int(std::lround(kept * 30)));
    EXPECT_TRUE(indexComesFirst(*movie));
    EXPECT_FALSE(QFileInfo::exists(QDir(exports()).filePath(QStringLiteral("Demo.srt"))));

    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), 1.0) << "a success ends at 1";
    for (size_t i = 0; i < progress.size(); ++i) {
      EXPECT_GE(progress[i], 0.0);
      if (i + 1 < progress.size()) {
        EXPECT_LT(progress[i], 1.0) << "below 1 while running";
      }
      if (i > 0) {
        EXPECT_GE(progress[i], progress[i - 1]);
      }
    }
  }
  // Hidden files are listed as well, because the movie is first written under a name that starts
  // with a dot.
  EXPECT_EQ(QDir(exports()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no partial file left behind";
}

// A screen recording cut short (a crash while it was copied): the export
// still finishes, and says which file ended early and where.
TEST_F(ExportTest, AScreenMovieCutShortIsNamedWhenTheExportFinishes) {
  const QString screen = QDir(folder).filePath(QStringLiteral("screen.mov"));
  const QByteArray whole = bytesOf(screen);
  // Keeps the first half of the bytes, in the fixture's copy, and before open so that the model
  // meets the file already cut short.
  ASSERT_TRUE(writeBytes(screen, whole.left(whole.size() / 2)));
  open(QStringLiteral("Cut"));
  const auto movie = exportOnce(StageAspect::landscape, 720);
  ASSERT_TRUE(movie);
  // A movie and a message together: the export succeeded, and the message is a notice about its
  // source.
  ASSERT_TRUE(model.errorMessage());
  const QString said = *model.errorMessage();
  EXPECT_TRUE(said.contains(QStringLiteral("“screen.mov”"))) << said.toStdString();
  // The camera movie is whole, so naming it would send the user to the wrong file.
  EXPECT_FALSE(said.contains(QStringLiteral("camera.mov"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("“Cut.mp4”"))) << said.toStdString();
  std::printf("said: %s\n", qPrintable(said));
}

TEST_F(ExportTest, AnUntitledTakeIsNamedAfterItsFolderAndCaptionsGoBesideIt) {
  open();
  const QString srt = QDir(exports()).filePath(QStringLiteral("Take 3.srt"));
  // Captions are asked for, but the document has none yet.
  auto movie = exportOnce(StageAspect::landscape, 180, true);
  ASSERT_TRUE(movie);
  EXPECT_EQ(QFileInfo(*movie).fileName(), QStringLiteral("Take 3.mp4"));
  EXPECT_FALSE(QFileInfo::exists(srt)) << "no captions, no subtitles file";

  model.edit([](EditDocument& d) {
    CaptionLine c;
    c.start = 2.0;
    c.end = 2.5;
    c.text = QStringLiteral("After the cut");
    d.captions.push_back(c);
  });
  movie = exportOnce(StageAspect::landscape, 180, true);
  ASSERT_TRUE(movie);
  // The first movie stays; the second takes a number, its captions beside it.
  EXPECT_EQ(QFileInfo(*movie).fileName(), QStringLiteral("Take 3 2.mp4"));
  EXPECT_TRUE(QFileInfo::exists(QDir(exports()).filePath(QStringLiteral("Take 3.mp4"))));
  // The first export's subtitle name must stay free, or a player would show the second movie's
  // captions over the first.
  EXPECT_FALSE(QFileInfo::exists(srt)) << "captions beside the first movie, which has none";
  // The cue runs on the edited timeline: 2.0 s of the take is 1.5 s after the cut.
  EXPECT_EQ(QString::fromUtf8(bytesOf(subRipPathFor(*movie))),
            QStringLiteral("1\n00:00:01,500 --> 00:00:02,000\nAfter the cut\n\n"));
}

// Exports are named after the take in the current project's Exports folder:
// takes of the same name from two projects, one after the other, keep both
// movies and each its captions, and a name whose captions alone are left (a
// movie removed by hand) is not taken either.
TEST_F(ExportTest, TakesOfTheSameNameKeepTheirOwnMoviesAndCaptions) {
  // Both takes sit in folders called "Take 3", in different projects. The exports below all name
  // the project "Launch", so they compete for the same file names.
  const QString other = test::copyOfTake(test::recordedTakeFolder(),
                                         QDir(projectFolder(QStringLiteral("Pitch Deck"))).filePath("Take 3"));
  QDir().mkpath(exports());
  // A subtitle file without a movie. It makes number 3 unusable, since the new movie would
  // otherwise sit beside someone else's captions.
  ASSERT_TRUE(writeBytes(QDir(exports()).filePath(QStringLiteral("Take 3 3.srt")), "left behind"));
  struct Row {
    QString folder;
    const char* caption;
    const char* movie;
  };
  // The first export finds "Take 3" free, the second finds it taken and gets 2. The third finds 2
  // taken and 3 blocked by the leftover captions, so it gets 4.
  const std::vector<Row> rows{{folder, "From Launch", "Take 3.mp4"},
                              {other, "From the pitch deck", "Take 3 2.mp4"},
                              {folder, "Launch again", "Take 3 4.mp4"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.movie);
    // Opened without the fixture's cut, so caption times come out as they went in, from 0.5 to
    // 1.0.
    model.open(test::summaryOf(row.folder));
    ASSERT_TRUE(model.doc());
    model.edit([&row](EditDocument& d) {
      CaptionLine c;
      c.start = 0.5;
      c.end = 1.0;
      c.text = QString::fromLatin1(row.caption);
      d.captions = {c};
    });
    const auto movie = exportOnce(StageAspect::landscape, 180, true);
    ASSERT_TRUE(movie);
    EXPECT_EQ(QFileInfo(*movie).fileName(), QString::fromLatin1(row.movie));
  }
  // Checked only after all the exports have run, so a later one that overwrote an earlier movie's
  // captions would be noticed.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.movie);
    const QString movie = QDir(exports()).filePath(QString::fromLatin1(row.movie));
    const nlohmann::json probed = test::probe(movie);
    ASSERT_TRUE(streamOf(probed, "video")) << "no movie";
    EXPECT_EQ(QString::fromUtf8(bytesOf(subRipPathFor(movie))),
              QStringLiteral("1\n00:00:00,500 --> 00:00:01,000\n%1\n\n").arg(QString::fromLatin1(row.caption)));
  }
  EXPECT_EQ(bytesOf(QDir(exports()).filePath(QStringLiteral("Take 3 3.srt"))), QByteArray("left behind"));
}

TEST_F(ExportTest, From2160TheMovieIsHevcTaggedHvc1) {
  open(QStringLiteral("Demo"));
  // Together with the cut from open this leaves only the parts before 0.3 s and after 2.9 s.
  model.blocks().addCut(0.3, 2.9);  // a few frames are enough to tell the codec
  const auto movie = exportOnce(StageAspect::landscape, 2160);
  ASSERT_TRUE(movie);
  const nlohmann::json probed = test::probe(*movie);
  const auto* video = streamOf(probed, "video");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->value("codec_name", std::string()), "hevc");
  EXPECT_EQ(video->value("codec_tag_string", std::string()), "hvc1");
  EXPECT_EQ(video->value("width", 0), 3840);
  EXPECT_EQ(video->value("height", 0), 2160);
  EXPECT_TRUE(indexComesFirst(*movie));
  // The choice goes by the picture's size, and one line below 2160 is still H.264. This asks for
  // the settings alone, without an export.
  EXPECT_EQ(ExportEncoding::video({3840, 2159}, 30).codec, VideoTrackSettings::Codec::h264) << "2159 stays H.264";
}

TEST_F(ExportTest, AFailedOrCancelledExportLeavesTheOldMovieByteForByte) {
  open(QStringLiteral("Demo"));
  // No export has made the folder yet, and the old movie has to be there first.
  QDir().mkpath(exports());
  const QString movie = QDir(exports()).filePath(QStringLiteral("Demo.mp4"));
  const QByteArray old("the movie exported yesterday");
  ASSERT_TRUE(writeBytes(movie, old));

  // Everything cut away: the builder's sentence.
  model.blocks().addCut(0, test::recordedSeconds + 1);
  // The cut above covers the whole recording and a second more, so the build fails before there is
  // anything to write.
  EXPECT_FALSE(exportOnce(StageAspect::landscape, 1080));
  EXPECT_EQ(model.errorMessage(), QStringLiteral("Export failed: Nothing left to export after the cuts."));
  EXPECT_EQ(bytesOf(movie), old);
  // A value of exactly 1.0 is how a listener can tell success, so a failed run must never report
  // it.
  EXPECT_TRUE(std::find(progress.begin(), progress.end(), 1.0) == progress.end()) << "1 only on success";
  EXPECT_FALSE(model.exports().lastExport());
  EXPECT_TRUE(revealed.empty());

  // Cancelled as soon as it reports progress: nothing said, nothing replaced.
  model.undo();
  // The undo takes back the cut over everything, so there is a movie to export again. The message
  // is compared with its value here because the failure above may still be showing.
  const auto before = model.errorMessage();
  std::optional<std::optional<QString>> ended;
  QObject::connect(&model, &EditorModel::exportEnded, [&](std::optional<QString> m) { ended = m; });
  model.exports().exportEdit(StageAspect::landscape, 1080, false, false, QStringLiteral("Launch"));
  // Waits for progress above 0, so the cancel meets an export that is really running and not one
  // still being prepared.
  ASSERT_TRUE(test::pollUntil([&] { return model.exports().exportProgress() && *model.exports().exportProgress() > 0; },
                              std::chrono::minutes(2)));
  model.exports().cancelExport();
  // Cancelling only asks the export to stop; the end signal says when it has, and the folder can
  // be checked only after that.
  ASSERT_TRUE(test::pollUntil([&] { return ended.has_value(); }, std::chrono::minutes(2)));
  EXPECT_FALSE(*ended);
  EXPECT_EQ(model.errorMessage(), before) << "a cancel is no failure";
  EXPECT_TRUE(std::find(progress.begin(), progress.end(), 1.0) == progress.end());
  EXPECT_EQ(bytesOf(movie), old);
  // Hidden files count here too: a cancelled export has to remove its unfinished file.
  EXPECT_EQ(QDir(exports()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Demo.mp4")});
}

// Answers the file manager's ShowItems on a bus, keeping each call's arguments.
class FileManagerPeer : public QDBusVirtualObject {
 public:
  // One entry for each ShowItems call, so the test can tell a single request from a repeated one.
  std::vector<QList<QVariant>> shown;
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    // False tells Qt that this object doesn't handle the call.
    if (message.member() != QLatin1String("ShowItems")) return false;
    shown.push_back(message.arguments());
    // An empty reply, so a caller that waits for the answer is not left to run into a timeout.
    connection.send(message.createReply());
    return true;
  }
};

// The model's own way of showing the movie, on a private session bus whose
// file manager is the peer above. (This program touches the session bus
// nowhere else, so the address set here is the one its connection takes.)
TEST_F(ExportTest, TheFileManagerOnTheSessionBusIsAskedToShowTheMovie) {
  const QString socket = home.filePath(QStringLiteral("bus"));
  const QString pidFile = home.filePath(QStringLiteral("bus.pid"));
  // The shell gets the socket and the pid file as $0 and $1, so their paths need no escaping
  // inside the script. With --fork the command returns once the daemon is in the background, and
  // --print-pid is how its process id gets out.
  ASSERT_TRUE(test::runProgram({QStringLiteral("sh"), QStringLiteral("-c"),
                                QStringLiteral("exec dbus-daemon --session --fork --nopidfile "
                                               "--address=unix:path=\"$0\" --print-pid > \"$1\""),
                                socket, pidFile}));
  const pid_t daemon = pid_t(bytesOf(pidFile).trimmed().toInt());
  // An unreadable pid file gives 0, and kill with 0 would signal this program's whole process
  // group at the end of the test.
  ASSERT_GT(daemon, 0);
  const QString address = QStringLiteral("unix:path=") + socket;
  ASSERT_TRUE(test::pollUntil([&] { return QFile::exists(socket); }));
  // Kept so that the address can be put back once the private bus is gone.
  const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
  FileManagerPeer peer;
  // A named connection of its own, apart from the session bus connection the model uses, so the
  // request really travels over the bus.
  QDBusConnection peerBus = QDBusConnection::connectToBus(address, QStringLiteral("file manager"));
  // The object is registered before the service name, so whoever finds the name also finds
  // something that answers.
  ASSERT_TRUE(peerBus.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &peer));
  ASSERT_TRUE(peerBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

  // An empty function takes away the fixture's recorder, which would otherwise catch the movie
  // before the bus is used.
  model.exports().setRevealer({});
  open(QStringLiteral("Demo"));
  const auto movie = exportOnce(StageAspect::landscape, 180);
  ASSERT_TRUE(movie);
  // The request may arrive after the export has ended, so it is waited for.
  EXPECT_TRUE(test::pollUntil([&] { return !peer.shown.empty(); }));
  ASSERT_EQ(peer.shown.size(), 1u);
  // ShowItems takes a list of URIs and a startup id. Only the list is checked, and it has to hold
  // file URLs, not plain paths.
  ASSERT_EQ(peer.shown.front().size(), 2);
  EXPECT_EQ(peer.shown.front()[0].toStringList(), QStringList{QUrl::fromLocalFile(*movie).toString()});

  // The peer is a local object, so it is taken off the bus before it goes out of scope.
  peerBus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
  QDBusConnection::disconnectFromBus(QStringLiteral("file manager"));
  ::kill(daemon, SIGTERM);
  qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
}

// The export a killed process was running: started by the test below in a
// child process of this program, skipped in every other run.
TEST(ExportChild, ExportsUntilKilled) {
  // The parent test passes the take and the target through the environment, as the test framework
  // has no arguments for a single test. In an ordinary run both are empty and the test is skipped.
  const QString take = qEnvironmentVariable("QV_EXPORT_CHILD_TAKE");
  const QString to = qEnvironmentVariable("QV_EXPORT_CHILD_TO");
  if (take.isEmpty() || to.isEmpty()) GTEST_SKIP() << "run by KilledExport only";
  const TakeBundle bundle = test::bundleOf(take);
  const EditDocument doc = EditDocument::makeDefault(bundle.manifest, bundle.events);
  // Never set: this export ends by itself or by being killed.
  const std::atomic<bool> cancelled{false};
  exportEdit(bundle, doc, {StageAspect::landscape, 1080, false, false}, to, [](double) {}, cancelled);
}

TEST(KilledExport, LeavesTheOldMovieByteForByte) {
  QTemporaryDir dir;
  // The child reads its own copy of the take from the temporary folder and writes its movie beside
  // it.
  const QString take = test::copyOfRecordedTake(dir, QStringLiteral("Take 1"));
  const QString movie = dir.filePath(QStringLiteral("Demo.mp4"));
  const QByteArray old("the movie exported yesterday");
  ASSERT_TRUE(writeBytes(movie, old));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QV_EXPORT_CHILD_TAKE"), take);
  env.insert(QStringLiteral("QV_EXPORT_CHILD_TO"), movie);
  child.setProcessEnvironment(env);
  // Starts this same program again, with a filter that leaves only the test above to run.
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ExportChild.*")});
  ASSERT_TRUE(child.waitForStarted());
  // Killed once it has written a good part of the new movie's frames.
  const QString partial = dir.filePath(QStringLiteral(".Demo.exporting.mp4"));
  // Stops waiting as well when the child ends early, so a broken export doesn't cost the whole
  // minute; the exit status below then tells the two cases apart.
  ASSERT_TRUE(test::pollUntil(
      [&] { return QFileInfo(partial).size() > 16384 || child.state() == QProcess::NotRunning; },
      std::chrono::seconds(60)));
  // On Unix this is SIGKILL, which a process can't catch, so the child has no chance to tidy up.
  // The old movie can only survive if it wasn't touched before the new one was complete.
  child.kill();
  ASSERT_TRUE(child.waitForFinished());
  // A child that finished normally would have proved nothing about being killed.
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "it was still exporting";
  EXPECT_EQ(bytesOf(movie), old);
}

// Without the model: the exporter's own errors.
TEST(Exporter, AnUnwritableFolderIsError42WithTheReason) {
  QTemporaryDir dir;
  const QString folder = test::copyOfRecordedTake(dir, QStringLiteral("Take 1"));
  const TakeBundle take = test::bundleOf(folder);
  const EditDocument doc = EditDocument::makeDefault(take.manifest, take.events);
  std::vector<double> seen;
  const std::atomic<bool> cancelled{false};
  // The target's folder doesn't exist and the exporter doesn't create it. The call runs to its end
  // here and returns the error, or nothing on success.
  const auto error = exportEdit(take, doc, {StageAspect::landscape, 180, false, false},
                                dir.filePath(QStringLiteral("missing/Take 1.mp4")),
                                [&](double p) { seen.push_back(p); }, cancelled);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 42);
  // The description is the general sentence, and the reason from the system goes separately into
  // underlying.
  EXPECT_EQ(error->description, QStringLiteral("Export isn't available."));
  // The folder the user knows, not the hidden file the movie is written to first.
  EXPECT_EQ(error->underlying, QStringLiteral("Couldn't write in the folder “%1”: No such file or directory.")
                                   .arg(dir.filePath(QStringLiteral("missing"))));
  EXPECT_TRUE(std::find(seen.begin(), seen.end(), 1.0) == seen.end()) << "1.0 only on success";
}

}  // namespace
}  // namespace qv
