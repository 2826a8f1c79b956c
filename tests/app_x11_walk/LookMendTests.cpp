// What the contrast reading found, each read where it was found. The plain text
// buttons of the inspector's section headers ("Show more", "Reset", "Refresh",
// "Use in every scene") keep their ink readable after a live switch of appearance
// with the window open: under their style sheet they heard of no palette change and
// kept the old appearance's ink ("Show more" read #ECEEF2 on #F9FAFC). The
// library's counts are in the tertiary text colour, which reads 4.5:1 on the
// canvas (their own copy of its first shade read 4.36:1). The export sheet's
// summary, the go-live sheet's fields, the recordings folder's link and About's
// credits, whose colours were fixed in a style sheet or a text when they were
// made, read in the appearance switched to while they show. The alert that saves
// a preset shows its wrapped message whole at the smallest size it can be given
// (it could be shrunk to 220 × 114, cutting the lines). A section header's
// chevron, the only mark of open or closed, stands out 3:1 from the panel (the
// theme's hairline drawing read 1.98:1 in light and 2.25:1 in dark). The
// pickers' popovers, the take player, the rows of the open-project sheet and the
// setup's next step, which took colours of their own when made, follow a live
// switch (after one to dark "Choose a display" read #ECEEF2 on #FFFFFF, 1.16:1,
// and "Play into call" #14171C on #313540); the settings sidebar's version line
// reads 4.5:1 (its commit read 3.12:1).
#include "WalkContrast.h"
#include "WalkFixture.h"
#include "WalkMinimumSize.h"

