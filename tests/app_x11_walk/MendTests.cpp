// What the walk found, each read where it was found: the settings window's
// sidebar, opened with the title bar's button, paints every page's whole title
// in English and in German (it shortened "Shortcuts & Automation" with "…");
// in German, the AI and Social pages' buttons show the catalogue's words (they
// were looked up in a class context no catalogue has), the away message the
// studio starts with reads in German, and the studio
// inspector's section headers, sliders and corner buttons tell assistive
// technology their names in German (they told the English keys); so do the
// go-live sheet's "Custom RTMP" tile, the export sheet's shapes, a library card
// and the Cam & Audio tab's scene name. The editor's timeline and the export
// sheet paint their texts whole (the shape's name ran past its menu), and so do the
// editor inspector's tabs in Arabic (its "AI" ran past its tab). In German the
// camera look's choices read whole on two rows (all four were shortened with "…" on
// one), and in Arabic a full wrapped line stays inside its label. The library's
// rename dialog names a take as its card does, and it and the trash question say
// Cancel in Hindi; the project sheets name the project and its copy in German; a
// new gradient is named in German; the timer panel's Arabic buttons read whole.
#include "WalkFixture.h"

#include "app/controls/CornerPicker.h"
#include "app/golive/PlatformTile.h"
#include "app/golive/StreamSetupView.h"
#include "app/library/LibraryView.h"
#include "app/library/ProjectDialogView.h"
#include "app/library/TakeCard.h"
#include "app/reelyard/DrovikFactoryView.h"
#include "app/reelyard/RYBrowser.h"
#include "app/reelyard/RYChip.h"
#include "app/reelyard/RYHero.h"
#include "app/reelyard/RYPoster.h"
#include "app/reelyard/RYProjectCard.h"
#include "app/reelyard/RYSceneStrip.h"
#include "app/reelyard/RYSceneTile.h"
#include "app/reelyard/RYStatusBadge.h"
#include "app/reelyard/ReelyardProjectScreen.h"
#include "app/root/RootView.h"
#include "engine/MeetingTimer.h"
#include "engine/ProjectControl.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Segmented.h"
#include "app/controls/ToneLabel.h"
#include "app/controls/SliderRow.h"
#include "app/inspector/InspectorTabButton.h"
#include "app/inspector/InspectorView.h"
#include "app/settings/SettingsSidebarRow.h"
#include "inspector/InspectorTab.h"
#include "platform/BuildInfo.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include "app/settings/SettingsWindow.h"

#include <gtest/gtest.h>

