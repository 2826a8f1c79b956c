// Settings → AI over the real Pelmora service: the block shown for each state,
// the token field's rules and the links, against the fake Pelmora.

#include "app/controls/Palette.h"
#include "app/controls/StatusDot.h"
#include "app/settings/AISettingsPage.h"
#include "pelmora/PelmoraServiceFixture.h"
#include "platform/InfoDictionary.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::test {
namespace {

// Drives the AI settings page through its child widgets, found by object name, and compares what
// it shows with the service's state and the requests the fake server receives. A test prepares the
// keychain, the fake's answers or the info dictionary first, then calls makePage, which reuses the
// service if the test has already made one. It then clicks buttons or calls the service directly,
// waits with await or pollUntil where a reply is due, and reads the block, status and error line
// again.
class AISettingsPageTest : public PelmoraServiceTest {
 protected:
  AISettingsPage& makePage() {
    // Reusing an existing service matters: the page must watch the same object that the test later
    // calls, as with loadModels, or its status would not follow those calls.
    page = std::make_unique<AISettingsPage>(service ? *service : make());
    page->resize(640, 480);
    page->show();
    return *page;
  }
  template <typename T = QWidget> T* find(const char* name) {
    T* w = page->findChild<T*>(QString::fromLatin1(name));
    // An EXPECT rather than an ASSERT, because ASSERT can't be used in a function that returns a
    // value. The name is printed to tell which lookup failed.
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // isVisibleTo asks whether the widget would be visible if the page were, so the answer doesn't
  // depend on the page's own window being on screen.
  bool shown(const char* name) { return find(name)->isVisibleTo(page.get()); }
  // Which of the three blocks is up: "connected", "waiting" or "signIn".
  std::string block() {
    // Names are appended instead of returned at the first hit, so two blocks up together give
    // "connectedsignIn" and fail the comparison, and no block gives an empty string.
    std::string out;
    if (shown("connectedRow")) out += "connected";
    if (shown("waitingRow")) out += "waiting";
    if (shown("signInButton")) out += "signIn";
    return out;
  }
  QString status() { return find<QLabel>("statusText")->text(); }
  // Text left in a hidden label doesn't count: the result is empty unless the user could see the
  // line.
  QString errorLine() { return shown("errorLine") ? find<QLabel>("errorLine")->text() : QString(); }
  void storeToken() { ASSERT_TRUE(Keychain::save(QStringLiteral("tok-1"), QString::fromLatin1(PelmoraClient::tokenAccount))); }

  std::unique_ptr<AISettingsPage> page;
};

TEST_F(AISettingsPageTest, EachStateShowsItsOneBlock) {
  makePage();
  EXPECT_EQ(block(), "signIn");
  EXPECT_FALSE(shown("tokenField"));
  EXPECT_TRUE(pelmora.requests.empty());  // showing the page asks nothing

  find<QPushButton>("signInButton")->click();
  EXPECT_EQ(block(), "waiting");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].path(), "/apps/authorize");

  find<QPushButton>("cancelButton")->click();
  EXPECT_EQ(block(), "signIn");
  EXPECT_FALSE(service->isSigningIn());
}

TEST_F(AISettingsPageTest, TheConnectedRowReadsTheAccountAndTurnsRedWhileCallsFail) {
  storeToken();
  // The token is stored before the service is made, so the page opens in the connected state
  // without any sign-in.
  make();
  makePage();
  EXPECT_EQ(block(), "connected");
  EXPECT_EQ(status(), "Connected");
  EXPECT_EQ(find<StatusDot>("statusDot")->tone(), Palette::accent);

  // The answer function captures this by reference, so flipping it changes the next reply without
  // replacing the function.
  bool failing = true;
  pelmora.answer = [&](const ToolCall&) {
    // Both replies have HTTP status 200. The failure sits in the tool's result, and its "error"
    // text is what the error line must repeat.
    return failing ? FakeReply{200, toolText("{\"error\":\"Model catalogue is down\"}", true)}
                   : FakeReply{200, modelList({"m-1"})};
  };
  await([&](auto done) { service->loadModels(PelmoraModality::video, false, done); });
  EXPECT_EQ(status(), "Can't reach Pelmora");
  EXPECT_EQ(find<StatusDot>("statusDot")->tone(), Palette::red);
  EXPECT_EQ(errorLine(), "Model catalogue is down");
  failing = false;
  // One successful call is enough to clear the red dot, the status text and the error line
  // together.
  await([&](auto done) { service->loadModels(PelmoraModality::video, true, done); });
  EXPECT_EQ(status(), "Connected");
  EXPECT_EQ(find<StatusDot>("statusDot")->tone(), Palette::accent);
  EXPECT_EQ(errorLine(), QString());

  // A browser sign-in that carried an e-mail names the account.
  pelmora.otherTokens << pelmora.issuedToken;
  service->signIn();
  EXPECT_EQ(block(), "connected");  // a stored token still counts while the browser is open
  // browse stands in for the user's browser: it takes the address opened last and yields the
  // callback that completes the sign-in.
  await([&](auto done) { service->handleCallback(browse(opened.back()), done); });
  EXPECT_EQ(status(), "Connected as me@pelmora.test");

  find<QPushButton>("disconnectButton")->click();
  EXPECT_EQ(block(), "signIn");
  // Disconnecting has to remove the token from storage too, not just switch the block.
  EXPECT_EQ(storedToken(), QString());
}