#include "app/shell/ApplicationAppearance.h"
#include "app/controls/InspectorSection.h"
#include "app/dock/OutputDock.h"
#include "app/stage/TakeStrip.h"
#include "app/settings/SettingsWindow.h"
#include "app/settings/VersionLineButton.h"
#include "inspector/InspectorTab.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace qv::walk {
namespace {

// Each look-mend test runs in the light and in the dark appearance.
const auto bothAppearances = ::testing::Values(Appearance::light, Appearance::dark);
std::string appearanceName(const ::testing::TestParamInfo<Appearance>& info) {
  return info.param == Appearance::dark ? "dark" : "light";
}

QWidget* broughtUp(const std::vector<Stop>& stops, const QString& name) {
  for (const Stop& stop : stops)
    if (stop.name == name) return stop.bring();
  return nullptr;
}

class TextButtonsAfterASwitchFrom : public WalkFixture, public ::testing::WithParamInterface<Appearance> {};

TEST_P(TextButtonsAfterASwitchFrom, KeepTheirInkReadable) {
  test::AppearanceScope appearance(GetParam());
  startIn(AppLanguage::english);
  const std::vector<Stop> all = stops();
  const QPalette other = GetParam() == Appearance::dark ? lightPalette() : darkPalette();
  // Tab after tab, as the walk goes, each switched to the other appearance and back.
  for (InspectorTab tab : allInspectorTabs) {
    QWidget* shown = broughtUp(all, QStringLiteral("studio inspector: ") + rawValue(tab));
    ASSERT_NE(shown, nullptr) << rawValue(tab).toStdString();
    settleEvents(80);
    test::AppearanceScope::set(GetParam());
    settleEvents(60);
    QGuiApplication::setPalette(other);
    settleEvents(80);
    int buttons = 0;
    for (QPushButton* button : shown->findChildren<QPushButton*>()) {
      if (!button->isVisible() || !button->isFlat() || button->text().isEmpty()) continue;
      ++buttons;
      EXPECT_EQ(describe(lowContrast(*button)).join(u'\n').toStdString(), "") << rawValue(tab).toStdString();
    }
    if (tab == InspectorTab::look || tab == InspectorTab::camera)
      EXPECT_GT(buttons, 0) << rawValue(tab).toStdString() << " shows no plain text button";
  }
  test::AppearanceScope::set(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Appearances, TextButtonsAfterASwitchFrom, bothAppearances, appearanceName);

// Each of `widgets` read after a live switch to the other appearance, and back.
QStringList afterASwitch(Appearance from, const std::vector<QWidget*>& widgets) {
  QGuiApplication::setPalette(from == Appearance::dark ? lightPalette() : darkPalette());
  settleEvents(120);
  QStringList found;
  for (QWidget* w : widgets) found << describe(lowContrast(*w));
  test::AppearanceScope::set(from);
  settleEvents(60);
  return found;
}

template <class T>
std::vector<QWidget*> shownOf(QWidget& root, const std::function<bool(T&)>& wanted = [](T&) { return true; }) {
  std::vector<QWidget*> all;
  for (T* w : root.findChildren<T*>())
    if (w->isVisible() && wanted(*w)) all.push_back(w);
  return all;
}

class SheetsAfterASwitchFrom : public WalkFixture, public ::testing::WithParamInterface<Appearance> {};

TEST_P(SheetsAfterASwitchFrom, ReadInTheNewAppearance) {
  test::AppearanceScope appearance(GetParam());
  startIn(AppLanguage::english);
  const std::vector<Stop> all = stops();
  for (const Stop& stop : all) {
    if (stop.name != QStringLiteral("export sheet") && stop.name != QStringLiteral("go-live sheet") &&
        stop.name != QStringLiteral("settings: recording"))
      continue;
    QWidget* root = stop.bring();
    ASSERT_NE(root, nullptr) << stop.name.toStdString();
    settleEvents(80);
    std::vector<QWidget*> read;
    if (stop.name == QStringLiteral("export sheet")) read = shownOf<QLabel>(*root);
    if (stop.name == QStringLiteral("go-live sheet")) read = shownOf<QLineEdit>(*root);
    if (stop.name == QStringLiteral("settings: recording"))
      read = shownOf<QPushButton>(*root, [](QPushButton& b) { return b.text().contains(QStringLiteral("Quorvane")); });
    EXPECT_FALSE(read.empty()) << stop.name.toStdString();
    EXPECT_EQ(afterASwitch(GetParam(), read).join(u'\n').toStdString(), "") << stop.name.toStdString();
    stop.leave();
    settleEvents(30);
  }
  for (const Alert& alert : alerts()) {
    if (alert.name != QStringLiteral("About")) continue;
    int read = 0;
    whileShown(alert, [&](QWidget& box) {
      const std::vector<QWidget*> labels = shownOf<QLabel>(box);
      read = int(labels.size());
      EXPECT_EQ(afterASwitch(GetParam(), labels).join(u'\n').toStdString(), "");
    });
    EXPECT_GT(read, 0) << "About showed no text";
  }
}

INSTANTIATE_TEST_SUITE_P(Appearances, SheetsAfterASwitchFrom, bothAppearances, appearanceName);

class ViewsWithColoursOfTheirOwnIn : public WalkFixture, public ::testing::WithParamInterface<Appearance> {};

TEST_P(ViewsWithColoursOfTheirOwnIn, ReadInItAndAfterASwitch) {
  test::AppearanceScope appearance(GetParam());
  startIn(AppLanguage::english);
  const QStringList wanted{QStringLiteral("picker: displays"), QStringLiteral("picker: windows"),
                           QStringLiteral("picker: camera"),   QStringLiteral("library: take player"),
                           QStringLiteral("project sheet: open"), QStringLiteral("first-run setup"),
                           QStringLiteral("settings: general")};
  QStringList read;
  for (const Stop& stop : stops()) {
    if (!wanted.contains(stop.name)) continue;
    QWidget* root = stop.bring();
    ASSERT_NE(root, nullptr) << stop.name.toStdString();
    settleEvents(80);
    read << stop.name;
    QWidget* part = root;
    // The line is no QObject of its own kind: found by its C++ type.
    if (stop.name == QStringLiteral("settings: general")) {
      part = nullptr;
      for (QWidget* w : root->window()->findChildren<QWidget*>())
        if (dynamic_cast<VersionLineButton*>(w)) part = w;
    }
    ASSERT_NE(part, nullptr) << stop.name.toStdString();
    EXPECT_EQ(contrastFindings(*part, GetParam()).join(u'\n').toStdString(), "") << stop.name.toStdString();
    stop.leave();
    settleEvents(30);
  }
  EXPECT_EQ(read.size(), wanted.size()) << read.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Appearances, ViewsWithColoursOfTheirOwnIn, bothAppearances, appearanceName);

// Where the walk's reading still came up short after those: each read again
// where it was found, in the appearance and after a live switch. A symbol drawn
// once in the first appearance (the Permissions page's marks, the Library's
// folder, the gradient editor's buttons, the stage shape's check) is drawn again;
// the light tertiary text reads on the selection's fill, the timeline's figures
// and a tab label shrunk to fit take a darker ink, the custom shape's colon is
// semibold, the area preview's sentence sits on a plate over the screen, and
// the timeline zoom's knob is ringed (the style's handle read 1.99:1 in light
// and 2.73:1 in dark). On the video-project screens the status words take a
// darker ink of their tint in light and a lighter one in dark ("COMPLETED" read
// 3.25:1, "WAITING FOR YOU" 2.72:1), "No preview yet" the tertiary ink (2.03:1)
// or, on the hero's black, the dark one, and the symbols the desktop draws black
// take the text's ink (the site button read 1.71:1 in dark).
struct Reread {
  const char* stop;
  // The parts of the stop to read; empty reads the whole of what it brings up.
  std::vector<QString> parts;
};

class ShortReadingsIn : public WalkFixture, public ::testing::WithParamInterface<Appearance> {};

TEST_P(ShortReadingsIn, ReadWholeWhereTheyWereFound) {
  test::AppearanceScope appearance(GetParam());
  startIn(AppLanguage::english);
  const std::vector<Reread> rereads{
      {"picker: area", {QStringLiteral("qv::AreaPreview")}},
      {"picker: gradient editor", {}},
      {"picker: stage shape", {}},
      {"picker: custom stage shape", {}},
      {"studio", {QStringLiteral("qv::ScenesSection")}},
      {"studio inspector: Look", {QStringLiteral("tab Camera")}},
      {"editor", {QStringLiteral("timelineLanes"), QStringLiteral("takesList"), QStringLiteral("timelineZoom")}},
      {"library", {QStringLiteral("libraryFolder")}},
      {"settings: permissions", {}},
  };
  std::vector<QString> read;
  for (const Stop& stop : stops()) {
    const auto wanted = std::find_if(rereads.begin(), rereads.end(),
                                     [&](const Reread& r) { return stop.name == QString::fromLatin1(r.stop); });
    if (wanted == rereads.end()) continue;
    QWidget* root = stop.bring();
    ASSERT_NE(root, nullptr) << stop.name.toStdString();
    settleEvents(80);
    std::vector<QWidget*> parts;
    for (const QString& part : wanted->parts)
      for (QWidget* w : root->window()->findChildren<QWidget*>())
        if (w->isVisible() && (w->objectName() == part || QString::fromLatin1(w->metaObject()->className()) == part ||
                               QString::fromUtf8(typeid(*w).name()).contains(part.section(u':', -1))))
          parts.push_back(w);
    if (wanted->parts.empty()) parts.push_back(root);
    EXPECT_FALSE(parts.empty()) << stop.name.toStdString() << " shows none of its parts";
    for (QWidget* part : parts)
      EXPECT_EQ(contrastFindings(*part, GetParam()).join(u'\n').toStdString(), "") << stop.name.toStdString();
    read.push_back(stop.name);
    stop.leave();
    settleEvents(30);
  }
  EXPECT_EQ(read.size(), rereads.size());
}

INSTANTIATE_TEST_SUITE_P(Appearances, ShortReadingsIn, bothAppearances, appearanceName);

// The signed-in video-project screens read whole in both appearances and after
// a live switch: their status words, stand-ins and the symbols beside texts.
class VideoProjectScreensIn : public WalkFixture, public ::testing::WithParamInterface<Appearance> {};

TEST_P(VideoProjectScreensIn, ReadInItAndAfterASwitch) {
  test::AppearanceScope appearance(GetParam());
  startIn(AppLanguage::english);
  int read = 0;
  for (const Stop& stop : stops()) {
    if (stop.name != QStringLiteral("video projects: browser") && stop.name != QStringLiteral("video projects: project"))
      continue;
    QWidget* root = stop.bring();
    ASSERT_NE(root, nullptr) << stop.name.toStdString();
    settleEvents(120);
    ++read;
    EXPECT_EQ(contrastFindings(*root, GetParam()).join(u'\n').toStdString(), "") << stop.name.toStdString();
    stop.leave();
    settleEvents(30);
  }
  EXPECT_EQ(read, 2);
}

INSTANTIATE_TEST_SUITE_P(Appearances, VideoProjectScreensIn, bothAppearances, appearanceName);

// The custom shape's editor is no smaller than its wrapped hint (shrunk to
// 282 × 131 it cut the hint), and the teleprompter's bar keeps its controls
// apart at the panel's smallest size, leaving out the keys its play button's
// help names (at 320 × 120 the speed slider lay 53 points over them).
TEST_F(WalkFixture, PanelsAtTheirSmallestSizeCutNothing) {
  startIn(AppLanguage::english);
  int read = 0;
  for (const Stop& stop : stops()) {
    if (stop.name != QStringLiteral("picker: custom stage shape") && stop.name != QStringLiteral("presenter: teleprompter"))
      continue;
    QWidget* root = stop.bring();
    ASSERT_NE(root, nullptr) << stop.name.toStdString();
    settleEvents(80);
    ++read;
    const QStringList found = atMinimumSize(*root, [](QWidget& shown) {
      // The script passes through the panel's edges as it scrolls: its bar is read.
      QWidget* bar = &shown;
      if (auto* button = shown.window()->findChild<QToolButton*>(); button && shown.window()->windowTitle() == "Teleprompter")
        bar = button->parentWidget();
      const std::string told = test::describe(test::auditWidgets(*bar));
      return told.empty() ? QStringList() : QStringList{QString::fromStdString(told)};
    });
    EXPECT_EQ(found.join(u'\n').toStdString(), "") << stop.name.toStdString();
    stop.leave();
    settleEvents(30);
  }
  EXPECT_EQ(read, 2);
}

// At the main window's smallest size (1180 × 760) the output cards' details and
// the take strip's status read whole, set a little smaller where they must be
// ("Shows up as a camera in any call …" and, in German, "Szenenwechsel,
// Verschiebungen, Zooms und Klicks werden …" were cut).
class StudioLinesIn : public WalkFixture, public ::testing::WithParamInterface<AppLanguage> {};

TEST_P(StudioLinesIn, ReadWholeAtTheSmallestWindow) {
  startIn(GetParam());
  QWidget* studio = broughtUp(stops(), QStringLiteral("studio"));
  ASSERT_NE(studio, nullptr);
  settleEvents(80);
  auto* dock = studio->window()->findChild<OutputDock*>();
  auto* strip = studio->window()->findChild<TakeStrip*>();
  ASSERT_NE(dock, nullptr);
  ASSERT_NE(strip, nullptr);
  QSize readAt;
  const QStringList found = atMinimumSize(*studio, [&](QWidget& shown) {
    readAt = shown.window()->size();
    QStringList told;
    for (QWidget* part : {static_cast<QWidget*>(dock), static_cast<QWidget*>(strip)})
      if (const std::string t = test::describe(test::auditWidgets(*part)); !t.empty()) told << QString::fromStdString(t);
    return told;
  });
  EXPECT_EQ(readAt, minimumSizeOf(*studio->window())) << "never read at the smallest size";
  EXPECT_EQ(found.join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, StudioLinesIn, ::testing::Values(AppLanguage::english, AppLanguage::german),
                         [](const ::testing::TestParamInfo<AppLanguage>& info) {
                           return info.param == AppLanguage::german ? "de" : "en";
                         });

class SectionHeadersIn : public WalkFixture, public ::testing::WithParamInterface<Appearance> {};

TEST_P(SectionHeadersIn, ChevronsStandOutFromThePanel) {
  test::AppearanceScope appearance(GetParam());
  startIn(AppLanguage::english);
  QWidget* look = broughtUp(stops(), QStringLiteral("studio inspector: ") + rawValue(InspectorTab::look));
  ASSERT_NE(look, nullptr);
  settleEvents(80);
  const std::vector<QWidget*> headers = shownOf<QAbstractButton>(
      *look, [](QAbstractButton& b) { return dynamic_cast<SectionHeaderButton*>(&b) != nullptr; });
  ASSERT_FALSE(headers.empty());
  for (QWidget* header : headers) EXPECT_EQ(describe(lowContrast(*header)).join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Appearances, SectionHeadersIn, bothAppearances, appearanceName);

TEST_F(WalkFixture, SavePresetAlertReadsWholeAtItsSmallestSize) {
  startIn(AppLanguage::english);
  int read = 0;
  for (const Alert& alert : alerts()) {
    if (alert.name != QStringLiteral("Save preset")) continue;
    whileShown(alert, [&](QWidget& box) {
      ++read;
      const QSize least = minimumSizeOf(box);
      box.resize(least);
      test::pollUntil([&] { return box.size() == least; }, std::chrono::seconds(2));
      settleEvents(60);
      EXPECT_EQ(box.size(), least);
      EXPECT_EQ(test::describe(test::auditWidgets(box)), "") << "at " << least.width() << "×" << least.height();
    });
  }
  EXPECT_EQ(read, 1) << "the alert never showed";
}

TEST_F(WalkFixture, LibraryCountsReadOnTheCanvas) {
  test::AppearanceScope appearance(Appearance::light);
  startIn(AppLanguage::english);
  QWidget* library = broughtUp(stops(), QStringLiteral("library"));
  ASSERT_NE(library, nullptr);
  settleEvents(80);
  for (const char* name : {"libraryCount", "groupCount"}) {
    auto* count = library->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(count, nullptr) << name;
    ASSERT_TRUE(count->isVisible()) << name;
    EXPECT_EQ(describe(lowContrast(*count)).join(u'\n').toStdString(), "") << name;
  }
}

}  // namespace
}  // namespace qv::walk
