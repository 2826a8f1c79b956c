/*
 * Runs the plug-in installer inside a temporary folder and checks the files it leaves, the outcome
 * it returns and the alert made from that outcome. The resource folder is the source, and the
 * support folder stands for the Stream Deck program: when it is absent, nothing is written. The
 * cases cover a first install, a replacement, a missing program, a missing source, links at the
 * destination and a blocked folder.
 */
#include "app/commands/StreamDeckInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

using Outcome = StreamDeckInstall::Outcome;

// The ASSERT needs a function returning void, and a failure here leaves this helper but not the
// test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that can't be opened reads as empty, so a match with expected text also proves that the
// file exists.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A home with a plug-in to ship and, optionally, the Stream Deck program's folder.
class StreamDeckInstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    resource_ = dir_.filePath("app/digital.orvel.quorvane.sdPlugin");
    writeFile(resource_ + "/manifest.json", R"({"Name":"Quorvane"})");
    writeFile(resource_ + "/actions/record.svg", "<svg/>");
    // Named here but not created: a test that wants the program to be present makes this folder
    // itself.
    support_ = dir_.filePath("config/opendeck");
  }
  QString installed(const QString& file) const {
    return support_ + "/plugins/digital.orvel.quorvane.sdPlugin/" + file;
  }

  QTemporaryDir dir_;
  QString resource_;
  QString support_;
};

TEST_F(StreamDeckInstallTest, CopiesThePluginAndReplacesAnEarlierCopy) {
  ASSERT_TRUE(QDir().mkpath(support_));
  const StreamDeckInstall first = installStreamDeckPlugin(resource_, support_);
  EXPECT_EQ(first.outcome, Outcome::installed);
  EXPECT_EQ(readFile(installed("manifest.json")), R"({"Name":"Quorvane"})");
  EXPECT_EQ(readFile(installed("actions/record.svg")), "<svg/>");

  // A file the earlier copy had and the new one lacks goes with it.
  writeFile(installed("stale.js"), "old");
  writeFile(resource_ + "/manifest.json", R"({"Name":"Quorvane","Version":"2"})");
  EXPECT_EQ(installStreamDeckPlugin(resource_, support_).outcome, Outcome::installed);
  EXPECT_EQ(readFile(installed("manifest.json")), R"({"Name":"Quorvane","Version":"2"})");
  EXPECT_FALSE(QFileInfo::exists(installed("stale.js")));

  const auto alert = first.alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->message, "Stream Deck plugin installed");
  EXPECT_EQ(alert->informativeText,
            "Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.");
}

TEST_F(StreamDeckInstallTest, WithoutTheStreamDeckProgramNothingIsWritten) {
  const StreamDeckInstall result = installStreamDeckPlugin(resource_, support_);
  EXPECT_EQ(result.outcome, Outcome::notInstalled);
  EXPECT_FALSE(QFileInfo::exists(support_));
  const auto alert = result.alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->message, "Stream Deck isn't installed");
  EXPECT_EQ(alert->informativeText, "Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.");
}

TEST_F(StreamDeckInstallTest, WithoutAPluginToShipItOnlyBeeps) {
  ASSERT_TRUE(QDir().mkpath(support_));
  for (const QString& resource : {QString(), dir_.filePath("app/missing.sdPlugin")}) {
    const StreamDeckInstall result = installStreamDeckPlugin(resource, support_);
    EXPECT_EQ(result.outcome, Outcome::noResource);
    EXPECT_FALSE(result.alert());
  }
  // Not even the plugins folder is made when there is nothing to copy.
  EXPECT_TRUE(QDir(support_).isEmpty());
}

TEST_F(StreamDeckInstallTest, ALinkAtTheDestinationIsRemovedNotFollowed) {
  ASSERT_TRUE(QDir().mkpath(support_ + "/plugins"));
  const QString elsewhere = dir_.filePath("elsewhere");
  writeFile(elsewhere + "/precious.txt", "keep me");
  const QString destination = support_ + "/plugins/digital.orvel.quorvane.sdPlugin";
  const QString strayFile = dir_.filePath("stray.txt");
  writeFile(strayFile, "keep me too");

  // A link to a folder, one to a file and one to nothing; a check that follows links would see
  // three different things here.
  for (const QString& target : {elsewhere, strayFile, dir_.filePath("nothing-there")}) {
    SCOPED_TRACE(target.toStdString());
    QFile::remove(destination);
    ASSERT_TRUE(QFile::link(target, destination));
    EXPECT_EQ(installStreamDeckPlugin(resource_, support_).outcome, Outcome::installed);
    // isDir() follows links, so both checks are needed to know that a real folder has taken the
    // link's place.
    const QFileInfo copy(destination);
    EXPECT_FALSE(copy.isSymLink());
    EXPECT_TRUE(copy.isDir());
    EXPECT_EQ(readFile(installed("manifest.json")), R"({"Name":"Quorvane"})");
    EXPECT_EQ(readFile(elsewhere + "/precious.txt"), "keep me");
    // The exact listing shows that no plug-in file was written through the link.
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"precious.txt"});
    EXPECT_EQ(readFile(strayFile), "keep me too");
    // Frees the name for the next pass, since QFile::link() fails when something already has it.
    ASSERT_TRUE(QDir(destination).removeRecursively());
  }
}

TEST_F(StreamDeckInstallTest, APluginsFolderThatCantBeMadeShowsTheFailure) {
  ASSERT_TRUE(QDir().mkpath(support_));
  // A plain file holds the name, so the folder can't be created there.
  writeFile(support_ + "/plugins", "a file where the folder goes");
  const StreamDeckInstall result = installStreamDeckPlugin(resource_, support_);
  EXPECT_EQ(result.outcome, Outcome::failed);
  const auto alert = result.alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->message, "Couldn't install the plugin");
  EXPECT_FALSE(alert->informativeText.isEmpty());
  EXPECT_EQ(alert->informativeText, result.error);
}

}  // namespace
}  // namespace qv
