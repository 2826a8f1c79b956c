// Settings → Social over the real Drovik service against the fake Drovik: the
// rows shown for each state, the key field's rules, the accounts and their
// status, and what the page asks for when it comes on screen.

#include "app/controls/Palette.h"
#include "app/controls/StatusDot.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/drovik/DrovikSite.h"
#include "app/drovik/DrovikWorkspacePicker.h"
#include "app/settings/SettingsGroup.h"
#include "app/settings/SocialSettings.h"
#include "drovik/DrovikFixture.h"
#include "platform/InfoDictionary.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

const QString kRefused =
    QStringLiteral("Drovik didn't accept the API key. Create a new one in Drovik under Account → API Keys.");

// Runs the page against a fake server whose answers a test steers through the members below:
// accountsReply and delay are read at each request, so a change made between two loads affects the
// second. A key the fake accepts is already stored when a test starts, which is why the tests that
// never type one still come up connected; the others call noKey() before they build a service.
class SocialSettingsTest : public DrovikTest {
 protected:
  void SetUp() override {
    DrovikTest::SetUp();
    routes["/v1/workspaces"] = [](const RecordedRequest&) { return json(R"({"workspaces":[]})"); };
    // Counts before it checks the key, so accountLoads rises for refused requests too. A refusal
    // comes back without the delay; only an accepted key gets the delayed copy of accountsReply.
    routes["/v1/accounts"] = [this](const RecordedRequest& r) {
      ++accountLoads;
      if (r.header("authorization") != "Bearer " + goodKey) return json(R"({"message":"invalid key"})", 401);
      FakeReply reply = accountsReply;
      reply.delay = delay;
      return reply;
    };
  }
  // Keeps each service until the fixture ends. In a loop, makePage() replaces the page of the
  // round before, and that page still refers to its own service while it is destroyed.
  DrovikService& makeService() { return *services.emplace_back(std::make_unique<DrovikService>()); }
  SocialSettings& makePage(DrovikService& service) {
    page = std::make_unique<SocialSettings>(service);
    page->resize(640, 640);
    page->show();
    return *page;
  }
  // A missing name records a failure but doesn't stop the test, and the caller gets null. If
  // several widgets share the name, as account rows do, this returns just one of them; look inside
  // a row for its own labels.
  template <typename T = QWidget> T* find(const char* name) {
    T* w = page->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Asks whether the widget would be visible if the page were, so the result depends on the hide
  // flags between the two and not on the window itself.
  bool shown(const char* name) { return find(name)->isVisibleTo(page.get()); }
  // Gives an empty string while the line is hidden, so comparing with QString() also covers an
  // error text that was left behind in a hidden label.
  QString errorLine() { return shown("errorLine") ? page->errorLine()->text() : QString(); }
  void noKey() { ASSERT_TRUE(Keychain::save(QString(), key())); }
  // Returns at once if no load is running, so it can't show that one ever started. Where that
  // matters, wait first for a sign of it, such as accountLoads or the emptied key field.
  void settle(DrovikService& service) { ASSERT_TRUE(pollUntil([&] { return !service.isLoading(); })); }

  QString goodKey = QStringLiteral("dk_test");
  FakeReply accountsReply{200, R"([{"id":"a1","platform":"youtube","display_name":"Studio","status":"active"}])"};
  std::chrono::milliseconds delay{0};
  int accountLoads = 0;
  // Before the page: a page never outlives its service.
  std::vector<std::unique_ptr<DrovikService>> services;
  std::unique_ptr<SocialSettings> page;
};

TEST_F(SocialSettingsTest, WithoutAKeyTheKeyRowAndTheSiteLinkShow) {
  QFile info(dir.filePath(QStringLiteral("Info.json")));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  // The prefix differs from the "dk_" of the test's own key, so the placeholder expected below,
  // with "dvk_…" in it, can only come from this file.
  info.write(R"({"QVDrovikKeyPrefix": "dvk_", "QVDrovikWebSite": "https://drovik.example/"})");
  info.close();
  setInfoDictionaryPath(info.fileName());
  noKey();
  DrovikService service;
  makePage(service);
  EXPECT_TRUE(shown("keyRow"));
  EXPECT_TRUE(shown("siteLink"));
  EXPECT_FALSE(shown("connectedRow"));
  EXPECT_FALSE(shown("workspacePicker"));
  EXPECT_FALSE(shown("accountsGroup"));
  EXPECT_EQ(errorLine(), QString());
  EXPECT_EQ(page->keyField()->placeholderText(), QString::fromUtf8("Drovik API key (dvk_…)"));
  EXPECT_EQ(page->keyField()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(drovikWebsite().toString(), "https://drovik.example/");
  EXPECT_EQ(find("siteLink")->toolTip(), "Opens https://drovik.example/ in your browser");
  EXPECT_TRUE(drovik.requests.empty()) << "a page without a key asks nothing";

  // Only spaces and tabs keep Connect disabled; a line break enables it.
  struct Case { QString text; bool enabled; };
  for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{" \t ", false}, Case{"\n", true},
                        Case{" dk_x ", true}}) {
    page->keyField()->setText(c.text);
    EXPECT_EQ(page->connectButton()->isEnabled(), c.enabled) << c.text.toStdString();
  }

  // A site that isn't a web address never reaches the browser.
  info.open(QIODevice::WriteOnly | QIODevice::Truncate);
  info.write(R"({"QVDrovikWebSite": "file:///etc/passwd"})");
  info.close();
  // The file keeps its name and only its contents change, so the path is cleared before it is set
  // again instead of counting on an unchanged path being read anew.
  setInfoDictionaryPath(QString());
  setInfoDictionaryPath(info.fileName());
  EXPECT_EQ(drovikWebsite().scheme(), "https");
  // The path outlives this test while the file belongs to its folder, so it is reset for the tests
  // that follow.
  setInfoDictionaryPath(QString());
}

TEST_F(SocialSettingsTest, AKeyWithBlanksConnectsTrimmedAndTheFieldEmpties) {
  noKey();
  // Holds the accepted reply back long enough for the checks right after the click to see the
  // "Connecting…" state.
  delay = 300ms;
  DrovikService service;
  makePage(service);
  // The fake compares the whole header with "Bearer dk_test", so a key sent with its blanks would
  // get a 401 and the field would never empty.
  page->keyField()->setText(QStringLiteral("  dk_test \t"));
  page->connectButton()->click();
  EXPECT_EQ(page->connectButton()->text(), QString::fromUtf8("Connecting…"));
  EXPECT_FALSE(page->connectButton()->isEnabled());
  // The field empties when the key is accepted, but loading may still be going on then, hence the
  // settle() after it.
  ASSERT_TRUE(pollUntil([&] { return page->keyField()->text().isEmpty(); }));
  settle(service);
  EXPECT_EQ(Keychain::read(key()), "dk_test");
  EXPECT_TRUE(shown("connectedRow"));
  EXPECT_TRUE(shown("workspacePicker"));
  EXPECT_FALSE(shown("keyRow"));
  EXPECT_FALSE(shown("siteLink"));
  EXPECT_EQ(page->statusText()->text(), QString::fromUtf8("Connected · 1 account"));
  EXPECT_EQ(page->statusDot()->tone(), Palette::accent);
  ASSERT_TRUE(shown("accountsGroup"));
  EXPECT_EQ(find<QLabel>("accountTitle")->text(), "Studio");
  EXPECT_EQ(find<QLabel>("accountPlatform")->text(), "YouTube");
  EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("accountStatus")), nullptr) << "\"active\" shows nothing";
  EXPECT_EQ(page->connectButton()->text(), "Connect");
}

