// Closing the main window: idle, it quits at once; while the studio is busy it
// asks first, and only "Quit" takes the quit path. The real application does the
// same on an X server (app_quit.sh), where a take records.
#include "app/AppDelegate.h"

#include "support/QuietEngine.h"
#include "app/MainWindow.h"
#include "app/shell/QuitQuestion.h"
#include "engine/PrivateHome.h"
#include "outputs/StreamState.h"
#include "pelmora/PelmoraService.h"
#include "engine/LinkHandler.h"
#include "support/FakePelmora.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    home_ = std::make_unique<test::PrivateHome>(dir_.filePath(QStringLiteral("home")));
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    delegate_ = std::make_unique<AppDelegate>(test::quietDependencies());
    QObject::connect(delegate_.get(), &AppDelegate::terminateApproved, [this](bool saved) {
      ++approvals_;
      EXPECT_TRUE(saved);
    });
    delegate_->applicationDidFinishLaunching();
  }
  void TearDown() override {
    delegate_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home_.reset();
  }

  MainWindow& window() { return *delegate_->mainWindow(); }
  QMessageBox* question() { return qobject_cast<QMessageBox*>(delegate_->quitQuestion()); }
  void answer(const QString& button) {
    ASSERT_TRUE(question());
    for (QAbstractButton* b : question()->buttons())
      if (b->text() == button) b->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir dir_;
  std::unique_ptr<test::PrivateHome> home_;
  std::unique_ptr<AppDelegate> delegate_;
  int approvals_ = 0;
};

TEST_F(AppDelegateTest, ClosingTheWindowWhileIdleQuits) {
  ASSERT_TRUE(window().isVisible());
  window().close();
  EXPECT_EQ(approvals_, 1);
  EXPECT_EQ(delegate_->quitQuestion(), nullptr);
}

TEST_F(AppDelegateTest, ClosingTheWindowWhileLiveAsksAndQuitsOnlyWhenToldTo) {
  StudioEngine& engine = delegate_->engine();
  engine.streamStateChanged(StreamState::live());
  ASSERT_TRUE(test::pollUntil([&] { return engine.isBusy(); }));
  window().close();
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(approvals_, 0);
  ASSERT_TRUE(question());
  EXPECT_TRUE(question()->isVisible());
  EXPECT_EQ(question()->windowTitle(), QStringLiteral("Quit Quorvane?"));
  EXPECT_EQ(question()->informativeText(), QStringLiteral("The stream ends."));
  // Closing again while it waits asks nothing more.
  QMessageBox* first = question();
  window().close();
  EXPECT_EQ(question(), first);

  answer(QStringLiteral("Cancel"));
  EXPECT_EQ(question(), nullptr);
  EXPECT_EQ(approvals_, 0);
  EXPECT_TRUE(window().isVisible());

  window().close();
  answer(QStringLiteral("Quit"));
  EXPECT_EQ(approvals_, 1);
}

// Plays the desktop's opener (xdg-open, first on PATH): notes each address it is
// handed in a file, one a line, and ends as a browser opener does.
class BrowserRecorder {
 public:
  BrowserRecorder() : path_(qgetenv("PATH")) {
    QFile script(dir_.filePath(QStringLiteral("xdg-open")));
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", dir_.path().toUtf8() + ':' + path_);
  }
  ~BrowserRecorder() { qputenv("PATH", path_); }
  QList<QUrl> opened() const {
    QFile file(dir_.filePath(QStringLiteral("opened.txt")));
    QList<QUrl> urls;
    if (!file.open(QIODevice::ReadOnly)) return urls;
    for (const QByteArray& line : file.readAll().split('\n'))
      if (!line.isEmpty()) urls << QUrl(QString::fromUtf8(line));
    return urls;
  }

 private:
  QTemporaryDir dir_;
  QByteArray path_;
};

// The engine's link handler hands the sign-in's callback to the one Pelmora
// service. This run has no keyring, so the token the exchange brings can't be
// kept, and the service says so instead of counting as connected.
TEST_F(AppDelegateTest, ASignInCallbackLinkReachesTheSharedPelmoraService) {
  test::FakePelmora pelmora;
  UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), pelmora.base() + "/");
  BrowserRecorder browser;
  PelmoraService& service = PelmoraService::shared();
  service.signIn();
  ASSERT_TRUE(test::pollUntil([&] { return !browser.opened().isEmpty(); }, std::chrono::seconds(30)));
  ASSERT_EQ(browser.opened().size(), 1);
  const QUrl callback = test::followSignInPage(browser.opened()[0]);
  ASSERT_EQ(callback.scheme(), "quorvane");

  delegate_->engine().links().handle(callback.toString(QUrl::FullyEncoded));
  ASSERT_TRUE(test::pollUntil([&] { return !service.isSigningIn(); }, std::chrono::seconds(30)));
  EXPECT_EQ(pelmora.exchanges, 1);
  EXPECT_FALSE(service.hasToken());
  EXPECT_EQ(service.error(), QStringLiteral("Couldn't keep the Pelmora token in your keyring."));
  EXPECT_TRUE(pelmora.problems.isEmpty()) << pelmora.problems.join(u'\n').toStdString();
}

TEST(QuitQuestion, NamesWhatEndsWithTheApplication) {
  struct Case {
    BusyOutputs busy;
    const char* detail;
  };
  const Case cases[] = {
      {{true, false, false}, "The take being recorded is stopped and saved first."},
      {{false, true, false}, "The stream ends."},
      {{false, false, true}, "The virtual camera turns off."},
      {{true, true, true},
       "The take being recorded is stopped and saved first.\nThe stream ends.\nThe virtual camera turns off."},
  };
  for (const Case& c : cases) EXPECT_EQ(quitQuestionDetail(c.busy), QString::fromUtf8(c.detail));
}

}  // namespace
}  // namespace qv

