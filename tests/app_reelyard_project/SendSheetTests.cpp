// The send sheet over a real store against the fake service: sparse files at
// the upload limit and one byte over, the targets offered, Return only when
// Upload is enabled, a failed upload kept on the sheet and retried from 0,
// nothing closing it while it sends, and the store's sentence when the
// project is no longer open.

#include "ReelyardFixture.h"

#include "app/reelyard/RYSendSheet.h"
#include "reelyard/DrovikFactoryStore.h"
#include "reelyard/RYSendChoices.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// Before each test p1 is loaded and opened in the fixture's store; each test then builds its own
// sheet on the stack over it and reaches the widgets by object name.
class SendSheet : public ReelyardTest {
 protected:
  void SetUp() override {
    ReelyardTest::SetUp();
    // The four scenes differ in their titles: one given, one missing, one empty and one holding an
    // ampersand, so the target names can be checked for each.
    fake.addProject({}, {{"id", "p1"}, {"name", "Send"}},
                    Json::parse(R"([{"id":"s1","position":1,"title":"Intro"},{"id":"s2","position":2},
                                    {"id":"s3","position":3,"title":""},{"id":"s4","position":4,"title":"Q&A"}])"));
    awaitDone([&](auto done) { store.loadProjects(done); });
    awaitDone([&](auto done) { store.open(QStringLiteral("p1"), done); });
    // A fatal failure here keeps the test body from running, so the tests may use detail()
    // unchecked.
    ASSERT_TRUE(store.detail());
  }

  // A file of `bytes` bytes that takes no room on disk.
  QString sparse(const QString& name, qint64 bytes) {
    const QString path = dir.filePath(name);
    // truncate sets the length without writing data, and the gap reads back as zeros. The check is
    // not fatal because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(runProgram({"truncate", "-s", QString::number(bytes), path}));
    return path;
  }
  QString movie(const QString& name) {
    const QString path = dir.filePath(name);
    // Three seconds at 30 frames a second make 90 frames, a real movie whose length can be
    // measured.
    EXPECT_TRUE(runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=320x180:r=30:d=3",
                            "-c:v", "libx264", "-pix_fmt", "yuv420p", path}));
    return path;
  }
  static RYFootage footage(const QString& path) { return {path, QStringLiteral("Send · Take 1"), {}, std::nullopt}; }

  template <typename T> static T* part(RYSendSheet& sheet, const char* name) {
    return sheet.findChild<T*>(QString::fromLatin1(name));
  }
  // True once measuring has ended, even when it found no duration, as with the file of zeros.
  static bool measured(RYSendSheet& sheet) {
    return pollUntil([&] { return sheet.durationLoaded(); }, 10s);
  }
  // The event goes straight to the target and is handled before this returns, so it needs no
  // keyboard focus and callers can check the outcome on the next line.
  static void press(QWidget& target, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
  }

  // Belongs to the fixture, so it outlives the sheets that refer to it.
  DrovikFactoryStore store;
};