TEST_F(SocialSettingsTest, ARefusedKeyStaysTypedWithTheSentenceAndAnEmptyKeyring) {
  noKey();
  DrovikService service;
  makePage(service);
  page->keyField()->setText(QStringLiteral("dk_wrong"));
  emit page->keyField()->returnPressed();
  // "Connect" is also the button's text before anything is sent, so the text alone could pass too
  // early. The count proves that the request reached the fake.
  ASSERT_TRUE(pollUntil([&] { return page->connectButton()->text() == "Connect" && accountLoads > 0; }));
  settle(service);
  EXPECT_EQ(page->keyField()->text(), "dk_wrong");
  EXPECT_TRUE(shown("keyRow"));
  EXPECT_FALSE(shown("connectedRow"));
  // The fake's own message, "invalid key", is not what the user reads: a 401 gets the fixed
  // sentence. Compare the 500 in the failing load test, whose "error" text is shown as it came.
  EXPECT_EQ(errorLine(), kRefused);
  EXPECT_EQ(page->errorLine()->tone(), Palette::red);
  EXPECT_EQ(Keychain::read(key()), QString());
  EXPECT_TRUE(page->connectButton()->isEnabled());
  // focusWidget() names the child that holds the page's focus even when the window isn't active,
  // so this doesn't depend on the desktop the tests run on.
  EXPECT_EQ(page->focusWidget(), page->keyField()) << "the field is ready to be corrected";
}

