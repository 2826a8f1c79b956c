// A light/dark switch made in the settings window while the program runs, as a
// user makes it: the Theme control on the General page, clicked with xdotool. The
// controls of the studio's Presenter tab, a text overlay's editor, the editor
// (empty, then with a take recorded with the chord) and the library are read from shots of the screen afterwards: their text
// and symbols keep their contrast against what is painted behind them, and their
// grounds take the new appearance's colours.
#include "EditorX11Support.h"

#include "app/editorui/TakesList.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Segmented.h"
#include "app/inspector/InspectorTabButton.h"
#include "app/inspector/InspectorView.h"
#include "app/root/TitleBar.h"
#include "inspector/InspectorTab.h"
#include "model/Appearance.h"
#include "model/SettingsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <map>

namespace qv {
namespace {

using namespace livestudio;
using namespace editorx11;

double luminance(QRgb c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a shot shows in one control's place: the colour most of it is painted in
// (its ground) and the strongest contrast of any pixel against it (its ink).
struct Reading {
  QRgb ground = 0;
  double ratio = 1;
};

Reading readArea(const QImage& screen, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect r = area.intersected(screen.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++counts[screen.pixel(x, y) | 0xFF000000];
  Reading reading;
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) most = n, reading.ground = colour;
  for (const auto& [colour, n] : counts) reading.ratio = std::max(reading.ratio, contrast(colour, reading.ground));
  return reading;
}

std::string hexOf(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toStdString(); }

bool isDarkGround(QRgb c) { return qGray(c) < 128; }

QRect globalRect(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// One control to read: where it is (a part of the widget, when given), the
// contrast it needs (4.5 for text, 3 for symbols, 1 for a bare ground), and the
// ground it must show when there is a named one.
struct Control {
  std::string name;
  QWidget* widget;
  double needed;
  std::optional<DynamicColor> ground;
  std::optional<QRect> part = {};

  QRect area() const {
    const QRect whole(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return part ? part->translated(whole.topLeft()) : whole;
  }
};

class AppearanceSwitchX11 : public LiveStudioX11 {
 protected:
  QImage screen() {
    const QString path = dir_->filePath(QStringLiteral("screen.png"));
    QFile::remove(path);
    if (!run("import", {"-window", "root", path.toStdString()}, 30s)) return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  static bool clickWidget(const QWidget& w, QPoint at) {
    const QPoint p = w.mapToGlobal(at);
    return xdo({"mousemove", "--sync", std::to_string(p.x()), std::to_string(p.y()), "click", "1"});
  }
  // Findings for each control not reading as it must in `appearance`; empty when all do.
  std::string findings(const std::vector<Control>& controls, Appearance appearance, const char* keepAs) {
    QImage shot;
    std::string found;
    // Repaints land a moment after the switch: read again until all agree or time is up.
    // Only a screen that stays the same between two shots is read: a window just
    // moved away leaves the one under it to repaint.
    QImage previous;
    pumpUntil(
        [&] {
          previous = shot;
          shot = screen();
          found = "the screen is still changing";
          if (previous.isNull()) return false;
          for (const Control& c : controls)
            if (previous.copy(c.area()) != shot.copy(c.area())) return false;
          found.clear();
          for (const Control& c : controls) {
            if (!c.widget->isVisible()) {
              found += c.name + ": not shown; ";
              continue;
            }
            for (QWidget* other : QApplication::topLevelWidgets())
              if (other != c.widget->window() && other->isVisible() && other->frameGeometry().intersects(globalRect(*c.widget)))
                found += c.name + ": under another window; ";
            const Reading r = readArea(shot, c.area());
            const bool groundFollows =
                c.ground ? Rgb::of(r.ground & 0xFFFFFF).near(paletteRgb(*c.ground, appearance), 4)
                         : isDarkGround(r.ground) == (appearance == Appearance::dark);
            if (!groundFollows || r.ratio < c.needed)
              found += c.name + ": " + hexOf(r.ground) + " ground, contrast " + std::to_string(r.ratio) + "; ";
          }
          return found.empty();
        },
        20s);
    keep(shot, keepAs);
    return found;
  }
};

TEST_F(AppearanceSwitchX11, ControlsOfEveryPageFollowALiveSwitchOfAppearance) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  UserDefaults::standard().setString(appearanceModeKey, QStringLiteral("light"));
  storeInspectorTab(UserDefaults::standard(), InspectorTab::presenter);
  {
    StudioSettings s;
    s.teleprompterScript = QStringLiteral("Welcome everyone to the show");
    ASSERT_TRUE(s.save());
  }
  AppDelegate delegate(clipEngine());
  StudioEngine& engine = delegate.engine();
  const std::string launched = finishLaunchOnSecondMonitor(delegate);
  ASSERT_TRUE(launched.empty()) << launched;
  MainWindow& window = *delegate.mainWindow();
  const auto find = [&](auto* kind, const QString& name) -> decltype(kind) {
    for (auto* w : window.findChildren<decltype(kind)>())
      if (w->objectName() == name || w->accessibleName() == name || w->property("text").toString() == name) return w;
    return nullptr;
  };
  // Views without a meta-object of their own: found by their C++ type.
  const auto view = [&](auto* kind) -> decltype(kind) {
    for (QWidget* w : window.findChildren<QWidget*>())
      if (auto* found = dynamic_cast<decltype(kind)>(w)) return found;
    return nullptr;
  };
  auto* bar = view((TitleBar*)nullptr);
  ASSERT_TRUE(bar);
  // 0 studio, 1 editor, 2 library; true once `shown` is visible. A click the busy
  // window drops is given again, as a user would.
  const auto openTab = [&](int index, QWidget* shown) {
    const QPoint at(bar->width() / 2 + (index - 1) * TitleBar::chooserWidth / 3, TitleBar::barHeight / 2);
    return pumpUntil([&] {
      clickWidget(*bar, at);
      return pumpUntil([&] { return shown->isVisible(); }, 3s);
    }, 30s);
  };
  // The Theme control: Light and Dark among its segments (System, Light, Dark).
  const auto chooseTheme = [&](AppearanceMode mode) -> std::string {
    QWidget* settings = nullptr;
    if (!pumpUntil([&] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().startsWith(QStringLiteral("Settings"))) settings = w;
          if (!settings) xdo({"key", "--clearmodifiers", "ctrl+comma"});
          return settings != nullptr;
        }, 30s))
      return "no settings window";
    // Beside the main window on the second monitor, where a window manager would put it.
    settings->move(capturedWidth + 200, 120);
    settings->raise();
    pumpUntil([&] { return settings->pos() == QPoint(capturedWidth + 200, 120); }, 5s);
    if (!clickWidget(*settings, QPoint(100, 10 + int(SettingsPage::general) * 34 + 16))) return "no click";
    QWidget* theme = nullptr;
    pumpUntil([&] {
      for (QWidget* w : settings->findChildren<QWidget*>())
        if (w->isVisible() && dynamic_cast<SegmentedTrack*>(w))
          for (QLabel* label : w->parentWidget()->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Theme")) theme = w;
      return theme != nullptr;
    }, 20s);
    if (!theme) return "no Theme control on the General page";
    const int segment = theme->width() / 3;
    if (!clickWidget(*theme, QPoint(segment * int(mode) + segment / 2, theme->height() / 2))) return "no click";
    if (!pumpUntil([&] { return appearanceOf(QApplication::palette()) == (mode == AppearanceMode::dark ? Appearance::dark : Appearance::light); }, 20s))
      return "the appearance never changed";
    // Out of the main window's way, still open.
    settings->move(60, 60);
    settings->raise();
    pumpUntil([&] { return settings->pos() == QPoint(60, 60); }, 5s);
    return {};
  };

  // Light at launch; the editor shown, empty, while the switch to dark is made.
  // A bare X server may drop the very first click of a fresh window: a user would click again.
  auto* takes = view((TakesList*)nullptr);
  auto* search = find((QWidget*)nullptr, QStringLiteral("librarySearch"));
  ASSERT_TRUE(takes && search);
  ASSERT_TRUE(openTab(1, takes));
  ASSERT_TRUE(pumpUntil([&] { return find((QWidget*)nullptr, QStringLiteral("editorEmpty"))->isVisible(); }, 30s));
  std::string trouble = chooseTheme(AppearanceMode::dark);
  ASSERT_TRUE(trouble.empty()) << trouble;
  auto* empty = find((QWidget*)nullptr, QStringLiteral("editorEmpty"));
  QList<QLabel*> emptyLabels = empty->findChildren<QLabel*>();
  ASSERT_EQ(emptyLabels.size(), 2);
  EXPECT_EQ(findings({{"the empty editor's note", emptyLabels[1], 4.5, {}},
                      {"the takes hint", find((QLabel*)nullptr, QStringLiteral("takesHint")), 4.5, {}}},
                     Appearance::dark, "switch-editor-empty-dark"),
            "");

  // The Presenter form is made afresh each time its tab is chosen: its script field
  // is looked up each time, and its Teleprompter section opened with a click on
  // the header, scrolled into view with the wheel first when needed.
  const auto scriptField = [&] { return find((QPlainTextEdit*)nullptr, QStringLiteral("Teleprompter script")); };
  const auto showScript = [&] {
    return pumpUntil([&] {
      QWidget* section = find((QWidget*)nullptr, QStringLiteral("section Teleprompter"));
      if (!section || !section->isVisible()) return false;
      QWidget* viewport = section->parentWidget();
      while (viewport && viewport->objectName() != QStringLiteral("qt_scrollarea_viewport")) viewport = viewport->parentWidget();
      const QRect header(section->mapToGlobal(QPoint(0, 0)), QSize(section->width(), InspectorSection::headerHeight));
      if (viewport && !globalRect(*viewport).contains(header)) {
        const QPoint middle = viewport->mapToGlobal(viewport->rect().center());
        xdo({"mousemove", "--sync", std::to_string(middle.x()), std::to_string(middle.y()), "click", "5"});
      } else if (!scriptField()->isVisible()) {
        clickWidget(*section, QPoint(section->width() / 2, InspectorSection::headerHeight / 2));
      }
      return pumpUntil([&] { return scriptField()->isVisible(); }, 2s);
    }, 40s);
  };
  ASSERT_TRUE(openTab(0, find((QWidget*)nullptr, QStringLiteral("inspector"))));
  ASSERT_TRUE(showScript());
  EXPECT_EQ(findings({{"the teleprompter script", scriptField()->viewport(), 4.5, Palette::sunken}}, Appearance::dark,
                     "switch-presenter-dark"),
            "");

  // The Overlays tab and its Text button: the new text overlay's editor shows.
  auto* inspector = view((InspectorView*)nullptr);
  ASSERT_TRUE(inspector);
  QAbstractButton* overlaysTab = inspector->tabButton(InspectorTab::overlays);
  ASSERT_TRUE(pumpUntil([&] {
    clickWidget(*overlaysTab, overlaysTab->rect().center());
    return pumpUntil([&] { return storedInspectorTab(UserDefaults::standard()) == InspectorTab::overlays; }, 3s);
  }, 30s));
  const auto overlayText = [&] { return find((QPlainTextEdit*)nullptr, QStringLiteral("Overlay text")); };
  ASSERT_TRUE(pumpUntil([&] {
    QAbstractButton* text = nullptr;
    for (auto* b : inspector->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->text() == QStringLiteral("Text")) text = b;
    if (text) clickWidget(*text, text->rect().center());
    return pumpUntil([&] { return overlayText() && overlayText()->isVisible(); }, 3s);
  }, 30s));
  EXPECT_EQ(findings({{"the overlay's text", overlayText()->viewport(), 4.5, Palette::sunken}}, Appearance::dark,
                     "switch-overlay-dark"),
            "");

  // The field's rim in the control colour, the words typed in it on its own ground.
  const auto searchField = [&] {
    return std::vector<Control>{{"the search field's rim", search, 1, Palette::control, QRect(0, 0, 8, search->height())},
                                {"the search words", search->findChild<QLineEdit*>(), 4.5, {}}};
  };
  ASSERT_TRUE(openTab(2, search));
  ASSERT_TRUE(clickWidget(*search->findChild<QLineEdit*>(), QPoint(20, 10)));
  ASSERT_TRUE(xdo({"type", "--delay", "40", "WWW"}));
  ASSERT_TRUE(pumpUntil([&] { return search->findChild<QLineEdit*>()->text() == QStringLiteral("WWW"); }, 20s));
  // Tab on to the next control: a blinking caret would never let the field hold still.
  ASSERT_TRUE(xdo({"key", "Tab"}));
  ASSERT_TRUE(pumpUntil([&] { return !search->findChild<QLineEdit*>()->hasFocus(); }, 20s));
  EXPECT_EQ(findings(searchField(), Appearance::dark,
                     "switch-library-dark"),
            "");

  // A take recorded, opened in the editor and given a zoom block (so Undo has work), then
  // back to light with it open.
  // The record chord, pressed twice in the window.
  ASSERT_TRUE(pumpUntil([&] {
    xdo({"key", "--clearmodifiers", "ctrl+shift+r"});
    return pumpUntil([&] { return engine.isRecording(); }, 5s);
  }, 30s));
  ASSERT_TRUE(pumpUntil([&] { return engine.recordElapsed() > 2.0; }, 60s));
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  ASSERT_TRUE(pumpUntil([&] { return !engine.isRecording(); }, 30s));
  ASSERT_TRUE(pumpUntil([&] { return !engine.takes().isFinishingTake() && engine.takes().lastTake(); }, 60s));
  ASSERT_TRUE(openTab(1, takes));
  ASSERT_TRUE(pumpUntil([&] { return !takes->rows().isEmpty() && takes->rows().front()->isVisible(); }, 30s));
  ASSERT_TRUE(clickWidget(*takes->rows().front(), takes->rows().front()->rect().center()));
  QWidget* addZoom = nullptr;
  ASSERT_TRUE(pumpUntil([&] { return (addZoom = find((QWidget*)nullptr, QStringLiteral("Add zoom"))) && addZoom->isVisible(); }, 60s));
  ASSERT_TRUE(clickWidget(*addZoom, addZoom->rect().center()));
  ASSERT_TRUE(pumpUntil([&] { return find((QWidget*)nullptr, QStringLiteral("undo"))->isEnabled(); }, 20s));
  trouble = chooseTheme(AppearanceMode::light);
  ASSERT_TRUE(trouble.empty()) << trouble;

  std::vector<Control> editor{{"Export", find((QWidget*)nullptr, QStringLiteral("export")), 4.5, Palette::textPrimary},
                              {"Undo", find((QWidget*)nullptr, QStringLiteral("undo")), 3, {}}};
  auto* timeline = find((QWidget*)nullptr, QStringLiteral("editorTimeline"));
  ASSERT_TRUE(timeline);
  editor.push_back({"the timeline lanes' ground", find((QWidget*)nullptr, QStringLiteral("timelineLanes")), 1, {}});
  for (QLabel* label : timeline->findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) editor.push_back({"lane label " + label->text().toStdString(), label, 4.5, {}});
    else if (!label->pixmap().isNull()) editor.push_back({"zoom symbol", label, 3, {}});
  }
  ASSERT_GE(editor.size(), 2u + 5 + 2);
  EXPECT_EQ(findings(editor, Appearance::light, "switch-editor-light"), "");

  ASSERT_TRUE(openTab(0, overlayText()));
  EXPECT_EQ(findings({{"the overlay's text", overlayText()->viewport(), 4.5, Palette::sunken}}, Appearance::light,
                     "switch-overlay-light"),
            "");
  QAbstractButton* presenterTab = inspector->tabButton(InspectorTab::presenter);
  ASSERT_TRUE(pumpUntil([&] {
    clickWidget(*presenterTab, presenterTab->rect().center());
    return pumpUntil([&] { return storedInspectorTab(UserDefaults::standard()) == InspectorTab::presenter; }, 3s);
  }, 30s));
  ASSERT_TRUE(showScript());
  EXPECT_EQ(findings({{"the teleprompter script", scriptField()->viewport(), 4.5, Palette::sunken}}, Appearance::light,
                     "switch-presenter-light"),
            "");
  ASSERT_TRUE(openTab(2, search));
  EXPECT_EQ(findings(searchField(), Appearance::light,
                     "switch-library-light"),
            "");
}

}  // namespace
}  // namespace qv
