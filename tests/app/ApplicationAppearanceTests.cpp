/*
 * Checks that the stored appearance mode becomes the application's palette at launch, after later
 * writes and after the defaults are reopened, and that the two palettes hold together. The fixture
 * tests write a mode to a defaults file, call applyStoredAndObserve() and let the event loop run
 * before they read QGuiApplication::palette(). That palette and the standard defaults belong to
 * the whole process, so each of these tests points the defaults at its own temporary directory and
 * puts the palette back afterwards. The AppearancePalettes tests compare palettes as plain values
 * and touch neither.
 */
#include "app/shell/ApplicationAppearance.h"

#include "app/controls/Palette.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qv {
namespace {

// Counts application palette changes: the user-visible "touch" of the appearance.
class PaletteChangeCounter : public QObject {
 public:
  // A filter on the application object sees the events of every object in its thread, which is why
  // eventFilter() also checks who the event is for: one change passed on to other objects still
  // counts once.
  PaletteChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaletteChangeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) ++count;
    // False lets the event travel on, so counting never keeps a palette change from its receiver.
    return false;
  }
};

// Lightness runs from 0 to 255 and is the mean of the largest and smallest channel: (25, 28, 30)
// gives about 27 and is dark, (238, 238, 238) gives 238 and is light.
bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

class AppearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    savedPalette_ = QGuiApplication::palette();
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
  }
  void TearDown() override {
    // Change notices still queued from the test's writes are handled first; one handled after the
    // next line could replace the restored palette.
    QCoreApplication::processEvents();
    QGuiApplication::setPalette(savedPalette_);
  }

  // Looked up at each call, so a test that changes the standard path midway works on the defaults
  // in use at that moment.
  static UserDefaults& defaults() { return UserDefaults::standard(); }

  QTemporaryDir dir_;
  QPalette savedPalette_;
};

