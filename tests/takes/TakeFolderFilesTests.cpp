// The take folder's one reader and writer on real folders: what is written
// reads back the same, and a file that can't be a take's is refused with the
// user's sentence and left on disk as it was.

#include "TakeSamples.h"
#include "support/TestSupport.h"

#include "takes/EditDocument.h"
#include "takes/TakeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace qv {
namespace {

using test::bytesOf;
using test::writeBytes;

EditDocument captionedEdit() {
  EditDocument doc = EditDocument::makeDefault(test::sampleManifest(), test::sampleEvents());
  doc.captions = {CaptionLine{}, CaptionLine{}};
  doc.captions[0].start = 0.5;
  doc.captions[0].end = 1;
  doc.captions[0].text = QStringLiteral("Hello");
  doc.captions[1].start = 1.5;
  doc.captions[1].end = 2;
  doc.captions[1].text = QStringLiteral("again");
  return doc;
}

TEST(TakeFolderFiles, WhatIsWrittenReadsBackTheSame) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path();
  const EditDocument edit = captionedEdit();
  ASSERT_FALSE(writeTakeManifest(folder, test::sampleManifest()));
  ASSERT_FALSE(writeTakeEvents(folder, test::sampleEvents()));
  ASSERT_FALSE(writeTakeEdit(folder, edit));

  EXPECT_EQ(loadTakeManifest(folder).value, test::sampleManifest());
  EXPECT_EQ(loadTakeEvents(folder).value, test::sampleEvents());
  EXPECT_EQ(loadTakeEdit(folder).value, edit);
  EXPECT_EQ(readTakeManifestBytes(folder).value, test::sampleManifest().encode());
  EXPECT_EQ(takeCaptionText(folder), "Hello again");
  for (const QString& file : {kTakeManifestFile, kTakeEventsFile, kTakeEditFile})
    EXPECT_TRUE(QFileInfo(takeFilePath(folder, file)).isFile()) << file.toStdString();

  // Nothing there is missing, not damaged.
  QTemporaryDir empty;
  const TakeFileRead<EditDocument> none = loadTakeEdit(empty.path());
  EXPECT_TRUE(none.missing);
  EXPECT_EQ(none.problem, std::nullopt);
  EXPECT_EQ(takeCaptionText(empty.path()), "");
}

TEST(TakeFolderFiles, EveryMovieAndSoundHasItsName) {
  const QString folder = QStringLiteral("/takes/Take 1");
  const std::map<TakeMovie, QString> movies{
      {TakeMovie::program, "program.mov"}, {TakeMovie::screen, "screen.mov"}, {TakeMovie::camera, "camera.mov"}};
  for (const auto& [movie, name] : movies) {
    EXPECT_EQ(takeMovieFile(movie), name);
    EXPECT_EQ(takeMoviePath(folder, movie), folder + u'/' + name);
  }
  EXPECT_EQ(takeFilePath(folder, kTakeMicFile), "/takes/Take 1/mic.m4a");
  EXPECT_EQ(takeFilePath(folder, kTakeCleanVoiceFile), "/takes/Take 1/mic-clean.caf");
  // The manifest lists the movies by the same names.
  EXPECT_EQ(takeFiles(true, true), (std::map<QString, QString>{{"program", "program.mov"},
                                                               {"events", "events.json"},
                                                               {"screen", "screen.mov"},
                                                               {"camera", "camera.mov"}}));
}

// A file beyond its limit is refused from its size alone (the sparse file
// here would be hundreds of megabytes read), and stays as it was.
TEST(TakeFolderFiles, AFileTooLargeIsRefusedUnreadAndKeptAsItIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path();
  struct Row {
    QString file;
    qint64 limit;
    std::function<std::optional<QString>()> problem;
  };
  const std::vector<Row> rows{
      {kTakeManifestFile, kTakeManifestLimit, [&] { return loadTakeManifest(folder).problem; }},
      {kTakeManifestFile, kTakeManifestLimit, [&] { return readTakeManifestBytes(folder).problem; }},
      {kTakeEventsFile, kTakeEventsLimit, [&] { return loadTakeEvents(folder).problem; }},
      {kTakeEditFile, kTakeEditLimit, [&] { return loadTakeEdit(folder).problem; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file.toStdString());
    QFile big(takeFilePath(folder, row.file));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.write("{\"captions\": []}") > 0);
    ASSERT_TRUE(big.resize(row.limit + 1));
    big.close();
    EXPECT_EQ(row.problem(), QStringLiteral("“%1” is too large to be a take's.").arg(row.file));
    EXPECT_EQ(QFileInfo(big.fileName()).size(), row.limit + 1);
    EXPECT_EQ(takeCaptionText(folder), "");
  }
}

// The unreadable edits go aside under a new name each time, never over an
// earlier copy, so the editor can start afresh without losing them.
TEST(TakeFolderFiles, AnUnreadableEditGoesAsideNeverOverAnotherFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path();
  const QString edit = takeFilePath(folder, kTakeEditFile);
  std::vector<QString> kept;
  for (const QByteArray& damaged : {QByteArray("{\"duration\": \"long\"}"), QByteArray("{cut sh")}) {
    ASSERT_TRUE(writeBytes(edit, damaged));
    ASSERT_TRUE(loadTakeEdit(folder).problem);
    const std::variant<QString, AppError> aside = keepTakeEditAside(folder);
    ASSERT_TRUE(std::holds_alternative<QString>(aside));
    const QString path = std::get<QString>(aside);
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("edit.json.unreadable-")));
    EXPECT_EQ(bytesOf(path), damaged);
    EXPECT_FALSE(QFileInfo::exists(edit));
    EXPECT_TRUE(loadTakeEdit(folder).missing);
    kept.push_back(path);
  }
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_NE(kept[0], kept[1]);
  EXPECT_EQ(bytesOf(kept[0]), "{\"duration\": \"long\"}");

  // Where it can't be moved it stays, and the reason comes back (root moves
  // files in a read-only folder all the same).
  ASSERT_TRUE(writeBytes(edit, "[]"));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const std::variant<QString, AppError> refused = keepTakeEditAside(folder);
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (::geteuid() == 0) return;
  ASSERT_TRUE(std::holds_alternative<AppError>(refused));
  EXPECT_FALSE(std::get<AppError>(refused).description.isEmpty());
  EXPECT_EQ(bytesOf(edit), "[]");
}

}  // namespace
}  // namespace qv
