// Every window a user can open, walked on a desktop with a window manager: the
// studio and its six inspector tabs, the menus, the go-live sheet, the editor
// with a take and each of its inspector tabs, the export sheet, the library, each
// page of the settings window, the alerts; the source pickers' choosers and
// editors, the library's menus and dialogs, the take player, the project menu and
// sheets, the video projects, the post sheet, the presenter's panels and the
// first-run setup. In English, in both appearances,
// each enabled control is tried once as a user tries it (and put back); the
// program must live on and Qt must say nothing beyond its allow-list; every text
// must be whole. In each language, a text the window still shows in English must
// be one the catalogue keeps so on purpose; a text in no catalogue names its
// window and widget. In Arabic the windows are mirrored, the stage and the
// timeline excepted, and what their code places by hand sits where English has
// it mirrored. Each walk prints its table: window, controls tried, texts
// read, findings.
#include "WalkContrast.h"
#include "WalkFixture.h"
#include "WalkMinimumSize.h"

#include "app/controls/CornerPicker.h"
#include "app/editorui/EditorStage.h"
#include "app/editorui/EditorTimeline.h"
#include "app/settings/SettingsWindow.h"
#include "app/shell/ApplicationLanguage.h"
#include "app/stage/ProgramPreview.h"
#include "model/AppLanguage.h"
#include "platform/Localization.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QLayout>
#include <QMenu>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