namespace qv::walk {
namespace {

using namespace std::chrono_literals;

class SettingsSidebarIn : public WalkFixture, public ::testing::WithParamInterface<AppLanguage> {};

TEST_P(SettingsSidebarIn, EveryRowPaintsItsWholeTitle) {
  startIn(GetParam());
  SettingsWindow* window = settings();
  ASSERT_NE(window, nullptr) << "the settings window never showed";
  ASSERT_EQ(window->rows().size(), allCases<SettingsPage>().size());
  // Each row as the page it opens is shown (its title heavier) and as it is not.
  for (SettingsSidebarRow* row : window->rows()) {
    const bool chosen = row->isSelected();
    for (bool selected : {false, true}) {
      row->setSelected(selected);
      const QString painted = test::paintedTexts(*row).join(QString());
      EXPECT_EQ(painted, row->accessibleName()) << (selected ? "chosen" : "not chosen");
      EXPECT_TRUE(test::auditWidgets(*row).empty()) << test::describe(test::auditWidgets(*row));
    }
    row->setSelected(chosen);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsSidebarIn, ::testing::Values(AppLanguage::english, AppLanguage::german),
                         [](const auto& info) { return languageCode(info.param).toStdString(); });

template <class T>
std::vector<T*> shownOf(QWidget& root) {
  std::vector<T*> all;
  for (QWidget* w : root.findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w); t && w->isVisible()) all.push_back(t);
  return all;
}

QAbstractButton* button(QWidget& root, const char* name) {
  return root.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

TEST_F(WalkFixture, GermanPagesAndInspectorNamesComeFromTheCatalogue) {
  startIn(AppLanguage::german);
  SettingsWindow* window = settings();
  ASSERT_NE(window, nullptr);
  for (auto [page, name, english] : {std::tuple{SettingsPage::ai, "signInButton", "Sign in with Pelmora"},
                                     std::tuple{SettingsPage::social, "connectButton", "Connect"}}) {
    for (SettingsSidebarRow* row : window->rows())
      if (row->page() == page) QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(test::pollUntil([&] { return window->shownPage() == page; }));
    QAbstractButton* shown = button(*window->pageView(), name);
    ASSERT_NE(shown, nullptr) << name;
    EXPECT_EQ(shown->text(), localized(QString::fromLatin1(english)));
    EXPECT_NE(shown->text(), QString::fromLatin1(english)) << name << " is still English";
  }
  // The away message the studio starts with, stored in English, shown in German.
  for (SettingsSidebarRow* row : window->rows())
    if (row->page() == SettingsPage::presets) QTest::mouseClick(row, Qt::LeftButton);
  ASSERT_TRUE(test::pollUntil([&] { return window->shownPage() == SettingsPage::presets; }));
  QStringList fields;
  for (QLineEdit* field : window->pageView()->findChildren<QLineEdit*>()) fields << field->text();
  EXPECT_TRUE(fields.contains(localized(QStringLiteral("Back in a few minutes")))) << fields.join(u'|').toStdString();
  EXPECT_FALSE(fields.contains(QStringLiteral("Back in a few minutes")));
  window->close();

  // The Look tab of the studio's inspector, clicked.
  auto* inspector = shownOf<InspectorView>(this->window()).front();
  QTest::mouseClick(inspector->tabButton(InspectorTab::look), Qt::LeftButton);
  ASSERT_TRUE(test::pollUntil([&] { return !shownOf<CornerPicker>(*inspector).empty(); }));
  const auto headers = shownOf<SectionHeaderButton>(*inspector);
  ASSERT_FALSE(headers.empty());
  for (SectionHeaderButton* header : headers)
    EXPECT_TRUE(header->accessibleName().startsWith(header->shownTitle() + QStringLiteral(", ")) &&
                (header->accessibleName().endsWith(QStringLiteral("ausgeklappt")) ||
                 header->accessibleName().endsWith(QStringLiteral("eingeklappt"))))
        << header->accessibleName().toStdString();
  // A slider is named by the title it paints beside its track.
  for (SliderRow* slider : shownOf<SliderRow>(*inspector))
    EXPECT_TRUE(test::paintedTexts(*slider).contains(slider->accessibleName()))
        << slider->accessibleName().toStdString() << " is not among " << test::paintedTexts(*slider).join(QStringLiteral(", ")).toStdString();
  QAbstractButton* corner = shownOf<CornerPicker>(*inspector).front()->dot(CameraCorner::bottomLeft);
  EXPECT_EQ(corner->accessibleName(), localized(QStringLiteral("Bottom left")));
  EXPECT_NE(corner->accessibleName(), QStringLiteral("Bottom left"));
}

// The place of the walk named `name`, brought up as the walk brings it up.
QWidget* broughtUp(std::vector<Stop> stops, const QString& name) {
  for (const Stop& stop : stops)
    if (stop.name == name) return stop.bring();
  return nullptr;
}

TEST_F(WalkFixture, GermanSheetsMenusAndCardsComeFromTheCatalogue) {
  startIn(AppLanguage::german);
  const std::vector<Stop> all = stops();
  const auto german = [](const char* english) { return localized(QString::fromUtf8(english)); };

  auto* sheet = dynamic_cast<StreamSetupView*>(broughtUp(all, QStringLiteral("go-live sheet")));
  ASSERT_NE(sheet, nullptr);
  PlatformTile* custom = sheet->tile(StreamPlatform::custom);
  EXPECT_NE(german("Custom RTMP"), QStringLiteral("Custom RTMP"));
  EXPECT_EQ(custom->accessibleName(), german("Custom RTMP"));
  EXPECT_TRUE(test::paintedTexts(*custom).contains(german("Custom RTMP"))) << test::paintedTexts(*custom).join(u',').toStdString();
  engine().liveStream().setShowSetup(false);

  QWidget* exportSheet = broughtUp(all, QStringLiteral("export sheet"));
  ASSERT_NE(exportSheet, nullptr);
  QStringList shapes;
  for (QComboBox* box : exportSheet->findChildren<QComboBox*>())
    for (int i = 0; i < box->count(); ++i) shapes << box->itemText(i);
  EXPECT_TRUE(shapes.contains(QStringLiteral("16:9 — ") + german("Widescreen — YouTube, most streams and calls")))
      << shapes.join(QStringLiteral(" | ")).toStdString();
  if (auto* d = qobject_cast<QDialog*>(exportSheet)) d->reject();

  // The scene the camera is chosen for, a built-in one stored in English.
  QWidget* camera = broughtUp(all, QStringLiteral("studio inspector: ") + rawValue(InspectorTab::camera));
  ASSERT_NE(camera, nullptr);
  QStringList labels;
  for (QLabel* label : camera->findChildren<QLabel*>())
    if (label->isVisible()) labels << label->text();
  EXPECT_TRUE(labels.contains(german("Screen + camera"))) << labels.join(QStringLiteral(" | ")).toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("Screen + camera")));

