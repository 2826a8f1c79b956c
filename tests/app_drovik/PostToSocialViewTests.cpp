// The posting sheet, offscreen, over a real Drovik service against the fake
// Drovik: what it shows on opening (the title as caption, an upright
// thumbnail, one account load), the account cells, the no-key way to
// settings, the confirmation and the outcome in place, a tick that left with
// its workspace, and a failure after the sheet closed.

#include "app/drovik/PostThumbnailWell.h"
#include "app/drovik/PostToSocialView.h"
#include "app/drovik/SocialAccountCell.h"
#include "app/controls/LabeledField.h"
#include "drovik/DrovikFixture.h"
#include "model/SettingsPage.h"
#include "platform/DateText.h"
#include "support/LibraryTakes.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using Kind = SocialPostPhase::Kind;

// Opens the posting sheet over a DrovikService whose requests the route handlers answer, and
// follows each action to the request bodies it causes. The handlers and the sheet's two callbacks
// record what reached them in the fixture's counters and lists, which the tests then compare. The
// usual path is open(), showAndLoad(), a tick, primaryPressed(), confirm() and settle(). Tests
// that need another movie or no key arrange that before open(), because the service and the sheet
// are created there.
class PostToSocialViewTest : public DrovikTest {
 protected:
  void SetUp() override {
    // The base comes first, since the lines below use its folder and its routes.
    DrovikTest::SetUp();
    movie = dir.filePath(QStringLiteral("program.mov"));
    ASSERT_TRUE(makeSlotMovie(movie, 2, {QStringLiteral("0xffff00")}));
    routes["/v1/workspaces"] = [](const RecordedRequest&) {
      return json(R"({"workspaces":[{"id":"w1","name":"Team"},{"id":"w2","name":"Home"}]})");
    };
    routes["/v1/accounts"] = [this](const RecordedRequest& r) {
      ++accountLoads;
      // The acting workspace arrives as a header, not in the path. Home has one account and any
      // other workspace three, so the length of the list tells which one was loaded.
      if (r.header("x-acting-workspace-id") == "w2") return json(R"([{"id":"b1","platform":"tiktok","username":"home"}])");
      // Covers three kinds of status: none given, which counts as active, then expired, and active
      // spelled out.
      return json(R"([{"id":"a1","platform":"youtube","display_name":"Studio"},
                      {"id":"a2","platform":"instagram","display_name":"Old","status":"expired"},
                      {"id":"a3","platform":"linkedin","display_name":"Work","status":"active"}])");
    };
    routes["/v1/media"] = [this](const RecordedRequest&) {
      ++uploads;
      // Read at the time of the request, so a test can change the reply between two posts.
      return mediaReply;
    };
    routes["/v1/posts"] = [this](const RecordedRequest& r) {
      // Parsing without exceptions records a malformed body as a discarded value instead of
      // throwing inside the handler.
      posts.push_back(Json::parse(r.body.toStdString(), nullptr, false));
      return json(R"({"id":"p1"})");
    };
    // The id in this path is the one the posts route returned, so a schedule counts only for the
    // post just created.
    routes["/v1/posts/p1/schedule"] = [this](const RecordedRequest& r) {
      schedules.push_back(Json::parse(r.body.toStdString(), nullptr, false));
      return json("{}");
    };
  }
  void TearDown() override {
    // The sheet works on the service it was given, so it has to go first.
    sheet.reset();
    service.reset();
  }

  PostToSocialView& open(const QString& title = QStringLiteral("Take 3")) {
    // Kept for the whole test: a second open() meets a service that already has its accounts.
    if (!service) service = std::make_unique<DrovikService>();
    PostToSocialView::Environment environment{[this] { ++settingsOpened; },
                                              [this](const QString& m) { shownErrors << m; }};
    // The new sheet is complete before the assignment destroys the one it replaces.
    sheet = std::make_unique<PostToSocialView>(SocialPostRequest{QUuid::createUuid(), movie, title}, *service,
                                               environment);
    return *sheet;
  }
  void showAndLoad() {
    sheet->show();
    // Not loading is no proof by itself, as it may also hold before the load begins; the accounts
    // must have arrived too.
    EXPECT_TRUE(pollUntil([&] { return !service->isLoading() && !service->accounts().empty(); }, 30s));
  }
  SocialAccountCell* cell(const char* id) {
    // Searched anew on each call because the cells change with the workspace. A missing id records
    // a failure and returns null, which callers do not check.
    for (SocialAccountCell* c : sheet->accountCells())
      if (c->account().id == QLatin1String(id)) return c;
    ADD_FAILURE() << "no cell for " << id;
    return nullptr;
  }
  // A failed ASSERT here leaves only this helper; the calling test runs on.
  void settle() { ASSERT_TRUE(pollUntil([&] { return !sheet->phase().isBusy(); }, 30s)); }
  // Accepts the confirmation the primary button brought up; its title and message.
  std::pair<QString, QString> confirm() {
    // Without a confirmation the texts come back empty, so the caller's comparison fails rather
    // than a null pointer being used.
    QMessageBox* box = sheet->confirmation();
    if (!box) return {};
    // Copied before the click, since accepting may close the box.
    const std::pair<QString, QString> shown{box->text(), box->informativeText()};
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QMessageBox::AcceptRole) b->click();
    return shown;
  }

  QString movie;
  std::unique_ptr<DrovikService> service;
  std::unique_ptr<PostToSocialView> sheet;
  int accountLoads = 0, uploads = 0, settingsOpened = 0;
  FakeReply mediaReply = json(R"({"public_url":"https://cdn.test/take.mov"})");
  std::vector<Json> posts, schedules;
  QStringList shownErrors;
};

