/*
 * Turns the stored appearance mode, and in system mode the desktop's light or dark preference,
 * into one of two fixed palettes and sets it on the application. applyStoredAndObserve sets the
 * first palette and then watches the settings; later changes of the settings or the desktop come
 * back through reapplyIfChanged, which works out the wanted palette again and sets it only if it
 * differs. The platform's own palette has to be captured before the first replacement, because its
 * brightness feeds the choice.
 */
#include "app/ApplicationAppearance.h"

#include "platform/UserDefaults.h"

#include <QGuiApplication>
#include <QPointer>

#include <optional>
#include <vector>

namespace qv {

namespace {

// One palette role's colour; without a disabled colour, a disabled widget shows the normal one.
struct RoleColors {
  QPalette::ColorRole role;
  QColor normal;
  std::optional<QColor> disabled;
};

QPalette makePalette(const std::vector<RoleColors>& roles) {
  QPalette palette;
  for (const RoleColors& r : roles) {
    // All covers the Disabled group too, so the disabled colour has to be set after it or it would
    // be overwritten.
    palette.setColor(QPalette::All, r.role, r.normal);
    if (r.disabled) palette.setColor(QPalette::Disabled, r.role, *r.disabled);
  }
  return palette;
}

// The desktop's own palette, taken before this module first replaces it.
const QPalette& platformPalette() {
  // Filled by the first call alone. If that came after setPalette, it would hold one of our
  // palettes, and the platform's brightness would merely echo our own last choice.
  static const QPalette palette = QGuiApplication::palette();
  return palette;
}

// Observers live on the main thread; QPointer notices when the standard defaults
// are re-opened (tests point them at a new file).
QObject* observerContext() {
  static QObject* context = new QObject;
  return context;
}
QPointer<UserDefaults> observedDefaults;
bool observingDesktop = false;

ColorSchemePreference desktopPreference() {
  DesktopColorScheme& scheme = DesktopColorScheme::instance();
  // Connected once, on the first use of system mode. The connection stays when the user later
  // picks a fixed mode; a desktop change then yields the same palette and reapplyIfChanged returns
  // early.
  if (!observingDesktop) {
    observingDesktop = true;
    QObject::connect(&scheme, &DesktopColorScheme::changed, observerContext(), [] { reapplyIfChanged(); });
  }
  return scheme.preference();
}

QPalette wantedPalette() {
  const AppearanceMode mode = storedAppearanceMode();
  const ColorSchemePreference desktop =
      mode == AppearanceMode::system ? desktopPreference() : ColorSchemePreference::noPreference;
  return paletteFor(mode, desktop, platformPalette());
}

void observeDefaults() {
  UserDefaults* defaults = &UserDefaults::standard();
  // The same store is already connected, and a second connection would run the handler twice for
  // each change. Once a store is destroyed the QPointer reads null, so its successor is connected
  // even at the same address.
  if (observedDefaults == defaults) return;
  observedDefaults = defaults;
  // Queued: the palette changes on the main thread, after the write that caused it.
  QObject::connect(defaults, &UserDefaults::changed, observerContext(), [] { reapplyIfChanged(); },
                   Qt::QueuedConnection);
}

}  // namespace

QPalette darkPalette() {
  // The window's lightness of 45 is the backdrop; a disabled field's Base moves towards it, from
  // 30 to 40, so the field stands out less.
  const QColor text(235, 235, 235);
  const QColor disabledText(120, 120, 120);
  return makePalette({
      {QPalette::Window, QColor(45, 45, 45), std::nullopt},
      {QPalette::WindowText, text, disabledText},
      {QPalette::Base, QColor(30, 30, 30), QColor(40, 40, 40)},
      {QPalette::AlternateBase, QColor(38, 38, 38), std::nullopt},
      {QPalette::ToolTipBase, QColor(60, 60, 60), std::nullopt},
      {QPalette::ToolTipText, text, std::nullopt},
      {QPalette::PlaceholderText, QColor(140, 140, 140), disabledText},
      {QPalette::Text, text, disabledText},
      {QPalette::Button, QColor(62, 62, 62), QColor(52, 52, 52)},
      {QPalette::ButtonText, text, disabledText},
      {QPalette::BrightText, QColor(255, 90, 80), std::nullopt},
      {QPalette::Light, QColor(85, 85, 85), std::nullopt},
      {QPalette::Midlight, QColor(70, 70, 70), std::nullopt},
      {QPalette::Mid, QColor(50, 50, 50), std::nullopt},
      {QPalette::Dark, QColor(25, 25, 25), std::nullopt},
      {QPalette::Shadow, QColor(0, 0, 0), std::nullopt},
      {QPalette::Highlight, QColor(10, 132, 255), QColor(80, 80, 80)},
      {QPalette::HighlightedText, QColor(255, 255, 255), QColor(160, 160, 160)},
      {QPalette::Link, QColor(64, 156, 255), std::nullopt},
      {QPalette::LinkVisited, QColor(180, 130, 255), std::nullopt},
  });
}

QPalette lightPalette() {
  const QColor text(30, 30, 30);
  const QColor disabledText(160, 160, 160);
  return makePalette({
      {QPalette::Window, QColor(236, 236, 236), std::nullopt},
      {QPalette::WindowText, text, disabledText},
      {QPalette::Base, QColor(255, 255, 255), QColor(245, 245, 245)},
      {QPalette::AlternateBase, QColor(245, 245, 245), std::nullopt},
      {QPalette::ToolTipBase, QColor(250, 250, 250), std::nullopt},
      {QPalette::ToolTipText, text, std::nullopt},
      {QPalette::PlaceholderText, QColor(128, 128, 128), disabledText},
      {QPalette::Text, text, disabledText},
      {QPalette::Button, QColor(246, 246, 246), QColor(238, 238, 238)},
      {QPalette::ButtonText, text, disabledText},
      {QPalette::BrightText, QColor(220, 40, 30), std::nullopt},
      {QPalette::Light, QColor(255, 255, 255), std::nullopt},
      {QPalette::Midlight, QColor(227, 227, 227), std::nullopt},
      {QPalette::Mid, QColor(190, 190, 190), std::nullopt},
      {QPalette::Dark, QColor(160, 160, 160), std::nullopt},
      {QPalette::Shadow, QColor(105, 105, 105), std::nullopt},
      {QPalette::Highlight, QColor(0, 122, 255), QColor(200, 200, 200)},
      {QPalette::HighlightedText, QColor(255, 255, 255), QColor(120, 120, 120)},
      {QPalette::Link, QColor(0, 102, 204), std::nullopt},
      {QPalette::LinkVisited, QColor(120, 60, 180), std::nullopt},
  });
}

QPalette paletteFor(AppearanceMode mode, ColorSchemePreference desktop, const QPalette& platform) {
  // Lightness runs from 0 to 255: a window of (45, 45, 45) gives 45 and counts as dark, one of
  // (236, 236, 236) gives 236 and counts as light. The platform palette is only this hint; its
  // colours are not returned.
  const bool platformIsDark = platform.color(QPalette::Window).lightness() < 128;
  return wantsDarkAppearance(mode, desktop, platformIsDark) ? darkPalette() : lightPalette();
}

void applyStoredAndObserve() {
  platformPalette();  // before the first change
  QGuiApplication::setPalette(wantedPalette());
  observeDefaults();
}

void reapplyIfChanged() {
  platformPalette();
  const QPalette wanted = wantedPalette();
  if (QGuiApplication::palette() == wanted) return;
  QGuiApplication::setPalette(wanted);
}

}  // namespace qv