  QWidget* library = broughtUp(all, QStringLiteral("library"));
  ASSERT_NE(library, nullptr);
  const auto cards = shownOf<TakeCard>(*library);
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.front()->accessibleName(), cards.front()->titleLabel()->text());
  EXPECT_NE(cards.front()->accessibleName(), QStringLiteral("Take 1"));
}

// The build line of About and the version's hover help, in German: the branch and
// a build with changes not committed are told in German words.
TEST_F(WalkFixture, GermanBuildLineComesFromTheCatalogue) {
  startIn(AppLanguage::german);
  ASSERT_TRUE(gitCommit() && gitBranch()) << "this build's Info.json names no commit and branch";
  const QString line = buildDescription(QStringLiteral("de_DE"));
  EXPECT_TRUE(line.contains(localizedFormat(QStringLiteral("%1$@ on %2$@"), {*gitCommit(), *gitBranch()}))) << line.toStdString();
  EXPECT_FALSE(line.contains(QStringLiteral(" on "))) << line.toStdString();
  EXPECT_FALSE(line.contains(QStringLiteral("uncommitted changes"))) << line.toStdString();
}

class EditorTextsIn : public WalkFixture, public ::testing::WithParamInterface<AppLanguage> {};

TEST_P(EditorTextsIn, TimelineAndExportSheetPaintTheirTextsWhole) {
  startIn(GetParam());
  const std::vector<Stop> all = stops();
  QWidget* editor = broughtUp(all, QStringLiteral("editor"));
  ASSERT_NE(editor, nullptr);
  QWidget* lanes = editor->findChild<QWidget*>(QStringLiteral("timelineLanes"));
  ASSERT_NE(lanes, nullptr) << "no take open in the editor";
  EXPECT_EQ(test::describe(test::auditWidgets(*lanes)), "");
  // The inspector's tab titles ("AI" is long in Arabic).
  for (QAbstractButton* tab : editor->findChildren<QAbstractButton*>())
    if (tab->objectName().startsWith(QStringLiteral("tab.")))
      EXPECT_EQ(test::describe(test::auditWidgets(*tab)), "");
  QWidget* sheet = broughtUp(all, QStringLiteral("export sheet"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(test::describe(test::auditWidgets(*sheet)), "");
  if (auto* d = qobject_cast<QDialog*>(sheet)) d->reject();
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorTextsIn, ::testing::Values(AppLanguage::english, AppLanguage::arabic),
                         [](const auto& info) { return languageCode(info.param).toStdString(); });

TEST_F(WalkFixture, GermanCameraLookChoicesReadWhole) {
  startIn(AppLanguage::german);
  QWidget* tab = broughtUp(stops(), QStringLiteral("studio inspector: ") + rawValue(InspectorTab::camera));
  ASSERT_NE(tab, nullptr);
  const auto tracks = shownOf<SegmentedTrack>(*tab);
  const auto look = std::find_if(tracks.begin(), tracks.end(), [](SegmentedTrack* t) {
    return t->segmentCount() == 4 && t->segment(0)->text() == QStringLiteral("Original");
  });
  ASSERT_NE(look, tracks.end());
  EXPECT_EQ(test::describe(test::auditWidgets(**look)), "");
  // The long words take a second row rather than the one row shortening them.
  EXPECT_LT((*look)->segment(0)->geometry().bottom(), (*look)->segment(3)->geometry().top());
}

// A full wrapped line in Arabic stays inside its label: Qt leaves the line's
// trailing space at its visual end, which pushed the last word past the left edge.
TEST_F(WalkFixture, ArabicWrappedHintsStayInsideTheirLabels) {
  startIn(AppLanguage::arabic);
  QWidget* tab = broughtUp(stops(), QStringLiteral("studio inspector: ") + rawValue(InspectorTab::overlays));
  ASSERT_NE(tab, nullptr);
  const auto labels = shownOf<ToneLabel>(*tab);
  ASSERT_FALSE(labels.empty());
  for (ToneLabel* label : labels) EXPECT_EQ(test::describe(test::auditWidgets(*label)), "");
}

// The rename dialog starts with the take's name as its card shows it ("Take 1" was
// left in English), and left so, the take keeps no title of that name.
TEST_F(WalkFixture, GermanRenameFieldNamesTheTakeAsItsCardDoes) {
  startIn(AppLanguage::german);
  QWidget* dialog = broughtUp(stops(), QStringLiteral("library: rename take"));
  ASSERT_NE(dialog, nullptr);
  auto* field = dialog->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  const QString german = localizedFormat(QStringLiteral("Take %1$@"), {QStringLiteral("1")});
  ASSERT_NE(german, QStringLiteral("Take 1"));
  EXPECT_EQ(field->text(), german);
  QTest::keyClick(field, Qt::Key_Return);
  auto* library = find<LibraryView>(window());
  ASSERT_NE(library, nullptr);
  test::pollUntil([&] { return !dialog->isVisible(); }, 2s);
  settleEvents(300);
  test::pollUntil([&] { return library->cardsComplete() && !library->cards().empty(); }, 10s);
  ASSERT_FALSE(library->cards().empty());
  EXPECT_FALSE(library->cards().front()->take().title.has_value());
}

// The library's two dialogs say Cancel in Hindi: Qt's own button has no Hindi.
TEST_F(WalkFixture, HindiLibraryDialogsCancelInHindi) {
  startIn(AppLanguage::hindi);
  const QString cancel = localized(QStringLiteral("Cancel"));
  ASSERT_NE(cancel, QStringLiteral("Cancel"));
  for (const char* name : {"library: rename take", "library: move to trash"}) {
    QWidget* dialog = broughtUp(stops(), QString::fromLatin1(name));
    ASSERT_NE(dialog, nullptr) << name;
    QStringList titles;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->isVisible()) titles << b->text();
    EXPECT_TRUE(titles.contains(cancel)) << name << ": " << titles.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(titles.contains(QStringLiteral("Cancel"))) << name;
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
  }
}

// The project sheets name the project as the title bar does: "Untitled" and its
// copy were left in English; renamed to its shown name, it keeps its own.
TEST_F(WalkFixture, GermanProjectSheetsNameTheProjectInGerman) {
  startIn(AppLanguage::german);
  const QString untitled = localized(QStringLiteral("Untitled"));
  ASSERT_NE(untitled, QStringLiteral("Untitled"));
  ASSERT_EQ(engine().projects().projectName(), QStringLiteral("Untitled"));
  auto nameIn = [this](const char* stop) -> QLineEdit* {
    auto* sheet = dynamic_cast<ProjectDialogView*>(broughtUp(stops(), QString::fromLatin1(stop)));
    return sheet ? sheet->nameField() : nullptr;
  };
  QLineEdit* copy = nameIn("project sheet: saveAs");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), localizedFormat(QStringLiteral("%1$@ copy"), {untitled}));
  EXPECT_NE(copy->text(), QStringLiteral("Untitled copy"));
  window().rootView()->projectSheet()->reject();
  test::pollUntil([this] { return !window().rootView()->projectSheet(); }, 2s);
  auto* open = dynamic_cast<ProjectDialogView*>(broughtUp(stops(), QStringLiteral("project sheet: open")));
  ASSERT_NE(open, nullptr);
  for (int i = 0; i < open->projectList()->count(); ++i) {
    const QListWidgetItem* row = open->projectList()->item(i);
    EXPECT_EQ(row->text(), localizedName(row->data(Qt::UserRole).toString()));
  }
  open->reject();
  test::pollUntil([this] { return !window().rootView()->projectSheet(); }, 2s);
  QLineEdit* renamed = nameIn("project sheet: rename");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->text(), untitled);
  QTest::keyClick(renamed, Qt::Key_Return);
  test::pollUntil([this] { return !window().rootView()->projectSheet(); }, 2s);
  EXPECT_EQ(engine().projects().projectName(), QStringLiteral("Untitled"));
}