TEST_F(PostToSocialViewTest, OpeningShowsTheTitleAnUprightThumbnailAndLoadsTheAccountsOnce) {
  const QString rotated = dir.filePath(QStringLiteral("rotated.mov"));
  // Turned by 90 degrees, so a thumbnail that ignored the rotation would come out wider than tall
  // instead of 180 by 320.
  ASSERT_TRUE(makeSlotMovie(rotated, 2, {QStringLiteral("0x00c8c8")}, 90));
  movie = rotated;
  PostToSocialView& s = open();
  // Before anything is waited for.
  EXPECT_EQ(s.captionEditor()->toPlainText(), QStringLiteral("Take 3"));
  EXPECT_EQ(s.width(), PostToSocialView::sheetWidth);
  showAndLoad();
  EXPECT_EQ(accountLoads, 1);
  ASSERT_TRUE(pollUntil([&] { return !s.thumbnail()->isLoading(); }, 30s));
  const QImage picture = s.thumbnail()->image();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(180, 320)) << "the clip's rotation is applied";

  // A second sheet while accounts are loaded asks for none.
  open();
  sheet->show();
  // A request that should not happen cannot be waited for, so this gives a wrong one time to
  // arrive before the count is read again.
  QTest::qWait(200);
  EXPECT_EQ(accountLoads, 1);
}

TEST_F(PostToSocialViewTest, AnUnreadableMovieLeavesAnEmptyWell) {
  movie = dir.filePath(QStringLiteral("not-a-movie.mov"));
  QFile f(movie);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file exists and can be opened, so it is the decoding that fails.
  f.write("plain text");
  f.close();
  open().show();
  // Loading must end on failure as well, or the well would wait for ever.
  ASSERT_TRUE(pollUntil([&] { return !sheet->thumbnail()->isLoading(); }, 30s));
  EXPECT_TRUE(sheet->thumbnail()->image().isNull());
}

