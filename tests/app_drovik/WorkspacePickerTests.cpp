// The workspace picker over the real Drovik service against the fake Drovik:
// its entries, when the compact form shows, which choices write and reload,
// and the notice under the full form.

#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "app/drovik/DrovikWorkspacePicker.h"
#include "drovik/DrovikFixture.h"

#include <QComboBox>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using Entry = DrovikWorkspacePicker::Entry;

std::optional<QString> storedWorkspace() {
  return UserDefaults::standard().string(QString::fromLatin1(DrovikClient::workspaceKey));
}
QStringList titles(const QComboBox& menu) {
  QStringList out;
  for (int i = 0; i < menu.count(); ++i) out << menu.itemText(i);
  return out;
}

class WorkspacePickerTest : public DrovikTest {
 protected:
  void SetUp() override {
    DrovikTest::SetUp();
    routes["/v1/accounts"] = [this](const RecordedRequest& r) {
      ++accountLoads;
      return json(r.header("x-acting-workspace-id").isEmpty() ? R"([])"
                                                              : R"([{"id":"a1","platform":"youtube"}])");
    };
  }
  void workspaceList(const char* body) {
    const QByteArray text(body);
    routes["/v1/workspaces"] = [this, text](const RecordedRequest&) {
      ++workspaceLoads;
      return FakeReply{200, text};
    };
  }
  // A picker on screen over `service`; it settles once no load runs.
  std::unique_ptr<DrovikWorkspacePicker> show(DrovikService& service, bool compact) {
    auto picker = std::make_unique<DrovikWorkspacePicker>(service, compact);
    picker->show();
    EXPECT_TRUE(pollUntil([&] { return !service.isLoading(); }));
    return picker;
  }
  int accountLoads = 0, workspaceLoads = 0;
};

TEST(WorkspacePickerEntries, DefaultUnlessExactlyOneAndCompactOnlyWithAChoice) {
  const DrovikWorkspace team{"w1", "Team", std::nullopt}, home{"w2", "Home", QStringLiteral("owner")};
  const Entry fallback{QStringLiteral("Drovik default"), std::nullopt};
  struct Case {
    std::vector<DrovikWorkspace> list;
    std::vector<Entry> entries;
  };
  for (const Case& c : {Case{{}, {fallback}}, Case{{team}, {{"Team", "w1"}}},
                        Case{{team, home}, {fallback, {"Team", "w1"}, {"Home", "w2"}}}})
    EXPECT_EQ(DrovikWorkspacePicker::entries(c.list), c.entries) << c.list.size();

  struct Shows {
    std::vector<DrovikWorkspace> list;
    std::optional<QString> chosen;
    bool shows;
  };
  for (const Shows& c : {Shows{{}, std::nullopt, false}, Shows{{team}, std::nullopt, false},
                         Shows{{team}, QStringLiteral("w1"), true}, Shows{{}, QStringLiteral("w9"), true},
                         Shows{{team, home}, std::nullopt, true}})
    EXPECT_EQ(DrovikWorkspacePicker::compactShows(c.list, c.chosen), c.shows)
        << c.list.size() << " " << c.chosen.value_or("none").toStdString();
}

TEST_F(WorkspacePickerTest, OneWorkspaceIsChosenAndTheCompactFormShowsIt) {
  workspaceList(R"({"workspaces":[{"id":"w1","name":"Team"}]})");
  DrovikService service;
  // Nothing chosen and nothing loaded: the compact form shows nothing and asks nothing.
  auto compact = show(service, true);
  EXPECT_TRUE(compact->menu()->isHidden());
  EXPECT_EQ(workspaceLoads, 0);

  // The full form on screen loads the list; the one workspace becomes the choice.
  auto full = show(service, false);
  EXPECT_EQ(workspaceLoads, 1);
  EXPECT_EQ(service.workspaceID(), QStringLiteral("w1"));
  EXPECT_EQ(storedWorkspace(), QStringLiteral("w1"));
  EXPECT_EQ(titles(*full->menu()), QStringList{"Team"});
  EXPECT_EQ(full->menu()->currentText(), "Team");
  EXPECT_TRUE(full->notice()->isHidden());
  EXPECT_FALSE(compact->menu()->isHidden());
  EXPECT_EQ(compact->menu()->currentText(), "Team");
  EXPECT_LE(compact->menu()->maximumWidth(), 240);
  EXPECT_EQ(compact->menu()->toolTip(), "The Drovik workspace Quorvane posts and builds videos in");
}