TEST_F(SocialSettingsTest, TheCountTheAccountsAndTheirStatus) {
  struct Case {
    const char* accounts;
    QString status;
    bool group;
  };
  // The two bodies also cover both shapes of the reply, a bare array and an object with the array
  // under "data". The page of the second round stays up for the checks after the loop.
  for (const Case& c :
       {Case{"[]", QString::fromUtf8("Connected · 0 accounts"), false},
        Case{R"({"data":[{"id":"a1","platform":"tiktok","username":"me"},{"id":"a2","platform":"mastodon","status":"Active"}]})",
             QString::fromUtf8("Connected · 2 accounts"), true}}) {
    accountsReply.body = c.accounts;
    DrovikService& service = makeService();
    makePage(service);
    settle(service);
    EXPECT_EQ(page->statusText()->text(), c.status) << c.accounts;
    EXPECT_EQ(shown("accountsGroup"), c.group) << c.accounts;
  }
  QWidget* first = find("account:a1");
  QWidget* second = find("account:a2");
  ASSERT_TRUE(first && second);
  // Neither account has a display name. The first falls back to its username, "me" shown as "@me";
  // the second has no username either and takes the platform's name.
  EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("accountTitle"))->text(), "@me");
  EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("accountPlatform"))->text(), "TikTok");
  EXPECT_EQ(first->findChild<QWidget*>(QStringLiteral("accountStatus")), nullptr);
  EXPECT_EQ(second->findChild<QLabel*>(QStringLiteral("accountTitle"))->text(), "Mastodon");
  auto* status = second->findChild<ToneLabel*>(QStringLiteral("accountStatus"));
  ASSERT_NE(status, nullptr) << "\"Active\" is not \"active\"";
  EXPECT_EQ(status->text(), "Active");
  EXPECT_EQ(status->tone(), Palette::red);
  EXPECT_EQ(status->toolTip(), "Reconnect this account in Drovik to post to it");
  EXPECT_FALSE(first->findChild<QLabel*>(QStringLiteral("accountIcon"))->pixmap().isNull());
}

// The last name is a platform the app doesn't know, so the fallback symbol has to be drawable as
// well.
TEST(SocialAccountIcons, EveryPlatformHasASymbolToDraw) {
  for (const char* platform : {"youtube", "instagram", "tiktok", "linkedin", "x", "facebook", "email", "telegram",
                               "whatsapp", "wordpress", "somethingnew"}) {
    DrovikAccount account;
    account.platform = QString::fromLatin1(platform);
    EXPECT_FALSE(symbolPixmap(account.symbolName(), 14, Qt::black).isNull()) << platform;
  }
}

TEST_F(SocialSettingsTest, AFailingLoadTurnsTheDotRedAndRefreshStaysUsable) {
  DrovikService service;
  makePage(service);
  settle(service);
  // One account must be there before the failure, or the later check that the accounts stay would
  // prove nothing.
  ASSERT_EQ(service.accounts().size(), 1u);

  accountsReply = FakeReply{500, R"({"error":"Drovik is down"})"};
  delay = 300ms;
  find<QPushButton>("refreshButton")->click();
  // Checked without waiting: the click itself has to start the load and show the spinner, while
  // the delayed reply keeps it running.
  EXPECT_TRUE(shown("spinner"));
  EXPECT_TRUE(find<QPushButton>("refreshButton")->isEnabled());
  settle(service);
  EXPECT_FALSE(shown("spinner"));
  EXPECT_EQ(page->statusText()->text(), "Can't reach Drovik");
  EXPECT_EQ(page->statusDot()->tone(), Palette::red);
  EXPECT_EQ(errorLine(), "Drovik is down");
  EXPECT_TRUE(shown("accountsGroup")) << "the last loaded accounts stay";

  // Disconnect: straight back to the key row, no error.
  find<QPushButton>("disconnectButton")->click();
  // No polling here, so disconnecting has to update the rows before the click returns.
  EXPECT_TRUE(shown("keyRow"));
  EXPECT_FALSE(shown("connectedRow"));
  EXPECT_FALSE(shown("accountsGroup"));
  EXPECT_EQ(errorLine(), QString());
  EXPECT_EQ(Keychain::read(key()), QString());
}

TEST_F(SocialSettingsTest, ShowingThePageLoadsOnlyWhenItHasAKeyAndNoAccounts) {
  // A listed workspace: with none the picker asks for the list each time it shows.
  routes["/v1/workspaces"] = [](const RecordedRequest&) { return json(R"({"workspaces":[{"id":"w1","name":"Team"}]})"); };
  DrovikService service;
  makePage(service);
  settle(service);
  EXPECT_GE(accountLoads, 1);
  bool listedWorkspaces = false;
  for (const RecordedRequest& r : drovik.requests) listedWorkspaces = listedWorkspaces || r.path() == "/v1/workspaces";
  EXPECT_TRUE(listedWorkspaces);

  // Shown again with the accounts loaded: nothing is asked. The page's first
  // loads (accounts and workspaces go apart) have all arrived before counting.
  auto before = drovik.requests.size();
  while (pollUntil([&] { return drovik.requests.size() > before; }, 300ms)) before = drovik.requests.size();
  page->hide();
  page->show();
  // Absence can only be shown by waiting: pollUntil() has to run out its 300 ms with no new
  // request, and false is the pass.
  EXPECT_FALSE(pollUntil([&] { return drovik.requests.size() > before; }, 300ms));

  // A new page over the same service (the window makes one per visit) asks nothing either.
  makePage(service);
  // Still measured against the same count, so a late request caused by the hide and show above
  // would fail here too.
  EXPECT_FALSE(pollUntil([&] { return drovik.requests.size() > before; }, 300ms));
}

}  // namespace
}  // namespace qv::test