TEST_F(PostToSocialViewTest, AccountCellsTickWhenActiveAndSayWhyNotOtherwise) {
  open(QString());
  showAndLoad();
  EXPECT_TRUE(sheet->captionEditor()->toPlainText().isEmpty());
  EXPECT_FALSE(sheet->primaryButton()->isEnabled()) << "an empty title leaves nothing to post";
  ASSERT_EQ(sheet->accountCells().size(), 3u);
  EXPECT_TRUE(cell("a1")->isEnabled());
  EXPECT_EQ(cell("a1")->toolTip(), QStringLiteral("Post to Studio on YouTube"));
  EXPECT_FALSE(cell("a2")->isEnabled());
  EXPECT_EQ(cell("a2")->toolTip(), QStringLiteral("This account needs reconnecting in Drovik"));

  // A caption of white space alone counts as empty.
  sheet->captionEditor()->setPlainText(QStringLiteral(" \n "));
  EXPECT_FALSE(sheet->primaryButton()->isEnabled());
  sheet->captionEditor()->setPlainText(QStringLiteral("Hello"));
  EXPECT_TRUE(sheet->primaryButton()->isEnabled()) << "a draft needs no account";
  EXPECT_EQ(sheet->primaryButton()->text(), QStringLiteral("Save draft"));
  // Drafts aside, a post needs an active account ticked as well as a caption, so the same sheet is
  // locked again by this change alone.
  sheet->setWhen(DrovikWhen::now);
  EXPECT_FALSE(sheet->primaryButton()->isEnabled());
  EXPECT_EQ(sheet->primaryButton()->text(), QString::fromUtf8("Post now…"));
  // The click goes to the disabled cell itself, to show that the selection stays empty and not
  // just that the cell looks disabled.
  QTest::mouseClick(cell("a2"), Qt::LeftButton);
  EXPECT_TRUE(sheet->selected().isEmpty()) << "an inactive account ticked";
  QTest::mouseClick(cell("a1"), Qt::LeftButton);
  EXPECT_TRUE(cell("a1")->isTicked());
  EXPECT_TRUE(sheet->primaryButton()->isEnabled());
  sheet->setWhen(DrovikWhen::at);
  EXPECT_EQ(sheet->primaryButton()->text(), QString::fromUtf8("Schedule…"));
  // Asks whether the picker would show within the sheet, regardless of whether the sheet's own
  // window is on screen.
  EXPECT_TRUE(sheet->datePicker()->isVisibleTo(sheet.get()));
  // The minimum was set a moment before this line reads the clock, hence the five seconds of
  // slack.
  EXPECT_GE(sheet->datePicker()->minimumDateTime(), QDateTime::currentDateTime().addSecs(-5));
  // A second click takes the tick away, and with it the only account.
  QTest::mouseClick(cell("a1"), Qt::LeftButton);
  EXPECT_FALSE(sheet->primaryButton()->isEnabled());
}

TEST_F(PostToSocialViewTest, WithoutAKeyTheSheetOffersTheSocialPage) {
  ASSERT_TRUE(Keychain::save(QString(), key()));
  open().show();
  EXPECT_FALSE(sheet->form()->isVisibleTo(sheet.get()));
  EXPECT_FALSE(sheet->primaryButton()->isVisibleTo(sheet.get()));
  ASSERT_TRUE(sheet->openSettingsButton()->isVisibleTo(sheet.get()));
  QTest::mouseClick(sheet->openSettingsButton(), Qt::LeftButton);
  EXPECT_EQ(settingsOpened, 1);
  // The page travels through the stored defaults; the callback only opens the settings and is not
  // told which page.
  EXPECT_EQ(UserDefaults::standard().string(settingsPageKey), std::optional<QString>(QStringLiteral("social")));
  // Without a key the sheet must not even try to load accounts.
  EXPECT_TRUE(drovik.requests.empty());
}