// A new gradient is named in the interface's language ("Gradient 1" was English).
TEST_F(WalkFixture, GermanNewGradientIsNamedInGerman) {
  startIn(AppLanguage::german);
  QWidget* editor = broughtUp(stops(), QStringLiteral("picker: gradient editor"));
  ASSERT_NE(editor, nullptr);
  auto* name = editor->findChild<QLineEdit*>();
  ASSERT_NE(name, nullptr);
  const QString german = localizedFormat(QStringLiteral("Gradient %1$@"), {QStringLiteral("1")});
  ASSERT_NE(german, QStringLiteral("Gradient 1"));
  EXPECT_EQ(name->text(), german);
  if (auto* d = qobject_cast<QDialog*>(editor)) d->reject();
}

// The meeting timer's panel widens to its buttons' titles: the Arabic "Pause" ran
// past its button in the panel's fixed width.
TEST_F(WalkFixture, ArabicTimerPanelButtonsReadWhole) {
  startIn(AppLanguage::arabic);
  QWidget* panel = broughtUp(stops(), QStringLiteral("presenter: timer"));
  ASSERT_NE(panel, nullptr);
  settleEvents(100);
  EXPECT_EQ(test::describe(test::auditWidgets(*panel)), "");
  engine().timer().stop();
}

// A video project's card opens on a click, Return or Space, yet told assistive
// technology nothing of it (a plain pane), so no reader offered it and the walk
// never pressed it. Each card of the signed-in list is a button with its
// project's name, and a click on one opens the project.
TEST_F(WalkFixture, VideoProjectCardsAreButtonsThatOpenTheirProject) {
  startIn(AppLanguage::english);
  auto* view = dynamic_cast<DrovikFactoryView*>(broughtUp(stops(), QStringLiteral("video projects: browser")));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(test::pollUntil([&] { return view->browser() && view->browser()->cards().size() >= 2; }, 10s));
  for (RYProjectCard* card : view->browser()->cards()) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(card);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button) << card->project().id.toStdString();
    EXPECT_TRUE(a->text(QAccessible::Name).contains(card->project().name)) << a->text(QAccessible::Name).toStdString();
  }
  RYProjectCard* card = view->browser()->cards().front();
  const QString id = card->project().id;
  click(card);
  EXPECT_TRUE(test::pollUntil([&] { return view->screen() == DrovikFactoryView::Screen::project; }, 5s));
  EXPECT_EQ(view->store().selectedID(), id);
}

