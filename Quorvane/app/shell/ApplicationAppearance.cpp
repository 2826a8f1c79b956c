#include "app/shell/ApplicationAppearance.h"

#include "app/controls/Palette.h"
#include "platform/UserDefaults.h"

#include <QGuiApplication>
#include <QPointer>

#include <optional>
#include <vector>

namespace qv {

namespace {

// Each role of the application's palette named by the palette colour it shows, so
// that widgets drawn by the style and views painting `Palette` members agree.
struct RoleColors {
  QPalette::ColorRole role;
  DynamicColor normal;
  std::optional<DynamicColor> disabled;
};

const std::vector<RoleColors>& roleColors() {
  static const std::vector<RoleColors> roles{
      {QPalette::Window, Palette::canvas, std::nullopt},
      {QPalette::WindowText, Palette::textPrimary, Palette::placeholder},
      {QPalette::Base, Palette::surface, Palette::canvas},
      {QPalette::AlternateBase, Palette::control, std::nullopt},
      {QPalette::ToolTipBase, Palette::elevated, std::nullopt},
      {QPalette::ToolTipText, Palette::textPrimary, std::nullopt},
      {QPalette::PlaceholderText, Palette::textTertiary, Palette::placeholder},
      {QPalette::Text, Palette::textPrimary, Palette::placeholder},
      {QPalette::Button, Palette::control, Palette::surface},
      {QPalette::ButtonText, Palette::textPrimary, Palette::placeholder},
      {QPalette::BrightText, Palette::red, std::nullopt},
      {QPalette::Light, Palette::elevated, std::nullopt},
      {QPalette::Midlight, Palette::control, std::nullopt},
      {QPalette::Mid, Palette::controlStrong, std::nullopt},
      {QPalette::Dark, Palette::placeholder, std::nullopt},
      {QPalette::Shadow, Palette::shadow, std::nullopt},
      {QPalette::Highlight, Palette::accent, Palette::controlStrong},
      {QPalette::HighlightedText, Palette::onAccent, Palette::textTertiary},
      {QPalette::Link, Palette::accent, std::nullopt},
      {QPalette::LinkVisited, Palette::accentText, std::nullopt},
  };
  return roles;
}

// Roles are opaque: the style fills with them (the palette's translucent shadow is
// taken at full strength).
QColor opaque(const DynamicColor& colour, Appearance appearance) {
  QColor c = colour.resolve(appearance);
  c.setAlpha(255);
  return c;
}

QPalette makePalette(Appearance appearance) {
  QPalette palette;
  for (const RoleColors& r : roleColors()) {
    palette.setColor(QPalette::All, r.role, opaque(r.normal, appearance));
    if (r.disabled) palette.setColor(QPalette::Disabled, r.role, opaque(*r.disabled, appearance));
  }
  return palette;
}

// The desktop's own palette, taken before this module first replaces it.
const QPalette& platformPalette() {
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
  if (observedDefaults == defaults) return;
  observedDefaults = defaults;
  // Queued: the palette changes on the main thread, after the write that caused it.
  QObject::connect(defaults, &UserDefaults::changed, observerContext(), [] { reapplyIfChanged(); },
                   Qt::QueuedConnection);
}

}  // namespace

QPalette darkPalette() { return makePalette(Appearance::dark); }

QPalette lightPalette() { return makePalette(Appearance::light); }

QPalette paletteFor(AppearanceMode mode, ColorSchemePreference desktop, const QPalette& platform) {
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