TEST_F(AISettingsPageTest, ConnectIsEnabledForAnythingButSpacesAndTabs) {
  makePage();
  find<QPushButton>("tokenToggle")->click();
  ASSERT_TRUE(shown("tokenField"));
  struct Case { QString text; bool enabled; };
  for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{" \t \t", false}, Case{"\n", true},
                        Case{" \n ", true}, Case{"pmr_x", true}}) {
    find<QLineEdit>("tokenField")->setText(c.text);
    EXPECT_EQ(find<QPushButton>("connectButton")->isEnabled(), c.enabled) << c.text.toStdString();
  }
  // Line breaks alone enable it, and pressing it changes nothing: the service trims them too.
  find<QLineEdit>("tokenField")->setText(QStringLiteral("\n"));
  find<QPushButton>("connectButton")->click();
  EXPECT_FALSE(service->isChecking());
  // That nothing was sent can only be shown by waiting, so 300 ms without a request counts as
  // proof.
  EXPECT_FALSE(pollUntil([&] { return !pelmora.requests.empty(); }, std::chrono::milliseconds(300)));
}

TEST_F(AISettingsPageTest, APastedTokenEmptiesTheFieldOnlyOnceConnected) {
  pelmora.rejectOthers = true;
  pelmora.answer = [](const ToolCall&) {
    // The 300 ms delay keeps the check running long enough to read "Connecting…" and the disabled
    // button right after the click.
    return FakeReply{200, modelList({"m-1"}), {}, FakeReply::Ending::Whole, std::chrono::milliseconds(300)};
  };
  makePage();
  find<QPushButton>("tokenToggle")->click();
  // Both pointers are used across the failed and the successful attempt, so the page must keep
  // these widgets alive while its state changes.
  QLineEdit* field = find<QLineEdit>("tokenField");
  QPushButton* connect = find<QPushButton>("connectButton");

  field->setText(QStringLiteral("wrong-token"));
  connect->click();
  EXPECT_EQ(connect->text(), QString::fromUtf8("Connecting…"));
  EXPECT_FALSE(connect->isEnabled());
  ASSERT_TRUE(pollUntil([&] { return !service->isChecking(); }));
  EXPECT_EQ(field->text(), "wrong-token");
  EXPECT_EQ(block(), "signIn");
  EXPECT_EQ(errorLine(), QString::fromUtf8("Pelmora didn't accept the token. Create a new one in Pelmora → Settings → MCP."));
  EXPECT_EQ(connect->text(), "Connect");

  // "Hide" keeps what was typed.
  find<QPushButton>("tokenToggle")->click();
  EXPECT_FALSE(shown("tokenField"));
  EXPECT_EQ(find<QPushButton>("tokenToggle")->text(), "Use a token instead");
  find<QPushButton>("tokenToggle")->click();
  EXPECT_EQ(find<QPushButton>("tokenToggle")->text(), "Hide");
  EXPECT_EQ(field->text(), "wrong-token");

  // The spaces and the tab must be trimmed before use, since the stored token is compared with
  // exactly "tok-1" below.
  field->setText(QStringLiteral("  tok-1 \t"));
  connect->click();
  // The field emptying is the signal that the connection succeeded. The block, the stored token
  // and the cleared error are read only after it.
  ASSERT_TRUE(pollUntil([&] { return field->text().isEmpty(); }));
  EXPECT_EQ(block(), "connected");
  EXPECT_EQ(storedToken(), "tok-1");
  EXPECT_EQ(errorLine(), QString());
}

TEST_F(AISettingsPageTest, TheTokenLinkKeepsTheServicePathAndThePlaceholderNamesThePrefix) {
  QFile info(dir.filePath(QStringLiteral("Info.json")));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  info.write(R"({"QVPelmoraBaseURL": "https://pelmora.example/", "QVPelmoraTokenPrefix": "pmt_"})");
  // Closing flushes the JSON to disk before its path is handed over for reading.
  info.close();
  setInfoDictionaryPath(info.fileName());
  struct Case { std::optional<QString> override; QString link; };
  const QString base = pelmora.base();
  // A path in the base address survives, with or without its trailing slash: "/studio/" and
  // "/studio" both lead to "/studio/settings?tab=mcp".
  for (const Case& c : {Case{base + "/studio/", base + "/studio/settings?tab=mcp"},
                        Case{base + "/studio", base + "/studio/settings?tab=mcp"},
                        Case{base, base + "/settings?tab=mcp"},
                        // Plain http to another host would carry the token in the clear: the default is used.
                        Case{QStringLiteral("http://pelmora.example/"), "https://pelmora.example/settings?tab=mcp"},
                        Case{std::nullopt, "https://pelmora.example/settings?tab=mcp"}}) {
    // The last case removes the override, so the page made after the loop runs on the default
    // address, which is what its link is expected to open.
    if (c.override)
      UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), *c.override);
    else
      UserDefaults::standard().remove(QString::fromLatin1(PelmoraClient::baseURLKey));
    EXPECT_EQ(AISettingsPage::tokenSettingsURL().toString(), c.link) << c.override.value_or("none").toStdString();
  }
  makePage();
  EXPECT_EQ(find<QLineEdit>("tokenField")->placeholderText(), QString::fromUtf8("Pelmora token (pmt_…)"));
  find<QPushButton>("tokenToggle")->click();
  find<QPushButton>("tokenLink")->click();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), "https://pelmora.example/settings?tab=mcp");
  // The dictionary path outlives the page, so it is put back before the test ends.
  setInfoDictionaryPath(QString());
}

}  // namespace
}  // namespace qv::test
