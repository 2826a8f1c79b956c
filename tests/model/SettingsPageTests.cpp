// The settings window's page value: how a stored text reads, the sidebar's
// look of each page, and storing a page as its raw value.

#include "model/SettingsPage.h"

#include "platform/UserDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace qv {
namespace {

TEST(SettingsPage, StoredTextReadsExactlyElseRecording) {
  struct Case {
    std::optional<QString> stored;
    SettingsPage page;
  };
  // A missing entry and an empty text both lead to the recording page, as does any spelling that
  // differs in case or spacing. "AI" is refused although "ai" is a page.
  const Case cases[] = {
      {std::nullopt, SettingsPage::recording},
      {QStringLiteral("general"), SettingsPage::general},
      {QStringLiteral("virtualCamera"), SettingsPage::virtualCamera},
      {QStringLiteral("ai"), SettingsPage::ai},
      {QStringLiteral("permissions"), SettingsPage::permissions},
      {QStringLiteral("AI"), SettingsPage::recording},
      {QStringLiteral("virtualcamera"), SettingsPage::recording},
      {QStringLiteral(" ai"), SettingsPage::recording},
      {QStringLiteral("bogus"), SettingsPage::recording},
      {QString(), SettingsPage::recording},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored->toStdString() : "missing");
    // The function takes a pointer, with null standing for nothing stored. The address points into
    // the case itself, which outlives the call.
    EXPECT_EQ(settingsPageFromStored(c.stored ? &*c.stored : nullptr), c.page);
  }
}

TEST(SettingsPage, TenPagesInSidebarOrderWithTheirLooks) {
  // The order is part of the check: entry i is compared with case i of the enum, both for its raw
  // value and for its tint.
  const std::vector<std::pair<std::string, uint32_t>> expected{
      {"general", 0x8A94A6},  {"recording", 0xFF5B3A},     {"virtualCamera", 0x6BB3FF}, {"streaming", 0xA77BFF},
      {"social", 0xFF4F8B},   {"ai", 0xB98BFF},            {"transcription", 0x4FC3D9}, {"automation", 0x8A94A6},
      {"presets", 0x3CC29A},  {"permissions", 0xF5B83D},
  };
  // Must hold before the loop, which indexes both lists together.
  ASSERT_EQ(EnumTraits<SettingsPage>::cases.size(), expected.size());
  std::set<std::string> titles;
  for (size_t i = 0; i < expected.size(); ++i) {
    const SettingsPage page = EnumTraits<SettingsPage>::cases[i].value;
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(std::string(rawValue(page)), expected[i].first);
    EXPECT_EQ(settingsPageLook(page).tint, expected[i].second);
    EXPECT_STRNE(settingsPageLook(page).symbol, "");
    EXPECT_STRNE(settingsPageLook(page).subtitle, "");
    titles.insert(settingsPageLook(page).title);
  }
  // Ten distinct titles are needed, so two pages sharing one would leave the set short.
  EXPECT_EQ(titles.size(), expected.size());
  EXPECT_STREQ(settingsPageLook(SettingsPage::general).subtitle, "Appearance, language and updates");
  EXPECT_STREQ(settingsPageLook(SettingsPage::automation).title, "Shortcuts & Automation");
}

TEST(SettingsPage, StoresTheRawValueAndReadsItBack) {
  // Declared before the defaults so that it is destroyed after them, and the directory is still
  // there while they are in use. A file of its own also keeps the test off the user's real
  // settings.
  QTemporaryDir dir;
  UserDefaults defaults(dir.filePath(QStringLiteral("d.conf")));
  // Nothing has been stored yet, so this is the fallback and not a value read back.
  EXPECT_EQ(storedSettingsPage(defaults), SettingsPage::recording);
  for (const auto& c : EnumTraits<SettingsPage>::cases) {
    storeSettingsPage(defaults, c.value);
    // Reads the entry directly to check the text itself, not just that storing and reading agree
    // with each other. The raw value is passed with its length, so no closing zero is relied on.
    EXPECT_EQ(defaults.string(settingsPageKey), std::optional<QString>(QString::fromLatin1(c.raw.data(), c.raw.size())));
    EXPECT_EQ(storedSettingsPage(defaults), c.value);
  }
  // Written past storeSettingsPage to plant a wrongly capitalised text. The loop left another page
  // stored last, so getting recording shows a real fallback.
  defaults.setString(settingsPageKey, QStringLiteral("Streaming"));
  EXPECT_EQ(storedSettingsPage(defaults), SettingsPage::recording);
}

}  // namespace
}  // namespace qv
