// The posting sheet's rules without a window: typed hashtags to tags, when the
// form may be sent, which ticked accounts count, and the texts of the
// confirmation, the progress line and the outcome.

#include "drovik/SocialPostForm.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A status left as nullopt stands for an account that reports none, which the tests below treat
// differently from any text; the name is likewise left unset unless given.
DrovikAccount account(const char* id, const char* platform, std::optional<QString> status,
                      std::optional<QString> name = std::nullopt) {
  DrovikAccount a;
  a.id = QString::fromLatin1(id);
  a.platform = QString::fromLatin1(platform);
  a.displayName = std::move(name);
  a.status = std::move(status);
  return a;
}

// The expected result is split, strip, drop: "#a, b  c ##d#" comes apart at commas, spaces and
// line feeds, each piece loses the # signs at its two ends, and pieces with nothing left vanish,
// giving a, b, c, d. An inner # stays, as in "mid#dle", and duplicates and order are kept. Tabs
// and carriage returns are not separators, so "\r\n" leaves a tag made of "\r".
TEST(SocialPostForm, HashtagsSplitOnlyAtCommasSpacesAndLineFeeds) {
  struct Row {
    const char* typed;
    QStringList tags;
  };
  for (const Row& row : std::vector<Row>{
           {"##c#", {"c"}},
           {"#", {}},
           {"# ## ###", {}},
           {"launch, launch", {"launch", "launch"}},
           {"a  b", {"a", "b"}},
           {"a\tb", {"a\tb"}},
           {"#a, b  c ##d#", {"a", "b", "c", "d"}},
           {"one\ntwo,,three", {"one", "two", "three"}},
           {"  #mid#dle#  ", {"mid#dle"}},
           {"", {}},
           {"\r\n", {"\r"}},
       })
    EXPECT_EQ(socialHashtags(QString::fromUtf8(row.typed)), row.tags) << row.typed;
}

// An account without a status counts as active, and one with a status does so when the text is
// exactly "active", so "Active" is refused.
TEST(SocialPostForm, OnlyAListedActiveTickCountsAndEnablesSending) {
  const std::vector<DrovikAccount> listed{account("a1", "youtube", std::nullopt),
                                          account("a2", "tiktok", QStringLiteral("active")),
                                          account("a3", "instagram", QStringLiteral("expired")),
                                          account("a4", "linkedin", QStringLiteral("Active"))};
  EXPECT_TRUE(isActiveAccount(listed[0]));
  EXPECT_TRUE(isActiveAccount(listed[1]));
  EXPECT_FALSE(isActiveAccount(listed[2]));
  EXPECT_FALSE(isActiveAccount(listed[3])) << "the comparison is exact";

  // "gone" was ticked in a workspace no longer shown; a3 turned inactive after its tick.
  const QSet<QString> ticked{QStringLiteral("a2"), QStringLiteral("a1"), QStringLiteral("a3"), QStringLiteral("gone")};
  // The ticks are a QSet, which has no dependable order, so the expected a1, a2 can come from
  // walking the list but not from walking the ticks.
  std::vector<QString> ids;
  for (const DrovikAccount& a : chosenAccounts(listed, ticked)) ids.push_back(a.id);
  EXPECT_EQ(ids, (std::vector<QString>{"a1", "a2"})) << "in the list's order, listed and active only";
  EXPECT_TRUE(chosenAccounts(listed, {QStringLiteral("gone"), QStringLiteral("a3")}).empty());
}

// Three conditions meet here: no send is running, the caption has something besides white space,
// and at least one account is chosen unless the post is a draft. Each refused row breaks just one
// of them, so a failure points at the condition that changed. The date is not an argument, so it
// plays no part in the answer.
TEST(SocialPostForm, CanSubmitNeedsACaptionAndADraftOrAnAccount) {
  struct Row {
    const char* what;
    bool busy;
    const char* caption;
    DrovikWhen when;
    size_t chosen;
    bool can;
  };
  for (const Row& row : std::vector<Row>{
           {"blank draft", false, " \n\t ", DrovikWhen::draft, 1, false},
           {"blank now", false, "  ", DrovikWhen::now, 2, false},
           {"blank next slot", false, "\n", DrovikWhen::nextSlot, 1, false},
           {"blank at", false, "", DrovikWhen::at, 1, false},
           {"draft without accounts", false, "Hi", DrovikWhen::draft, 0, true},
           {"now without accounts", false, "Hi", DrovikWhen::now, 0, false},
           {"next slot without accounts", false, "Hi", DrovikWhen::nextSlot, 0, false},
           {"at with one", false, " Hi ", DrovikWhen::at, 1, true},
           {"busy", true, "Hi", DrovikWhen::draft, 1, false},
       })
    EXPECT_EQ(canSubmitPost(row.busy, QString::fromUtf8(row.caption), row.when, row.chosen), row.can) << row.what;
  EXPECT_EQ(sentCaption(QStringLiteral(" \n Hello there \t\n")), QStringLiteral("Hello there"));
}