TEST_F(SendSheet, FilesAtTheLimitAreSentAndOneByteMoreIsRefused) {
  struct Case { qint64 bytes; bool warning, uploadable; };
  for (const Case& c : {Case{maxUploadBytes, false, true}, Case{maxUploadBytes + 1, true, false}}) {
    // The byte count is part of the name, so the two cases use separate files.
    RYSendSheet sheet(store, footage(sparse(QStringLiteral("f%1.mp4").arg(c.bytes), c.bytes)));
    sheet.show();
    EXPECT_FALSE(part<QPushButton>(sheet, "sendUpload")->isEnabled()) << "not before it is measured";
    ASSERT_TRUE(measured(sheet));
    EXPECT_EQ(sheet.fileSize(), c.bytes);
    EXPECT_EQ(sheet.duration(), std::nullopt) << "zeros are no movie";
    EXPECT_EQ(part<QLabel>(sheet, "sendLength")->text(), QString(QChar(0x2013)));
    // One byte is lost in the rounding, so both cases read the same; only the warning and the
    // button tell them apart.
    EXPECT_EQ(part<QLabel>(sheet, "sendSize")->text(), "2.15 GB");
    EXPECT_EQ(part<QLabel>(sheet, "sendWarning")->isVisibleTo(&sheet), c.warning) << c.bytes;
    if (c.warning) {
      EXPECT_EQ(part<QLabel>(sheet, "sendWarning")->text(),
                "This file is 2.15 GB. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.");
    }
    EXPECT_EQ(part<QPushButton>(sheet, "sendUpload")->isEnabled(), c.uploadable) << c.bytes;
    if (!c.uploadable) {
      // Emptied so that whatever is found below was sent after Return.
      fake.server.requests.clear();
      press(sheet, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_FALSE(sheet.isSending()) << "Return with Upload disabled presses nothing";
      EXPECT_TRUE(sheet.isVisible());
      EXPECT_TRUE(fake.server.requests.empty());
    }
  }
}

TEST_F(SendSheet, TargetsStartAtTheProjectAndNameScenesByPlace) {
  RYSendSheet sheet(store, footage(movie(QStringLiteral("t.mp4"))));
  sheet.show();
  auto* target = part<QComboBox>(sheet, "sendTarget");
  QStringList texts;
  for (int i = 0; i < target->count(); ++i) texts << target->itemText(i);
  // A missing title and an empty one both fall back to "Scene", while the number still comes from
  // the scene's place.
  EXPECT_EQ(texts, (QStringList{"Whole project", "1. Intro", "2. Scene", "3. Scene", "4. Q&A"}));
  EXPECT_EQ(sheet.target(), RYTarget::project());
  ASSERT_TRUE(measured(sheet));
  EXPECT_NEAR(*sheet.duration(), 3, 0.1);
  EXPECT_EQ(part<QLabel>(sheet, "sendLength")->text(), "00:00:03");
  // A dialog's Return presses its default button, and an autoDefault button takes that role when
  // focused. Cancel must be neither.
  EXPECT_FALSE(part<QPushButton>(sheet, "sendCancel")->isDefault());
  EXPECT_FALSE(part<QPushButton>(sheet, "sendCancel")->autoDefault());
}

TEST_F(SendSheet, AFailureStaysOnTheSheetAndARetryStartsTheBarAtZero) {
  const QString path = movie(QStringLiteral("retry.mp4"));
  RYSendSheet sheet(store, footage(path));
  sheet.show();
  ASSERT_TRUE(measured(sheet));
  // Entry 0 is the whole project, so entry 2 is the second scene, s2.
  part<QComboBox>(sheet, "sendTarget")->setCurrentIndex(2);
  ASSERT_EQ(sheet.target(), RYTarget::scene("s2"));

  // The upload fails with a 500, held open long enough to try to close the sheet.
  bool release = false;
  // Only the upload path is answered here. The reply waits on `release`, a local held by
  // reference, so the sheet stays in its sending state until the test sets it.
  fake.before = [&](const RecordedRequest& r) -> std::optional<FakeReply> {
    if (r.path() != QLatin1String("/v1/media")) return std::nullopt;
    FakeReply reply{500, R"({"error":{"message":"storage down"}})"};
    reply.heldUntil = [&] { return release; };
    return reply;
  };
  press(sheet, Qt::Key_Return);
  ASSERT_TRUE(sheet.isSending());
  EXPECT_FALSE(part<QPushButton>(sheet, "sendCancel")->isEnabled());
  EXPECT_FALSE(part<QComboBox>(sheet, "sendTarget")->isEnabled());
  // Three separate ways out are tried: the key, the window's close and a direct reject().
  press(sheet, Qt::Key_Escape);
  sheet.close();
  sheet.reject();
  EXPECT_TRUE(sheet.isVisible()) << "Escape, close and Cancel do nothing while sending";
  release = true;
  ASSERT_TRUE(pollUntil([&] { return !sheet.isSending(); }, 10s));
  auto* error = part<QLabel>(sheet, "sendError");
  EXPECT_TRUE(error->isVisibleTo(&sheet));
  EXPECT_FALSE(error->text().isEmpty());
  EXPECT_TRUE(error->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_TRUE(sheet.isVisible());

  // The retry starts the bar at 0, then succeeds: the sheet closes, the scene holds the file.
  fake.before = {};
  part<QPushButton>(sheet, "sendUpload")->click();
  // Read right after the click, before the test waits for the upload to move on.
  EXPECT_EQ(part<QProgressBar>(sheet, "sendProgress")->value(), 0);
  EXPECT_FALSE(error->isVisibleTo(&sheet));
  ASSERT_TRUE(pollUntil([&] { return !sheet.isVisible(); }, 20s));
  // A rejected dialog hides too, so the result is what shows that the upload succeeded.
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Exactly one: the failed attempt left nothing stored.
  ASSERT_EQ(fake.uploads.size(), 1u);
  EXPECT_EQ(QCryptographicHash::hash(fake.uploads.begin()->second, QCryptographicHash::Sha256),
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
  // Index 1 is s2 here, since the scene list has no entry for the whole project.
  EXPECT_EQ(store.detail()->scenes[1].kind, "recorded");
}

TEST_F(SendSheet, WithTheProjectClosedTheStoresSentenceShowsAndTheSheetStays) {
  RYSendSheet sheet(store, footage(movie(QStringLiteral("gone.mp4"))));
  sheet.show();
  ASSERT_TRUE(measured(sheet));
  // Closed only after measuring, because click() does nothing on a button that is still disabled.
  store.close();
  part<QPushButton>(sheet, "sendUpload")->click();
  ASSERT_TRUE(pollUntil([&] { return !sheet.isSending(); }, 10s));
  EXPECT_TRUE(sheet.isVisible());
  EXPECT_EQ(part<QLabel>(sheet, "sendError")->text(), DrovikFactoryStore::notOpenSentence());
  EXPECT_TRUE(fake.uploads.empty());
  EXPECT_EQ(part<QComboBox>(sheet, "sendTarget")->count(), 1) << "no detail: the project only";
}

}  // namespace
}  // namespace qv::test