TEST_F(PostToSocialViewTest, ScheduledAtATimeTheSheetSaysWhenAndStaysDone) {
  open();
  showAndLoad();
  // Commas and spaces both separate tags, empty pieces are dropped, and # is stripped from both
  // ends, so the last piece, ##d#, is sent as d.
  sheet->hashtagsField()->field()->setText(QStringLiteral("#a, b  c ##d#"));
  // setText() does not emit textEdited, which Qt keeps for the user's own typing, so the signal is
  // sent by hand to let the sheet take the text in.
  emit sheet->hashtagsField()->field()->textEdited(sheet->hashtagsField()->field()->text());
  QTest::mouseClick(cell("a1"), Qt::LeftButton);
  sheet->setWhen(DrovikWhen::at);
  // 90 minutes ahead, well past the picker's minimum.
  const QDateTime at = QDateTime::currentDateTime().addSecs(5400);
  sheet->setDate(at);
  sheet->primaryPressed();
  const auto [title, message] = confirm();
  EXPECT_EQ(title, confirmTitle(DrovikWhen::at, 1, at));
  EXPECT_EQ(message, QStringLiteral("To: Studio (YouTube)\n\nTake 3"));
  settle();
  ASSERT_EQ(sheet->phase().kind, Kind::done) << sheet->phase().message.toStdString();
  EXPECT_EQ(sheet->statusText()->text(), QStringLiteral("Scheduled for ") + abbreviatedDateTimeText(at) + u'.');
  EXPECT_FALSE(sheet->primaryButton()->isVisibleTo(sheet.get()));
  // Success locks the form for good, so the same post cannot be sent twice; a failure unlocks it
  // again.
  EXPECT_FALSE(sheet->captionEditor()->isEnabled());
  EXPECT_FALSE(cell("a1")->isEnabled());
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["hashtags"], Json::array({"a", "b", "c", "d"}));
  ASSERT_EQ(schedules.size(), 1u);
  EXPECT_EQ(schedules[0]["account_ids"], Json::array({"a1"}));
}

TEST_F(PostToSocialViewTest, ATickLeftInAnotherWorkspaceIsNeitherNamedNorSent) {
  open();
  showAndLoad();
  QTest::mouseClick(cell("a1"), Qt::LeftButton);
  service->selectWorkspace(QStringLiteral("w2"));
  // The first workspace lists three accounts, so a list of one shows that the new workspace's
  // answer has arrived and not that the old list is still there.
  ASSERT_TRUE(pollUntil([&] { return service->accounts().size() == 1 && !service->isLoading(); }, 30s));
  sheet->setWhen(DrovikWhen::now);
  EXPECT_FALSE(sheet->primaryButton()->isEnabled()) << "a tick no longer listed counts";
  // The first tick was never taken back, so the message and the request below show whether a1 is
  // left out.
  QTest::mouseClick(cell("b1"), Qt::LeftButton);
  sheet->primaryPressed();
  const auto [title, message] = confirm();
  EXPECT_EQ(title, QStringLiteral("Post to 1 account now?"));
  EXPECT_EQ(message, QStringLiteral("To: @home (TikTok)\n\nTake 3"));
  settle();
  EXPECT_EQ(sheet->statusText()->text(), QStringLiteral("Sent to 1 account."));
  ASSERT_EQ(schedules.size(), 1u);
  EXPECT_EQ(schedules[0]["account_ids"], Json::array({"b1"}));
}

TEST_F(PostToSocialViewTest, AFailureShowsInPlaceAndAfterClosingThroughTheWindow) {
  mediaReply = json(R"({"message":"Storage is full."})", 507);
  open();
  showAndLoad();
  // With nothing chosen the sheet saves a draft, which asks for no confirmation, so the upload
  // starts from this call.
  sheet->primaryPressed();
  settle();
  EXPECT_EQ(sheet->phase().kind, Kind::failed);
  EXPECT_EQ(sheet->statusText()->text(), QStringLiteral("Storage is full."));
  EXPECT_TRUE(sheet->primaryButton()->isEnabled()) << "a failure unlocks the form";
  EXPECT_TRUE(shownErrors.isEmpty()) << "the open sheet shows its own failure";

  // Closed mid-upload: the upload ends, and its failure reaches the window.
  mediaReply.delay = 500ms;
  sheet->primaryPressed();
  ASSERT_TRUE(sheet->phase().isBusy());
  // Only the sheet goes. The service and the error callback belong to the fixture and outlive it,
  // so the upload can still report.
  sheet.reset();
  ASSERT_TRUE(pollUntil([&] { return !shownErrors.isEmpty(); }, 30s));
  // Away from the sheet the server's message alone would not say what failed, so the file's name
  // is put before it.
  EXPECT_EQ(shownErrors, QStringList{QStringLiteral("Couldn't post program.mov: Storage is full.")});
  // One upload for each press: closing the sheet neither repeats the upload nor starts another.
  EXPECT_EQ(uploads, 2);
}

}  // namespace
}  // namespace qv::test