// The project's footage and its send sheet name a take as the library does: in
// German they read "Untitled · Take 1", the folder's English name.
TEST_F(WalkFixture, GermanFootageNamesTheTakeAsTheLibraryDoes) {
  startIn(AppLanguage::german);
  const QString take = localizedFormat(QStringLiteral("Take %1$@"), {QStringLiteral("1")});
  ASSERT_NE(take, QStringLiteral("Take 1"));
  const QString shown = localizedName(QStringLiteral("Untitled")) + QString::fromUtf8(" · ") + take;
  auto* view = dynamic_cast<DrovikFactoryView*>(broughtUp(stops(), QStringLiteral("video projects: project")));
  ASSERT_NE(view, nullptr);
  auto* title = view->projectScreen()->findChild<QLabel*>(QStringLiteral("footageTitle"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), shown);
  QWidget* sheet = broughtUp(stops(), QStringLiteral("video projects: send sheet"));
  ASSERT_NE(sheet, nullptr);
  auto* sheetTitle = sheet->findChild<QLabel*>(QStringLiteral("sendTitle"));
  ASSERT_NE(sheetTitle, nullptr);
  EXPECT_EQ(sheetTitle->text(), shown);
  if (auto* d = qobject_cast<QDialog*>(sheet)) d->reject();
}