// The locale is passed in and the date is in UTC, so the expected texts depend neither on the
// machine's language nor on its time zone: 08:30 must come out as 08:30.
TEST(SocialPostForm, TitlesAndResultsTakeTheSingularForOne) {
  const QDateTime when(QDate(2026, 3, 5), QTime(8, 30), Qt::UTC);
  const QString gb = QStringLiteral("en_GB");
  struct Row {
    DrovikWhen when;
    size_t count;
    const char* title;
    const char* result;
  };
  // Zero takes the plural. The scheduled texts leave the count out, and a draft has an empty
  // title.
  for (const Row& row : std::vector<Row>{
           {DrovikWhen::now, 1, "Post to 1 account now?", "Sent to 1 account."},
           {DrovikWhen::now, 2, "Post to 2 accounts now?", "Sent to 2 accounts."},
           {DrovikWhen::now, 0, "Post to 0 accounts now?", "Sent to 0 accounts."},
           {DrovikWhen::at, 1, "Schedule for 5 Mar 2026, 08:30?", "Scheduled for 5 Mar 2026, 08:30."},
           {DrovikWhen::nextSlot, 3, "Schedule in each account's next free slot?", "Scheduled in the next free slot."},
           {DrovikWhen::draft, 0, "", "Saved as a draft in Drovik."},
       }) {
    EXPECT_EQ(confirmTitle(row.when, row.count, when, gb), QString::fromUtf8(row.title));
    EXPECT_EQ(postResultText(row.when, when, row.count, gb), QString::fromUtf8(row.result));
  }
}

// The caption is cut as it stands, without trimming: two spaces and 198 x make 200 characters, so
// "CUT" goes and no ellipsis is added. The account without a display name is shown by its
// platform's id with a capital, hence "Tiktok (TikTok)".
TEST(SocialPostForm, TheConfirmationNamesTheAccountsAndCutsTheCaptionAt200) {
  const std::vector<DrovikAccount> chosen{account("a1", "youtube", std::nullopt, QStringLiteral("Studio")),
                                          account("a2", "tiktok", std::nullopt)};
  const QString caption = QStringLiteral("  ") + QString(198, u'x') + QStringLiteral("CUT");
  const QString message = confirmMessage(chosen, caption);
  EXPECT_EQ(message, QStringLiteral("To: Studio (YouTube), Tiktok (TikTok)\n\n  ") + QString(198, u'x'));
  EXPECT_EQ(confirmMessage({}, QStringLiteral("Hi")), QStringLiteral("To: \n\nHi"));
  // A character made of two code units (an emoji) counts once and is never cut in half.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xAC");
  // The first emoji is character 200 but takes code units 200 and 201. A cut after 200 code units
  // would leave half of it; a cut after 200 characters keeps it whole and drops the second.
  const QString wide = QString(199, u'y') + emoji + emoji;
  EXPECT_EQ(confirmMessage({}, wide), QStringLiteral("To: \n\n") + QString(199, u'y') + emoji);
}

// Rounding would show 0.999 as 100% before the upload is finished, so 99.9 is cut to 99. A
// negative share is held at 0.
TEST(SocialPostForm, TheUploadShareIsTruncated) {
  for (const auto& [fraction, text] : std::vector<std::pair<double, const char*>>{
           {0.426, "Uploading 42%"}, {0, "Uploading 0%"}, {0.999, "Uploading 99%"}, {1, "Uploading 100%"},
           {-0.2, "Uploading 0%"}})
    EXPECT_EQ(uploadingText(fraction), QString::fromUtf8(text)) << fraction;
}

}  // namespace
}  // namespace qv