TEST_F(AppearanceTest, LaunchAppliesTheStoredModeAndWritesNothingBack) {
  struct Case {
    std::optional<QString> stored;
    bool expectDark;
  };
  // A missing mode and an unknown one both fall back to dark.
  const std::vector<Case> cases{
      {std::nullopt, true},
      {QStringLiteral("bogus"), true},
      {QStringLiteral("light"), false},
      {QStringLiteral("dark"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(QStringLiteral("<missing>")).toStdString());
    // Each case starts from the palette saved in SetUp(), so the result of the case before can't
    // pass for this one's.
    QGuiApplication::setPalette(savedPalette_);
    defaults().remove(appearanceModeKey);
    if (c.stored) defaults().setString(appearanceModeKey, *c.stored);

    applyStoredAndObserve();
    QCoreApplication::processEvents();

    const QPalette expected = c.expectDark ? darkPalette() : lightPalette();
    EXPECT_TRUE(QGuiApplication::palette() == expected);
    EXPECT_EQ(isDark(QGuiApplication::palette()), c.expectDark);
    // The fallback must stay out of the file: a missing key is still missing and "bogus" is still
    // "bogus".
    EXPECT_EQ(defaults().string(appearanceModeKey), c.stored);
  }
}

TEST_F(AppearanceTest, ModeChangeIsAppliedOnTheChangeNotification) {
  defaults().setString(appearanceModeKey, QStringLiteral("dark"));
  applyStoredAndObserve();
  // No events are processed before this check, so the launch call itself must set the palette
  // before it returns.
  ASSERT_TRUE(QGuiApplication::palette() == darkPalette());

  defaults().setString(appearanceModeKey, QStringLiteral("light"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(QGuiApplication::palette() == lightPalette());

  defaults().remove(appearanceModeKey);  // missing again means dark
  QCoreApplication::processEvents();
  EXPECT_TRUE(QGuiApplication::palette() == darkPalette());
}

TEST_F(AppearanceTest, ChangeWrittenOnAnotherThreadIsAppliedOnTheMainThread) {
  defaults().setString(appearanceModeKey, QStringLiteral("dark"));
  applyStoredAndObserve();

  std::thread writer([] { UserDefaults::standard().setString(appearanceModeKey, QStringLiteral("light")); });
  // After join() the write is complete, so one round of events on the main thread is enough and no
  // polling is needed.
  writer.join();
  QCoreApplication::processEvents();
  EXPECT_TRUE(QGuiApplication::palette() == lightPalette());
}

TEST_F(AppearanceTest, UnrelatedWritesDoNotTouchThePalette) {
  defaults().setString(appearanceModeKey, QStringLiteral("light"));
  applyStoredAndObserve();
  applyStoredAndObserve();  // a second launch call registers nothing more
  QCoreApplication::processEvents();

  // Created only after the launch change has been applied and its events processed, so the count
  // covers just the writes below.
  PaletteChangeCounter counter;
  defaults().setString(QStringLiteral("studioSettings.v1"), QStringLiteral("{}"));
  defaults().setBool(QStringLiteral("inspector.open.Camera"), true);
  defaults().setString(appearanceModeKey, QStringLiteral("light"));  // same mode written again
  QCoreApplication::processEvents();

  EXPECT_EQ(counter.count, 0);
  EXPECT_TRUE(QGuiApplication::palette() == lightPalette());
}

TEST_F(AppearanceTest, ReopenedDefaultsAreFollowed) {
  defaults().setString(appearanceModeKey, QStringLiteral("light"));
  applyStoredAndObserve();

  UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("other.conf")));
  applyStoredAndObserve();  // missing in the new file: dark
  EXPECT_TRUE(QGuiApplication::palette() == darkPalette());

  // No apply call follows this write, so it shows only if the second applyStoredAndObserve() also
  // began to watch the reopened defaults.
  defaults().setString(appearanceModeKey, QStringLiteral("light"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(QGuiApplication::palette() == lightPalette());
}

TEST(AppearancePalettes, SystemFollowsTheDesktopThenThePlatformPalette) {
  // QPalette's one-colour constructor uses the colour for the window too, so these two count as a
  // dark and a light platform.
  const QPalette darkPlatform(QColor(25, 28, 30));
  const QPalette lightPlatform(QColor(238, 238, 238));
  struct Case {
    const char* name;
    AppearanceMode mode;
    ColorSchemePreference desktop;
    const QPalette* platform;
    bool expectDark;
  };
  // Where the desktop or the mode should decide, at least one other input points the opposite way,
  // so following the wrong source gives the wrong palette. The platform decides only under
  // "system" with no preference.
  const std::vector<Case> cases{
      {"system, desktop dark", AppearanceMode::system, ColorSchemePreference::dark, &lightPlatform, true},
      {"system, desktop light", AppearanceMode::system, ColorSchemePreference::light, &darkPlatform, false},
      {"system, no preference, dark platform", AppearanceMode::system, ColorSchemePreference::noPreference,
       &darkPlatform, true},
      {"system, no preference, light platform", AppearanceMode::system, ColorSchemePreference::noPreference,
       &lightPlatform, false},
      {"light ignores a dark desktop", AppearanceMode::light, ColorSchemePreference::dark, &darkPlatform, false},
      {"dark ignores a light desktop", AppearanceMode::dark, ColorSchemePreference::light, &lightPlatform, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPalette palette = paletteFor(c.mode, c.desktop, *c.platform);
    EXPECT_TRUE(palette == (c.expectDark ? darkPalette() : lightPalette()));
  }
}

// The style's widgets and the views painting named colours must agree: the window,
// its text, fields, buttons and selection are the palette's colours of the same look.
TEST(AppearancePalettes, WindowRolesAreThePaletteColoursOfTheirLook) {
  struct Role {
    QPalette::ColorRole role;
    DynamicColor colour;
  };
  const std::vector<Role> roles{{QPalette::Window, Palette::canvas},       {QPalette::WindowText, Palette::textPrimary},
                                {QPalette::Base, Palette::surface},        {QPalette::Text, Palette::textPrimary},
                                {QPalette::Button, Palette::control},      {QPalette::ButtonText, Palette::textPrimary},
                                {QPalette::Highlight, Palette::accent},    {QPalette::HighlightedText, Palette::onAccent}};
  for (const auto& [appearance, palette] :
       {std::pair{Appearance::dark, darkPalette()}, std::pair{Appearance::light, lightPalette()}}) {
    // The look must be recoverable from the palette alone, since code that is handed only a
    // palette resolves its named colours that way.
    EXPECT_EQ(appearanceOf(palette), appearance);
    for (const Role& r : roles) {
      SCOPED_TRACE(std::to_string(int(appearance)) + " role " + std::to_string(int(r.role)));
      // The disabled group isn't compared, so its colours may differ from the named ones.
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        EXPECT_EQ(palette.color(group, r.role), r.colour.resolve(appearance));
    }
  }
}

TEST(AppearancePalettes, TextStandsOutFromItsBackgroundInEveryGroup) {
  struct Pair {
    QPalette::ColorRole foreground;
    QPalette::ColorRole background;
  };
  const std::vector<Pair> pairs{{QPalette::WindowText, QPalette::Window},
                                {QPalette::Text, QPalette::Base},
                                {QPalette::ButtonText, QPalette::Button},
                                {QPalette::ToolTipText, QPalette::ToolTipBase},
                                {QPalette::HighlightedText, QPalette::Highlight}};
  for (const auto& [name, palette] : {std::pair{"dark", darkPalette()}, std::pair{"light", lightPalette()}}) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(name) + " role " + std::to_string(int(p.foreground)));
        // The absolute difference serves light text on dark and dark text on light alike. The
        // limit of 90 is about a third of the scale: 200 on 40 passes with 160, 120 on 40 fails
        // with 80.
        const int contrast =
            std::abs(palette.color(group, p.foreground).lightness() - palette.color(group, p.background).lightness());
        EXPECT_GE(contrast, 90);
      }
    }
  }
  // The contrast check would also pass with the two palettes swapped; these lines rule that out.
  EXPECT_TRUE(isDark(darkPalette()));
  EXPECT_FALSE(isDark(lightPalette()));
}

}  // namespace
}  // namespace qv
