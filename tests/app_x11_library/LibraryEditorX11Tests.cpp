// The library and the editor of the real application kept in step, driven on
// the private X server with xdotool as a user drives them: a take moved to the
// Trash from the library while the editor has it open takes its last edit
// along and leaves the editor on the project's other take, where the next edit
// saves without an alert; a take that can't be built, opened while another
// plays, leaves nothing of the other one playing; and an export into a folder
// that can't be written says why.
#include "LibraryEditorX11.h"

namespace qv {
namespace {

using namespace libraryeditor;

TEST_F(LibraryEditorX11, ATakeTrashedInTheLibraryWhileOpenInTheEditorTakesItsLastEditAlong) {
  QTemporaryDir scratch;
  QString first, second;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, inAppHome([&] {
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    first = makeTake(QStringLiteral("Take 1"), day, 6, firstProgram, firstCamera);
    second = makeTake(QStringLiteral("Take 2"), day.addSecs(60), 6, secondProgram, secondCamera);
  }));
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());

  // The edit tab opens the newest take.
  QImage shot = goTo(app, start, 1, "opened", stageShows(secondCamera, firstCamera));
  ASSERT_FALSE(shot.isNull());
  std::optional<EditDocument> doc;
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(second)).has_value(); }, 20s)) << "Take 2 never saved";
  const size_t scenes = doc->scenes.size();
  ASSERT_EQ(takeRows(shot).size(), 2u);

  // An edit, and at once the library: the take goes to the Trash from its card.
  ASSERT_TRUE(splitAtMiddle(shot));
  shot = goTo(app, shot, 2, "library", [](const QImage& s) {
    return pixelsIn(s, s.rect(), firstProgram) > 2000 && pixelsIn(s, s.rect(), secondProgram) > 2000
               ? ""
               : "the two cards aren't shown";
  });
  ASSERT_FALSE(shot.isNull());
  QRect card;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (near(shot.pixel(x, y), secondProgram)) card |= QRect(x, y, 1, 1);
  ASSERT_TRUE(clickAt(card.center(), 3));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"key", "Up", "Return"}));
  std::optional<std::string> alert;
  ASSERT_TRUE(test::pollUntil([&] { return (alert = test::windowNamed("Move this take to the Trash\\?")).has_value(); },
                              30s));
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *alert}));
  ASSERT_TRUE(xdo({"key", "Return"}));
  ASSERT_TRUE(test::pollUntil([&] { return !QFileInfo::exists(second); }, 20s)) << "the take stayed";

  // The edit made just before went along into the Trash.
  const QString trashed = app.dataHome() + QStringLiteral("/Trash/files/Take 2");
  const std::optional<EditDocument> kept = savedEdit(trashed);
  ASSERT_TRUE(kept) << "no edit.json in " << trashed.toStdString();
  EXPECT_EQ(kept->scenes.size(), scenes + 1) << "the split made before the move was lost";

  // Back in the editor: the project's other take is open, alone in the list.
  ASSERT_TRUE(app.focus());
  shot = goTo(app, shot, 1, "after-trash", [](const QImage& s) {
    const std::string stage = stageShows(firstCamera, secondCamera)(s);
    if (!stage.empty()) return stage;
    return takeRows(s).size() == 1 ? std::string() : std::to_string(takeRows(s).size()) + " rows in the take list";
  });
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(first)).has_value(); }, 20s)) << "Take 1 never opened";
  const size_t firstScenes = doc->scenes.size();

  // Its next edit saves, and no alert comes.
  ASSERT_TRUE(splitAtMiddle(shot));
  EXPECT_TRUE(test::pollUntil([&] { return (doc = savedEdit(first)) && doc->scenes.size() == firstScenes + 1; }, 20s))
      << "the edit never reached Take 1's edit.json";
  QThread::sleep(2);
  EXPECT_FALSE(test::windowNamed("Editor")) << "an alert came";
  keep(app.shot(), "edited-after-trash");
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(LibraryEditorX11, ATakeThatCantBeBuiltOpenedWhileAnotherPlaysLeavesNothingOfThatOnePlaying) {
  QTemporaryDir scratch;
  QString broken, playable;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, inAppHome([&] {
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    // No screen or camera movie: nothing to compose.
    broken = makeTake(QStringLiteral("Take 1"), day, 6, firstProgram, std::nullopt);
    playable = makeTake(QStringLiteral("Take 2"), day.addSecs(60), 40, secondProgram, secondCamera);
  }));
  ASSERT_FALSE(broken.isEmpty());
  ASSERT_FALSE(playable.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  QImage shot = goTo(app, start, 1, "playable", stageShows(secondCamera, firstCamera));
  ASSERT_FALSE(shot.isNull());

  // Space plays: the playhead line runs right.
  ASSERT_TRUE(xdo({"key", "space"}));
  const std::optional<int> from = playheadX(shot);
  ASSERT_TRUE(from);
  std::string last;
  shot = app.awaitShot(
      [&](const QImage& s) {
        const auto x = playheadX(s);
        return x && *x > *from + 10 ? "" : "the playhead stays";
      },
      last, 30s);
  ASSERT_FALSE(shot.isNull()) << last;

  // The other take from the list: the editor says why it can't be built.
  const std::vector<QPoint> rows = takeRows(shot);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(clickAt(rows[1]));
  std::optional<std::string> alert;
  ASSERT_TRUE(test::pollUntil([&] { return (alert = test::windowNamed("Editor")).has_value(); }, 30s))
      << "no alert";
  EXPECT_TRUE(saidInLog(app, "quorvane: This take has no raw screen or camera track to edit. “screen.mov” and "
                             "“camera.mov” are missing from the take’s folder. Put them back there to edit this take."));
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *alert}));
  ASSERT_TRUE(xdo({"key", "Return"}));
  EXPECT_TRUE(test::pollUntil([] { return !test::windowNamed("Editor"); }, 20s)) << "the alert stayed";

  // Nothing of the playing take is left on the stage, and the playhead rests:
  // the edit open is the one saved.
  ASSERT_TRUE(app.focus());
  shot = app.awaitShot(
      [](const QImage& s) {
        return pixelsIn(s, editorPlaces(s).stage, secondCamera) == 0 ? "" : "the playing take still shows";
      },
      last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "unbuildable");
  ASSERT_FALSE(shot.isNull()) << last;
  const std::optional<int> rested = playheadX(shot);
  QThread::sleep(1);
  EXPECT_EQ(playheadX(app.shot()), rested) << "the playhead still runs";
  EXPECT_TRUE(test::pollUntil([&] { return savedEdit(broken).has_value(); }, 20s)) << "the open take isn't saved";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(LibraryEditorX11, AnExportIntoAFolderThatCantBeWrittenSaysWhy) {
  if (!run("unshare", {"--mount", "--propagation", "private", "true"}, 30s))
    GTEST_SKIP() << "no private mount namespace can be made here";
  QTemporaryDir scratch;
  QString take, exports;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, inAppHome([&] {
    take = makeTake(QStringLiteral("Take 1"), QDateTime::currentDateTimeUtc(), 4, firstProgram, firstCamera);
    exports = QDir::cleanPath(QDir(take).absoluteFilePath(QStringLiteral("../Exports")));
    QDir().mkpath(exports);
  }), [&] {
    // The application in a mount namespace of its own where the project's
    // Exports folder is mounted read-only: nobody can write it, root neither.
    const QString script = scratch.filePath(QStringLiteral("read-only-exports"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // (The project folder under the home the application is given.)
    file.write(QStringLiteral("#!/bin/sh\nexec unshare --mount --propagation private sh -c "
                              "'mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"' "
                              "\"$HOME/Videos/Quorvane/Untitled/Exports\" '%1' \"$@\"\n")
                   .arg(QStringLiteral(QV_QUORVANE))
                   .toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
  }());
  ASSERT_FALSE(take.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  QImage shot = goTo(app, start, 1, "to-export", stageShows(firstCamera, secondCamera));
  ASSERT_FALSE(shot.isNull());

  // Export, then Return in its sheet.
  const std::optional<QRect> button = exportButton(shot);
  ASSERT_TRUE(button) << "no Export button";
  ASSERT_TRUE(clickAt(button->center()));
  std::optional<std::string> sheet;
  ASSERT_TRUE(test::pollUntil([&] { return (sheet = test::windowNamed("Export")).has_value(); }, 20s))
      << "no export sheet";
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *sheet}));
  ASSERT_TRUE(xdo({"key", "Return"}));

  // The alert names the folder and what stood in the way.
  EXPECT_TRUE(saidInLog(app, "quorvane: Export failed: Export isn't available. Couldn't write in the folder “" +
                                 exports.toStdString() + "”: Read-only file system."));
  std::optional<std::string> alert;
  ASSERT_TRUE(test::pollUntil([&] { return (alert = test::windowNamed("Editor")).has_value(); }, 30s)) << "no alert";
  keep(app.shot(), "export-refused");
  EXPECT_TRUE(QDir(exports).entryList(QDir::Files | QDir::Hidden).isEmpty());
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *alert}));
  ASSERT_TRUE(xdo({"key", "Return"}));
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