TEST_F(WorkspacePickerTest, NoWorkspacesLeaveOnlyTheDefaultInTheFullForm) {
  workspaceList(R"({"workspaces":[]})");
  DrovikService service;
  auto compact = show(service, true);
  auto full = show(service, false);
  EXPECT_EQ(workspaceLoads, 1);
  EXPECT_TRUE(compact->menu()->isHidden());
  EXPECT_FALSE(full->menu()->isHidden());
  EXPECT_EQ(titles(*full->menu()), QStringList{"Drovik default"});
  EXPECT_EQ(full->menu()->currentText(), "Drovik default");
  EXPECT_EQ(storedWorkspace(), std::nullopt);

  // Without a key, a picker on screen asks for nothing.
  service.disconnectKey();
  auto again = show(service, false);
  EXPECT_FALSE(pollUntil([&] { return workspaceLoads > 1; }, 300ms));
}

TEST_F(WorkspacePickerTest, ChoosingWritesAndReloadsOnlyForAnotherEntry) {
  workspaceList(R"({"workspaces":[{"id":"w1","name":"Team"},{"id":"w2","name":"Home"}]})");
  choose(QStringLiteral("w1"));
  DrovikService service;
  auto full = show(service, false);
  ASSERT_EQ(titles(*full->menu()), (QStringList{"Drovik default", "Team", "Home"}));
  EXPECT_EQ(full->menu()->currentText(), "Team");
  const int loadsBefore = accountLoads;
  const auto requestsBefore = drovik.requests.size();

  // The entry already chosen: nothing is written (the key taken away behind the
  // service's back stays away), nothing asked.
  choose(std::nullopt);
  emit full->menu()->activated(1);
  EXPECT_FALSE(pollUntil([&] { return drovik.requests.size() > requestsBefore; }, 300ms));
  EXPECT_EQ(accountLoads, loadsBefore);
  EXPECT_EQ(storedWorkspace(), std::nullopt);
  EXPECT_EQ(service.accounts().size(), 1u) << "the accounts stay";

  // Another one: stored, the accounts empty at once and reload for it, no workspace list.
  emit full->menu()->activated(2);
  EXPECT_EQ(storedWorkspace(), QStringLiteral("w2"));
  EXPECT_TRUE(service.accounts().empty());
  ASSERT_TRUE(pollUntil([&] { return accountLoads == loadsBefore + 1 && !service.isLoading(); }));
  EXPECT_EQ(drovik.requests.back().header("x-acting-workspace-id"), "w2");
  EXPECT_EQ(workspaceLoads, 1);
  EXPECT_EQ(full->menu()->currentText(), "Home");

  // "Drovik default" removes the key; the reload carries no workspace.
  emit full->menu()->activated(0);
  EXPECT_EQ(storedWorkspace(), std::nullopt);
  EXPECT_EQ(service.workspaceID(), std::nullopt);
  ASSERT_TRUE(pollUntil([&] { return accountLoads == loadsBefore + 2 && !service.isLoading(); }));
  EXPECT_FALSE(drovik.requests.back().hasHeader("x-acting-workspace-id"));
  EXPECT_EQ(full->menu()->currentText(), "Drovik default");
}

TEST_F(WorkspacePickerTest, AVanishedChoiceIsDroppedWithTheNoticeInRed) {
  const QString notice = QStringLiteral("The Drovik workspace you chose is no longer available. Using Drovik's default.");
  workspaceList(R"({"workspaces":[{"id":"w1","name":"Team"},{"id":"w2","name":"Home"},{"id":"w3","name":"Club"}]})");
  choose(QStringLiteral("gone"));
  DrovikService service;
  // Chosen before the list is known: the compact form shows the stored id.
  auto compact = show(service, true);
  EXPECT_FALSE(compact->menu()->isHidden());
  ASSERT_TRUE(pollUntil([&] { return !service.workspaces().empty() && !service.isLoading(); }))
      << "the compact form's menu came on screen and asked for the list";
  auto full = show(service, false);
  EXPECT_EQ(service.workspaceID(), std::nullopt);
  EXPECT_EQ(storedWorkspace(), std::nullopt);
  EXPECT_FALSE(full->notice()->isHidden());
  EXPECT_EQ(full->notice()->text(), notice);
  EXPECT_EQ(full->notice()->tone(), Palette::red);
  EXPECT_EQ(full->menu()->currentText(), "Drovik default");

  // Choosing clears the notice.
  emit full->menu()->activated(3);
  EXPECT_TRUE(full->notice()->isHidden());
  EXPECT_EQ(compact->menu()->currentText(), "Club") << "every picker shows the one choice";
}

}  // namespace
}  // namespace qv::test
