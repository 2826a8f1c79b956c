// The studio window opened in each complete interface language, as the program
// opens it at start: the stored "AppleLanguages" choice loads the built catalogue,
// then the window is made. Every text of the title bar, the menus and the output
// dock is read back from the widgets and must be the catalogue's translation of
// what the same place shows in English; every character of them has a glyph in
// the font that draws it. German, Arabic and Japanese are photographed (kept as
// artefacts): the title bar's tabs show painted text that differs from English and
// from the same words drawn with a font that lacks their script (missing-glyph
// boxes). Arabic lays the window out right to left, the stage still left to right.

#include "app_windows/StudioWindowFixture.h"

#include "app/controls/LevelMeter.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/dock/MicMeterCard.h"
#include "app/dock/OutputDock.h"
#include "app/dock/RecordCard.h"
#include "app/editorui/EditorTimeline.h"
#include "app/library/TakeCard.h"
#include "app/root/RootView.h"
#include "app/root/TitleBar.h"
#include "app/settings/SettingsEnvironment.h"
#include "app/settings/SettingsSidebarRow.h"
#include "app/settings/SettingsWindow.h"
#include "app/shell/ApplicationLanguage.h"
#include "app/stage/ProgramPreview.h"
#include "inspector/InspectorTab.h"
#include "model/AppLanguage.h"
#include "model/SettingsPage.h"
#include "model/StageLayout.h"
#include "platform/DateText.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "support/LibraryTakes.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace qv {
namespace {

// One text a widget shows, by where it is and which of its texts it is.
struct Shown {
  QString place;
  QString text;
  QFont font;
  bool operator<(const Shown& other) const { return place < other.place; }
};

// The first widget of type T under `root` (our views carry no Q_OBJECT of their
// own, so findChild can't tell them apart).
template <class T>
T* find(QWidget& root) {
  for (QWidget* w : root.findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> findAll(QWidget& root) {
  std::vector<T*> all;
  for (QWidget* w : root.findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w)) all.push_back(t);
  return all;
}

QString plain(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }

// Texts of a subtree: labels, buttons, hover help, accessible names.
void readWidgets(QWidget& root, const QString& area, std::map<QString, Shown>& out) {
  QList<QWidget*> all = root.findChildren<QWidget*>();
  all.prepend(&root);
  for (QWidget* w : all) {
    if (!w->isVisibleTo(&root) && w != &root) continue;
    // Siblings of one kind are told apart by their order.
    const QString place = area + QLatin1Char('/') + test::widgetPath(*w) + QLatin1Char('#') +
                          QString::number(w->parent() ? w->parent()->children().indexOf(w) : 0);
    auto add = [&](const char* field, const QString& text) {
      if (!text.trimmed().isEmpty()) out[place + QLatin1Char(':') + QLatin1String(field)] = {place, plain(text), w->font()};
    };
    if (auto* label = qobject_cast<QLabel*>(w)) add("text", label->text());
    // A segment keeps its key as its text and paints the translation (its
    // accessible name says what it shows).
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && !dynamic_cast<SegmentedTrack*>(w->parentWidget()))
      add("text", button->text());
    add("tooltip", w->toolTip());
    add("accessible", w->accessibleName());
  }
}

// Menu titles and every item of every menu, by position.
void readMenus(QMenuBar& bar, std::map<QString, Shown>& out) {
  const QList<QAction*> menus = bar.actions();
  for (int m = 0; m < menus.size(); ++m) {
    const QString place = QStringLiteral("menu%1").arg(m);
    out[place] = {place, plain(menus[m]->text()), bar.font()};
    QMenu* menu = menus[m]->menu();
    if (!menu) continue;
    // A menu fills its items as it is about to show.
    emit menu->aboutToShow();
    const QList<QAction*> items = menu->actions();
    for (int i = 0; i < items.size(); ++i) {
      if (items[i]->isSeparator()) continue;
      const QString item = place + QStringLiteral("/item%1").arg(i);
      out[item] = {item, plain(items[i]->text()), menu->font()};
    }
  }
}

// key -> its translation (the first form of a counted one) in a .ts catalogue; a
// key in one of its senses as "sense\x04English".
std::map<QString, QString> catalogue(const QString& path) {
  std::map<QString, QString> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("comment")) {
      // A key's other sense, looked up as QV_TEXT_AS keys it.
      source = xml.readElementText() + QChar(0x04) + source;
    } else if (xml.name() == QLatin1String("translation")) {
      const bool unfinished = xml.attributes().value(QLatin1String("type")).size() > 0;
      QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!unfinished && !text.isEmpty()) entries[source] = text;
    }
  }
  return entries;
}