namespace qv::walk {
namespace {

QString catalogueFile(AppLanguage language) {
  return QStringLiteral(QV_TRANSLATIONS_SOURCE "/") + catalogueName(language) + QStringLiteral(".ts");
}

std::vector<ShownText> readStop(QWidget& root) {
  if (auto* menu = qobject_cast<QMenu*>(&root)) return readMenu(*menu, test::widgetPath(*menu));
  return readTexts(root);
}

// The teleprompter's script: the presenter's own words, wrapped line by line and
// passing through the panel's edges as it scrolls. Neither a cut line nor a line
// of it is a text of the interface.
bool isScript(const QString& where) { return where.contains(QLatin1String("teleprompterScript")); }

// A text made of the video-project service's words, with at most numbers and
// marks of the program's own ("2. Q&A").
bool isServiceText(const QString& text) {
  QString rest = text;
  for (const QString& written : WalkFixture::videoProjectTexts()) rest.replace(written, QString());
  return rest != text && needsNoTranslation(rest);
}

QStringList clippings(QWidget& root) {
  QStringList found;
  // The stage's picture, its frame and its drag layer lie on one another by design,
  // as do the editor's picture and its drag layer, a take card's thumbnail and its
  // badges, and a video project's poster with its activity bar, badge and length
  // chip, as are its hero's picture, badge and message and a scene tile's.
  test::WindowAuditRules rules;
  rules.layered = {QStringLiteral("qv::ProgramPreview"), QStringLiteral("editorStage"), QStringLiteral("takeThumbnail"),
                   QStringLiteral("reelyardCard"), QStringLiteral("hero"), QStringLiteral("sceneTile")};
  // A sign-in address no browser opened is some 400 characters of codes, for Copy
  // beside it: its one-line field shows where it begins and scrolls, as a
  // browser's address bar does, rather than seven lines of code in the panel.
  rules.mayScroll = {QStringLiteral("addressField")};
  for (const test::WindowFault& f : test::auditWidgets(root, rules))
    if (!isScript(f.where)) found << f.where + QStringLiteral(": \"") + f.text + QStringLiteral("\" ") + f.what;
  return found;
}

bool exemptFromMirroring(QWidget* w) {
  for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (dynamic_cast<ProgramPreview*>(w) || dynamic_cast<EditorTimeline*>(w) || dynamic_cast<EditorStage*>(w))
      return true;
  return false;
}

// Widgets laid out left to right in a right-to-left window, outside the stage and
// the timeline; each told once, at its outermost.
QStringList unmirrored(QWidget& root) {
  QStringList found;
  QList<QWidget*> all = root.findChildren<QWidget*>();
  all.prepend(&root);
  for (QWidget* w : all) {
    if (!w->isVisible() || (w != &root && w->isWindow())) continue;
    if (w->layoutDirection() != Qt::LeftToRight || exemptFromMirroring(w)) continue;
    QWidget* parent = w == &root ? nullptr : w->parentWidget();
    if (parent && parent->layoutDirection() == Qt::LeftToRight) continue;
    found << test::widgetPath(*w) + QStringLiteral(": laid out left to right");
  }
  return found;
}

// Where a widget placed by its parent's own code (no layout holds it) sits in
// its parent: left edge, width, the parent's width. By path and rank.
struct Place {
  int left = 0;
  int width = 0;
  int within = 0;
};
std::map<QString, Place> handPlaced(QWidget& root) {
  std::map<QString, Place> places;
  std::map<QString, int> ranks;
  for (QWidget* w : root.findChildren<QWidget*>()) {
    const QString path = test::widgetPath(*w);
    const QString key = path + QLatin1Char('#') + QString::number(ranks[path]++);
    QWidget* parent = w->parentWidget();
    if (w->isWindow() || !w->isVisible() || !parent || exemptFromMirroring(w)) continue;
    // A corner picker draws the stage's corners, and the stage is not mirrored.
    if (dynamic_cast<CornerPicker*>(parent)) continue;
    if (parent->layout() && parent->layout()->indexOf(w) >= 0) continue;
    // A scroll area's page is placed by the scroll area.
    if (qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) || qobject_cast<QAbstractScrollArea*>(parent)) continue;
    places[key] = {w->x(), w->width(), parent->width()};
  }
  return places;
}

// Right to left, a widget placed by hand off its parent's middle must sit where
// English has it mirrored; one left where English has it is told.
QStringList placedLeftToRight(const std::map<QString, Place>& english, QWidget& root) {
  QStringList found;
  constexpr int slack = 4;
  for (const auto& [key, here] : handPlaced(root)) {
    const auto it = english.find(key);
    if (it == english.end()) continue;
    const Place& there = it->second;
    if (std::abs(there.width - here.width) > slack || std::abs(there.within - here.within) > slack) continue;
    const int mirrored = there.within - there.left - there.width;
    if (std::abs(mirrored - there.left) <= 2 * slack) continue;  // about the middle: the same either way
    if (std::abs(here.left - there.left) <= slack)
      found << key.section(QLatin1Char('#'), 0, 0) + QStringLiteral(": placed by hand as left to right, at x %1 of %2")
                                                        .arg(here.left)
                                                        .arg(here.within);
  }
  found.removeDuplicates();
  return found;
}

using Walk = WalkFixture;

class ControlWalkIn : public Walk, public ::testing::WithParamInterface<Appearance> {};

TEST_P(ControlWalkIn, EveryControlTriedOnceLeavesTheProgramRunningAndQuiet) {
  QElapsedTimer clock;
  clock.start();
  test::AppearanceScope appearance(GetParam());
  WarningLog log;
  startIn(AppLanguage::english);
  // What the start said is told with the first window.
  QStringList atStart = log.take();
  std::set<const QObject*> done;
  std::vector<Row> rows;
  walk([&](const Stop& stop, QWidget& root) {
    Row row{stop.name};
    for (const QString& w : std::exchange(atStart, {})) row.findings << QStringLiteral("Qt warned at start \"") + w + QLatin1Char('"');
    ControlWalk how;
    how.done = &done;
    how.log = &log;
    how.skip = [](QWidget& w) { return skipReason(w); };
    how.again = stop.rebuilds;
    QPointer<QWidget> shown(&root);
    how.settle = [&]() -> QWidget* {
      if (stop.raise) return shown && shown->isVisible() ? shown.data() : nullptr;
      return stop.bring();
    };
    row.texts = int(readStop(root).size());
    row.findings << clippings(root);
    row.findings << contrastFindings(root, GetParam());
    if (GetParam() == Appearance::light) row.findings << atMinimumSize(root, clippings);
    for (const Tried& t : tryControls(root, how)) {
      ++row.controls;
      for (const QString& w : t.warnings) row.findings << t.where + QStringLiteral(" (") + t.what + QStringLiteral("): Qt warned \"") + w + QLatin1Char('"');
    }
    for (const QString& w : log.take()) row.findings << QStringLiteral("Qt warned \"") + w + QLatin1Char('"');
    EXPECT_TRUE(window().isVisible()) << stop.name.toStdString() << ": the main window is gone";
    rows.push_back(std::move(row));
  });
  print(rows, QStringLiteral("The walk in English, %1 appearance (%2 s); not visited: %3")
                  .arg(GetParam() == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                  .arg(clock.elapsed() / 1000)
                  .arg(notVisited().isEmpty() ? QStringLiteral("none") : notVisited().join(QStringLiteral(", "))));
  int tried = 0;
  for (const Row& r : rows) {
    tried += r.controls;
    EXPECT_TRUE(r.findings.isEmpty()) << r.window.toStdString() << ":\n  " << r.findings.join(QStringLiteral("\n  ")).toStdString();
  }
  EXPECT_GT(tried, 100) << "the walk found few controls to try";
}

INSTANTIATE_TEST_SUITE_P(Appearances, ControlWalkIn, ::testing::Values(Appearance::light, Appearance::dark),
                         [](const auto& info) { return info.param == Appearance::dark ? "dark" : "light"; });

// What each window shows in English, read once per run, and where it places by hand.
std::map<QString, std::set<QString>>& englishTexts() {
  static std::map<QString, std::set<QString>> texts;
  return texts;
}
std::map<QString, std::map<QString, Place>>& englishPlaces() {
  static std::map<QString, std::map<QString, Place>> places;
  return places;
}

class LanguageWalk : public Walk, public ::testing::WithParamInterface<AppLanguage> {};

TEST_P(LanguageWalk, EveryTextIsTranslatedOrKeptSoOnPurpose) {
  QElapsedTimer clock;
  clock.start();
  const AppLanguage language = GetParam();
  if (englishTexts().empty()) {
    startIn(AppLanguage::english);
    walk([&](const Stop& stop, QWidget& root) {
      for (const ShownText& t : readStop(root)) englishTexts()[stop.name].insert(t.text);
      englishPlaces()[stop.name] = handPlaced(root);
    });
    TearDown();
    SetUp();
  }
  const Catalogue catalogue = Catalogue::read(catalogueFile(language));
  ASSERT_FALSE(catalogue.keys.empty()) << catalogueFile(language).toStdString();
  const bool readFit = language == AppLanguage::german || language == AppLanguage::arabic;
  startIn(language);
  std::vector<Row> rows;
  walk([&](const Stop& stop, QWidget& root) {
    Row row{stop.name};
    const std::set<QString>& english = englishTexts()[stop.name];
    std::set<QString> told;
    for (const ShownText& t : readStop(root)) {
      ++row.texts;
      if (needsNoTranslation(t.text) || isScript(t.where) || isServiceText(t.text) || !english.count(t.text) ||
          told.count(t.text))
        continue;
      if (catalogue.keptOnPurpose(t.text)) continue;
      told.insert(t.text);
      const std::optional<QString> key = catalogue.keyOf(t.text);
      row.findings << QStringLiteral("%1 of %2 shows English \"%3\": %4")
                          .arg(t.kind, t.where, t.text,
                               key ? QStringLiteral("its key \"%1\" is not translated where it is looked up").arg(*key)
                                   : QStringLiteral("the text is in no catalogue"));
    }
    if (readFit) {
      row.findings << clippings(root);
      row.findings << atMinimumSize(root, clippings);
    }
    if (language == AppLanguage::arabic) row.findings << unmirrored(root) << placedLeftToRight(englishPlaces()[stop.name], root);
    rows.push_back(std::move(row));
  });
  print(rows, QStringLiteral("The walk in %1 (%2 s)").arg(languageCode(language)).arg(clock.elapsed() / 1000));
  for (const Row& r : rows)
    EXPECT_TRUE(r.findings.isEmpty()) << r.window.toStdString() << ":\n  " << r.findings.join(QStringLiteral("\n  ")).toStdString();
}

std::vector<AppLanguage> translatedLanguages() {
  std::vector<AppLanguage> out;
  for (AppLanguage language : allCases<AppLanguage>())
    if (language != AppLanguage::english && language != AppLanguage::system) out.push_back(language);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalk, ::testing::ValuesIn(translatedLanguages()),
                         [](const ::testing::TestParamInfo<AppLanguage>& info) {
                           return languageCode(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

}  // namespace
}  // namespace qv::walk