// Right to left, the parts of the video-project screens placed by hand mirror
// as the laid-out ones do: the first card is the rightmost of its row, a card's
// status badge sits in its poster's right top corner, the hero's badge in the
// hero's and a scene's length in its tile's left bottom one (each stayed where
// English has it).
TEST_F(WalkFixture, ArabicVideoProjectsMirrorTheirHandPlacedParts) {
  startIn(AppLanguage::arabic);
  auto* view = dynamic_cast<DrovikFactoryView*>(broughtUp(stops(), QStringLiteral("video projects: browser")));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(test::pollUntil([&] { return view->browser() && view->browser()->cards().size() >= 2; }, 10s));
  const std::vector<RYProjectCard*> cards = view->browser()->cards();
  ASSERT_EQ(cards[0]->y(), cards[1]->y()) << "the first two cards share a row";
  EXPECT_GT(cards[0]->x(), cards[1]->x()) << "the first card leads, on the right";
  for (RYProjectCard* card : cards)
    EXPECT_GT(card->badge()->geometry().center().x(), card->poster()->geometry().center().x())
        << card->project().id.toStdString() << ": the badge is not in the poster's right corner";
  view = dynamic_cast<DrovikFactoryView*>(broughtUp(stops(), QStringLiteral("video projects: project")));
  ASSERT_NE(view, nullptr);
  RYHero* hero = view->projectScreen()->heroView();
  auto* badge = hero->findChild<QWidget*>(QStringLiteral("heroBadge"));
  ASSERT_TRUE(badge && badge->isVisible());
  EXPECT_GT(badge->geometry().center().x(), hero->width() / 2);
  // A timed scene's length chip in its tile's left bottom corner.
  int timed = 0;
  for (RYSceneTile* tile : view->projectScreen()->strip()->tiles())
    for (QObject* child : tile->children())
      if (auto* chip = dynamic_cast<RYChip*>(child); chip && chip->isVisible()) {
        ++timed;
        EXPECT_LT(chip->geometry().center().x(), tile->width() / 2);
      }
  EXPECT_GT(timed, 0);
}

}  // namespace
}  // namespace qv::walk