QString catalogueFile(AppLanguage language) {
  return QStringLiteral(QV_TRANSLATIONS_SOURCE "/") + catalogueName(language) + QStringLiteral(".ts");
}

// The text drawn in `font`, black on white, `size` big.
QImage drawn(const QString& text, QFont font, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

int differingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// The window opened in a language, as the program opens it.
class LanguageWindow : public test::StudioWindowFixture {
 protected:
  void SetUp() override {
    StudioWindowFixture::SetUp();
    setTranslationsFolder(QStringLiteral(QV_TRANSLATIONS_BUILT));
  }
  void TearDown() override {
    installTranslator(AppLanguage::english);
    StudioWindowFixture::TearDown();
    setTranslationsFolder({});
  }

  // As the program starts: the stored choice decides the catalogue, then the window.
  void startIn(AppLanguage language) {
    apply(language);
    installTranslator(currentAppLanguage());
    openMainWindow();
  }

  std::map<QString, Shown> readAll() {
    std::map<QString, Shown> shown;
    readWidgets(*find<TitleBar>(window()), QStringLiteral("title"), shown);
    readWidgets(*find<OutputDock>(window()), QStringLiteral("dock"), shown);
    readMenus(*window().menuBar(), shown);
    return shown;
  }
};

class StudioLanguages : public LanguageWindow, public ::testing::WithParamInterface<AppLanguage> {};

// What the English window shows, read once; and a picture of its title bar tabs.
struct English {
  std::map<QString, Shown> shown;
  QImage tabs;
  QRect settingsButton;
  int width = 0;
};
English& english() {
  static English e;
  return e;
}

QWidget* tabs(QWidget& window) { return find<TitleBar>(window)->tabChooser(); }
QWidget* settingsButton(QWidget& window) { return window.findChild<QWidget*>(QStringLiteral("settingsButton")); }

// The languages whose catalogues are complete; the others only start showing
// their translations as they arrive.
bool complete(AppLanguage language) {
  return QStringLiteral(QV_COMPLETE_LANGUAGES).split(QLatin1Char(',')).contains(languageCode(language));
}

TEST_P(StudioLanguages, TitleBarMenusAndDockShowTheCatalogue) {
  const AppLanguage language = GetParam();
  if (english().shown.empty()) {
    startIn(AppLanguage::english);
    english().shown = readAll();
    if (QWidget* t = tabs(window())) english().tabs = t->grab().toImage();
    if (QWidget* s = settingsButton(window())) english().settingsButton = QRect(s->mapTo(&window(), QPoint()), s->size());
    english().width = window().width();
    TearDown();
    SetUp();
  }
  startIn(language);
  ASSERT_EQ(UserDefaults::standard().stringList(appLanguagesKey), std::optional<QStringList>(QStringList{languageCode(language)}));
  const std::map<QString, QString> translations = catalogue(catalogueFile(language));
  if (complete(language)) ASSERT_FALSE(translations.empty()) << catalogueFile(language).toStdString();
  const std::map<QString, Shown> shown = readAll();

  // Each place that shows a key in English shows its translation now.
  std::map<QString, int> translatedIn;  // area -> texts that changed
  int compared = 0;
  for (const auto& [where, before] : english().shown) {
    const auto entry = translations.find(before.text);
    if (entry == translations.end()) continue;
    const auto now = shown.find(where);
    ASSERT_NE(now, shown.end()) << where.toStdString() << " is gone";
    EXPECT_EQ(now->second.text, plain(entry->second)) << where.toStdString() << " in English: " << before.text.toStdString();
    ++compared;
    if (now->second.text != before.text) ++translatedIn[where.section(QLatin1Char('/'), 0, 0).section(QLatin1Char(':'), 0, 0)];
  }
  if (complete(language)) {
    EXPECT_GT(compared, 20);
    EXPECT_GT(translatedIn[QStringLiteral("title")], 0) << "the title bar shows no translated text";
    EXPECT_GT(translatedIn[QStringLiteral("dock")], 0) << "the dock shows no translated text";
    int menuTexts = 0;
    for (const auto& [area, n] : translatedIn) menuTexts += area.startsWith(QStringLiteral("menu")) ? n : 0;
    EXPECT_GT(menuTexts, 5) << "the menus show few translated texts";
  }

  // No character is drawn as a missing-glyph box.
  for (const auto& [where, s] : shown) {
    const QFontMetrics metrics(s.font);
    for (const char32_t c : s.text.toUcs4()) {
      if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format) continue;
      EXPECT_TRUE(metrics.inFontUcs4(c)) << where.toStdString() << ": no glyph for U+" << std::hex << unsigned(c)
                                         << " in " << s.text.toStdString();
    }
  }

  // Right to left for Arabic, the stage and the timeline excepted.
  const bool rtl = language == AppLanguage::arabic;
  EXPECT_EQ(window().layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
  EXPECT_EQ(find<ProgramPreview>(window())->layoutDirection(), Qt::LeftToRight);
  for (auto* timeline : findAll<EditorTimeline>(window())) EXPECT_EQ(timeline->layoutDirection(), Qt::LeftToRight);
  if (QWidget* s = settingsButton(window()); s && english().settingsButton.isValid() && window().width() == english().width) {
    const QRect now(s->mapTo(&window(), QPoint()), s->size());
    const int mirroredX = window().width() - english().settingsButton.right() - 1;
    if (rtl)
      EXPECT_NEAR(now.x(), mirroredX, 2) << "the settings button is not mirrored";
    else
      EXPECT_EQ(now.x(), english().settingsButton.x());
  }

  // The pictures: the studio kept, its tabs' painted words translated and drawn
  // in their own script.
  if (language == AppLanguage::german || language == AppLanguage::arabic || language == AppLanguage::japanese) {
    QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
    const QImage studio = window().grab().toImage();
    ASSERT_TRUE(studio.save(QStringLiteral(QV_ARTEFACTS_DIR "/studio-%1.png").arg(languageCode(language))));
    QWidget* t = tabs(window());
    ASSERT_NE(t, nullptr);
    const QImage now = t->grab().toImage();
    if (complete(language)) EXPECT_GT(differingPixels(now, english().tabs), 50) << "the tabs look as in English";
    // Translated, the tab's word; until then the language's own name, which the
    // language menu shows in every language.
    const QString word = complete(language) ? localized(QStringLiteral("Library")) : displayName(language);
    // The same number of characters that no font has: drawn as missing-glyph boxes.
    QString boxes;
    for (const QChar c : word) boxes += c.isSpace() ? QString(c) : QString::fromUcs4(U"\U0010FFFD", 1);
    QFont own = t->font();
    own.setPixelSize(20);
    const QSize size(260, 40);
    if (language != AppLanguage::german)
      EXPECT_GT(differingPixels(drawn(word, own, size), drawn(boxes, own, size)), 40)
          << word.toStdString() << " is drawn as missing-glyph boxes";
  }
}

// The complete ones, and Arabic and Japanese always (direction, script, pictures).
std::vector<AppLanguage> languagesShown() {
  std::vector<AppLanguage> out;
  for (AppLanguage language : allCases<AppLanguage>())
    if (complete(language) || language == AppLanguage::arabic || language == AppLanguage::japanese) out.push_back(language);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, StudioLanguages, ::testing::ValuesIn(languagesShown()),
                         [](const ::testing::TestParamInfo<AppLanguage>& info) {
                           return languageCode(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

// The places whose texts reached no catalogue until the key scanner traced them:
// the settings window's sidebar and the Recording page's title, a library card's
// "Take 3" and date, the camera shape buttons. Walked as a user walks them, in
// English first and then in German and Japanese: each shows the catalogue's
// translation in the sense it is used in, and looks different from English.
struct PlacesSeen {
  QStringList sidebar;      // the rows, top to bottom
  QString pageTitle;        // the Recording page's
  QStringList card;         // the take card's title and subtitle
  QStringList shapes;       // the camera shape buttons, as they name themselves
  QImage sidebarPicture, cardPicture, shapesPicture;
};

class TranslatedPlaces : public LanguageWindow, public ::testing::WithParamInterface<AppLanguage> {
 protected:
  void TearDown() override {
    settings_.reset();
    LanguageWindow::TearDown();
  }

  // 4 March 2026, 09:05 here: a month name and a time that every language writes its own way.
  static QDateTime recorded() { return QDateTime(QDate(2026, 3, 4), QTime(9, 5)); }

  PlacesSeen walk(AppLanguage language) {
    PlacesSeen seen;
    EXPECT_FALSE(test::makeLibraryTake(QStringLiteral("Launch"), QStringLiteral("Take 3"), recorded(), 5).isEmpty());
    startIn(language);
    seen.shapes = cameraShapes(seen.shapesPicture);
    seen.card = libraryCard(seen.cardPicture);
    settings(seen);
    return seen;
  }

 private:
  // The Look tab of the studio's inspector: the buttons of the camera's shape.
  QStringList cameraShapes(QImage& picture) {
    storeInspectorTab(UserDefaults::standard(), InspectorTab::look);
    Segmented<CameraShape>* shape = nullptr;
    EXPECT_TRUE(test::pollUntil([&] {
      shape = nullptr;
      for (auto* s : findAll<Segmented<CameraShape>>(window()))
        if (s->isVisible()) shape = s;
      return shape != nullptr;
    })) << "no camera shape buttons in the Look tab";
    if (!shape) return {};
    picture = shape->grab().toImage();
    QStringList names;
    for (int i = 0; i < shape->segmentCount(); ++i) names << shape->segment(i)->accessibleName();
    return names;
  }

  // The Library tab, clicked in the title bar: the card of the take made above.
  QStringList libraryCard(QImage& picture) {
    SegmentedTrack& tabs = *find<TitleBar>(window())->tabChooser();
    QTest::mouseClick(tabs.segment(int(MainTab::library)), Qt::LeftButton);
    TakeCard* card = nullptr;
    EXPECT_TRUE(test::pollUntil([&] {
      const auto cards = findAll<TakeCard>(window());
      card = cards.empty() || !cards.front()->isVisible() ? nullptr : cards.front();
      return card != nullptr;
    })) << "the library shows no card";
    if (!card) return {};
    test::pollUntil([] { return false; }, std::chrono::milliseconds(200));
    picture = card->grab().toImage();
    return {card->titleLabel()->text(), card->subtitleLabel()->text()};
  }

  // The settings button, then the Recording row of the sidebar. The button opens
  // the window as the application's delegate has it open it.
  void settings(PlacesSeen& seen) {
    window().rootView()->titleBar()->setOpenSettings([this] {
      if (!settings_) {
        SettingsEnvironment environment = settingsEnvironmentOf(engine());
        settings_ = std::make_unique<SettingsWindow>(std::move(environment));
      }
      settings_->open();
    });
    QTest::mouseClick(settingsButton(window()), Qt::LeftButton);
    SettingsWindow* settings = nullptr;
    EXPECT_TRUE(test::pollUntil([&] {
      for (QWidget* w : test::shownWindows())
        if (auto* s = qobject_cast<SettingsWindow*>(w)) settings = s;
      return settings != nullptr;
    })) << "the settings window never showed";
    if (!settings) return;
    test::waitForFrame(*settings);
    std::vector<SettingsSidebarRow*> rows = findAll<SettingsSidebarRow>(*settings);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    SettingsSidebarRow* recording = nullptr;
    for (SettingsSidebarRow* row : rows) {
      // The title it paints; its button text doubles "&" so that no letter is a mnemonic.
      seen.sidebar << row->accessibleName();
      if (row->page() == SettingsPage::recording) recording = row;
    }
    if (!recording) return;
    seen.sidebarPicture = recording->parentWidget()->grab().toImage();
    QTest::mouseClick(recording, Qt::LeftButton);
    EXPECT_TRUE(test::pollUntil([&] { return recording->isSelected(); })) << "the Recording row was never chosen";
    seen.pageTitle = settings->pageTitle()->text();
  }

  std::unique_ptr<SettingsWindow> settings_;
};

// A key in one of its senses, as the catalogue reader above keys it.
QString inSense(const char* sense, const char* english) {
  return QString::fromUtf8(sense) + QChar(0x04) + QString::fromUtf8(english);
}

PlacesSeen& englishPlaces() {
  static PlacesSeen e;
  return e;
}

TEST_P(TranslatedPlaces, SettingsLibraryCardAndCameraShapesShowTheCatalogue) {
  const AppLanguage language = GetParam();
  if (englishPlaces().sidebar.isEmpty()) {
    englishPlaces() = walk(AppLanguage::english);
    ASSERT_EQ(englishPlaces().pageTitle, QStringLiteral("Recording"));
    ASSERT_EQ(englishPlaces().shapes, (QStringList{"Circle", "Rounded", "Square"}));
    ASSERT_EQ(englishPlaces().card.value(0), QStringLiteral("Take 3"));
    TearDown();
    SetUp();
  }
  const PlacesSeen seen = walk(language);
  const std::map<QString, QString> translations = catalogue(catalogueFile(language));
  const auto translated = [&](const QString& key) {
    const auto found = translations.find(key);
    return found == translations.end() ? QStringLiteral("(no entry for %1)").arg(key) : found->second;
  };

  // The sidebar: every page's title in its translation.
  QStringList expected;
  for (const SettingsPage page : allCases<SettingsPage>())
    expected << translated(QString::fromUtf8(settingsPageLook(page).title));
  EXPECT_EQ(seen.sidebar, expected);
  // The Recording page is the page of that name, not a recording in progress.
  EXPECT_EQ(seen.pageTitle, translated(QStringLiteral("Recording")));
  EXPECT_NE(seen.pageTitle, translated(inSense("in progress", "Recording")));
  // The take: its name and date in the language, the date in the language's own words.
  const QString date = abbreviatedDateTimeText(recorded(), QLocale(languageCode(language)).name());
  EXPECT_EQ(seen.card, (QStringList{fillFormat(translated(QStringLiteral("Take %1$@")), {QStringLiteral("3")}), date}));
  EXPECT_NE(date, englishPlaces().card.value(1));
  // The shapes: a shape's words, not a font's.
  EXPECT_EQ(seen.shapes, (QStringList{translated(QStringLiteral("Circle")), translated(QStringLiteral("Rounded")),
                                      translated(QStringLiteral("Square"))}));
  if (language == AppLanguage::german) {
    EXPECT_EQ(seen.pageTitle, QStringLiteral("Aufnahme"));
    EXPECT_EQ(seen.shapes, (QStringList{"Kreis", "Abgerundet", "Quadrat"}));
  } else {
    EXPECT_EQ(seen.pageTitle, QString::fromUtf8("録画"));
    EXPECT_EQ(seen.shapes, (QStringList{QString::fromUtf8("円"), QString::fromUtf8("角丸"), QString::fromUtf8("正方形")}));
    // Japanese names the rounded typeface a font's way, not the shape's.
    EXPECT_EQ(translated(inSense("font", "Rounded")), QString::fromUtf8("丸ゴシック"));
  }

  // What the user sees: each place painted differently from English, its words in glyphs the font has.
  for (const auto& [name, now, before] :
       {std::tuple{"sidebar", seen.sidebarPicture, englishPlaces().sidebarPicture},
        std::tuple{"library card", seen.cardPicture, englishPlaces().cardPicture},
        std::tuple{"camera shapes", seen.shapesPicture, englishPlaces().shapesPicture}}) {
    ASSERT_FALSE(now.isNull()) << name;
    EXPECT_GT(differingPixels(now, before), 200) << "the " << name << " looks as in English";
  }
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  const QString code = languageCode(language);
  seen.sidebarPicture.save(QStringLiteral(QV_ARTEFACTS_DIR "/settings-sidebar-%1.png").arg(code));
  seen.cardPicture.save(QStringLiteral(QV_ARTEFACTS_DIR "/take-card-%1.png").arg(code));
  seen.shapesPicture.save(QStringLiteral(QV_ARTEFACTS_DIR "/camera-shapes-%1.png").arg(code));
  const QFontMetrics metrics(window().font());
  for (const QString& text : seen.sidebar + seen.shapes + seen.card + QStringList{seen.pageTitle})
    for (const char32_t c : text.toUcs4())
      if (!QChar::isSpace(c)) EXPECT_TRUE(metrics.inFontUcs4(c)) << "no glyph in " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(GermanAndJapanese, TranslatedPlaces,
                         ::testing::Values(AppLanguage::german, AppLanguage::japanese),
                         [](const ::testing::TestParamInfo<AppLanguage>& info) {
                           return languageCode(info.param).toStdString();
                         });

// The painted parts of the window in a left-to-right and a right-to-left language.
class MirroredStudio : public LanguageWindow {};

QImage picture(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QColor over(const QColor& top, const QColor& ground) {
  const double a = top.alphaF();
  const auto mix = [a](int t, int g) { return int(std::lround(t * a + g * (1 - a))); };
  return QColor(mix(top.red(), ground.red()), mix(top.green(), ground.green()), mix(top.blue(), ground.blue()));
}

bool near(const QColor& a, const QColor& b, int within) {
  return std::abs(a.red() - b.red()) <= within && std::abs(a.green() - b.green()) <= within &&
         std::abs(a.blue() - b.blue()) <= within;
}

// The leftmost and rightmost columns of `area` holding ink: pixels well apart
// from `ground`; {-1, -1} when there are none.
std::pair<int, int> inkColumns(const QImage& image, const QRect& area, const QColor& ground) {
  std::pair<int, int> columns{-1, -1};
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue()) <= 48)
        continue;
      if (columns.first < 0 || x < columns.first) columns.first = x;
      columns.second = std::max(columns.second, x);
    }
  return columns;
}

// Arabic mirrors the record card (its knob at the right, its words right-aligned
// beside it, the keyboard hint at the left), the title bar's tabs (the first one at
// the right end) and the microphone card (its symbol at the right, its meter lit
// from the right); English keeps them as they were. Pictures of the dock and the
// title bar are kept for review.
TEST_F(MirroredStudio, DockCardsTabsAndMeterLeadFromTheRightInArabic) {
  struct Case {
    AppLanguage language;
    bool rightToLeft;
  };
  bool first = true;
  for (const Case c : {Case{AppLanguage::english, false}, Case{AppLanguage::arabic, true}}) {
    const QString code = languageCode(c.language);
    SCOPED_TRACE(code.toStdString());
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    startIn(c.language);
    ASSERT_EQ(window().layoutDirection(), c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    OutputDock& dock = *find<OutputDock>(window());
    // Leading and trailing places in a `width`-wide widget.
    const auto leading = [&](int width, int x) { return c.rightToLeft ? width - 1 - x : x; };

    // The record card: an idle record knob shows a red dot at its centre.
    RecordCard& record = *dock.recordCard();
    const QImage card = picture(record);
    const int w = card.width();
    const QColor red = Palette::red.resolve(record);
    const QRect knob = record.knob()->geometry();
    EXPECT_EQ(c.rightToLeft ? w - knob.right() - 1 : knob.left(), 10) << "the knob is not at the leading edge";
    EXPECT_TRUE(near(card.pixelColor(leading(w, 30), 30), red, 8)) << "no red dot at the leading edge";
    EXPECT_FALSE(near(card.pixelColor(leading(w, w - 31), 30), red, 40)) << "a red dot at the trailing edge";
    // Its words: the title and detail start 62 points from the leading edge, the
    // keyboard hint ends 14 from the trailing one.
    const QColor surface = card.pixelColor(w / 2, 3);
    const QRect words = c.rightToLeft ? QRect(4, 4, w - 60, 52) : QRect(56, 4, w - 60, 52);
    const auto [left, right] = inkColumns(card, words, surface);
    ASSERT_GE(left, 0) << "no words on the record card";
    EXPECT_NEAR(c.rightToLeft ? w - 1 - right : left, 62, 4) << "the words do not start at the text's leading edge";
    EXPECT_NEAR(c.rightToLeft ? left : w - 1 - right, 14, 4) << "the keyboard hint is not at the trailing edge";

    // The tabs: the first (the studio, in front) at the leading end of the track.
    SegmentedTrack& tabs = *find<TitleBar>(window())->tabChooser();
    EXPECT_EQ(tabs.segment(0)->x() > tabs.segment(2)->x(), c.rightToLeft);
    const QImage track = picture(tabs);
    const QColor sunken = Palette::sunken.resolve(tabs);
    const QColor chip = over(Palette::segmentSelected.resolve(tabs), sunken);
    EXPECT_TRUE(near(track.pixelColor(leading(track.width(), 6), track.height() / 2), chip, 6)) << "the chosen tab is not first";
    EXPECT_TRUE(near(track.pixelColor(leading(track.width(), track.width() - 7), track.height() / 2), sunken, 6));

    // The microphone card: its symbol leads, its meter lights from the leading edge.
    MicMeterCard& mic = *dock.micCard();
    emit engine().micLevelChanged(0.3f);  // four of twelve cells
    const QImage micPicture = picture(mic);
    const QRect meter = mic.meter()->geometry();
    const QColor ground = micPicture.pixelColor(meter.center().x(), meter.y() - 2);
    EXPECT_EQ(c.rightToLeft ? meter.x() : mic.width() - meter.right() - 1, 12) << "the meter is not at the trailing side";
    const int symbolX = leading(mic.width(), 20);
    EXPECT_TRUE(near(micPicture.pixelColor(symbolX, 25), over(Palette::textSecondary.resolve(mic), ground), 30))
        << "no microphone symbol at the leading edge";
    for (int i = 0; i < 12; ++i) {
      const QRectF cell = LevelMeter::segmentRect(meter.size(), i, 12, window().layoutDirection());
      const QPoint at = meter.topLeft() + cell.center().toPoint();
      const QColor ink = (i < 4 ? Palette::textBody : Palette::controlStrong).resolve(mic);
      EXPECT_TRUE(near(micPicture.pixelColor(at), over(ink, ground), 6)) << "cell " << i;
      if (i == 0) EXPECT_EQ(at.x() > mic.width() / 2, c.rightToLeft) << "the first cell is on the wrong side";
    }
    emit engine().micLevelChanged(0.f);

    QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
    EXPECT_TRUE(picture(dock).save(QStringLiteral(QV_ARTEFACTS_DIR "/dock-%1.png").arg(code)));
    EXPECT_TRUE(picture(*find<TitleBar>(window())).save(QStringLiteral(QV_ARTEFACTS_DIR "/titlebar-%1.png").arg(code)));
  }
}

}  // namespace
}  // namespace qv
