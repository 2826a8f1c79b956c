// Every text colour the views draw, on every surface it is drawn on, in the light
// and the dark appearance, reads at a WCAG contrast ratio of at least 4.5:1; so
// does the go-live sheet's text field, its border measured from the pixels it
// paints on the sheet.
#include "ControlPaint.h"
#include "app/controls/Palette.h"
#include "app/golive/SheetLabel.h"
#include "app/shell/ApplicationAppearance.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <string>

namespace qv {
namespace {

// Undoes the sRGB transfer curve for one channel in 0..1, since contrast compares light and not
// stored values. Near black the curve is a straight line, above 0.03928 a power: 0.5 gives about
// 0.21.
double channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The weights sum to 1, so white gives 1 and black 0. Alpha is ignored, so a translucent colour
// has to be composited before it comes here.
double luminance(const QColor& c) {
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour goes on top, so the order of the arguments doesn't matter. White on black
// gives 1.05 / 0.05 = 21, equal colours give 1.
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double enough = 4.5;

// Holds the colour unresolved, so that one table serves both appearances; each run resolves it
// against its own palette.
struct Named {
  const char* name;
  DynamicColor colour;
};

const Named texts[] = {{"textPrimary", Palette::textPrimary},     {"textBody", Palette::textBody},
                       {"textSecondary", Palette::textSecondary}, {"textTertiary", Palette::textTertiary},
                       {"accentText", Palette::accentText},       {"redText", Palette::redText}};
// The window, the sidebar and cards, tooltips and popovers, the go-live sheet,
// a selected row.
const Named surfaces[] = {{"canvas", Palette::canvas},     {"surface", Palette::surface},
                          {"elevated", Palette::elevated}, {"sunken", Palette::sunken},
                          {"control", Palette::control}};

class Contrast : public ::testing::TestWithParam<Appearance> {};

TEST_P(Contrast, EveryTextColourReadsOnEverySurface) {
  const QPalette palette = GetParam() == Appearance::dark ? darkPalette() : lightPalette();
  // Starts above 21, the highest ratio there is, so the first pair replaces it.
  double lowest = 100;
  std::string lowestPair;
  for (const Named& text : texts) {
    for (const Named& surface : surfaces) {
      // A text colour may be translucent, and then what reads is its mix with this surface, not
      // the colour itself.
      const QColor ink = test::over(text.colour.resolve(palette), surface.colour.resolve(palette));
      const double ratio = contrast(ink, surface.colour.resolve(palette));
      EXPECT_GE(ratio, enough) << text.name << " on " << surface.name;
      if (ratio < lowest) lowest = ratio, lowestPair = std::string(text.name) + " on " + surface.name;
    }
  }
  std::printf("lowest: %s at %.2f:1\n", lowestPair.c_str(), lowest);
}

TEST_P(Contrast, TheWidgetsTextRolesReadOnTheirBackgrounds) {
  const QPalette palette = GetParam() == Appearance::dark ? darkPalette() : lightPalette();
  // Each pair is the text's role, then the role of the ground behind it.
  const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {
      {QPalette::WindowText, QPalette::Window},      {QPalette::Text, QPalette::Base},
      {QPalette::PlaceholderText, QPalette::Base},   {QPalette::ButtonText, QPalette::Button},
      {QPalette::ToolTipText, QPalette::ToolTipBase}, {QPalette::HighlightedText, QPalette::Highlight}};
  for (auto [ink, ground] : roles) {
    EXPECT_GE(contrast(palette.color(QPalette::Active, ink), palette.color(QPalette::Active, ground)), enough)
        << "role " << int(ink) << " on role " << int(ground);
  }
}

TEST_P(Contrast, TheGoLiveSheetsFieldsStandOutFromTheSheet) {
  // Has to come before the widgets are made, so that they start out with this appearance's
  // palette.
  test::AppearanceScope appearance(GetParam());
  QWidget sheet;
  sheet.setAutoFillBackground(true);
  QPalette colours = sheet.palette();
  colours.setColor(QPalette::Window, Palette::sunken.resolve(colours));  // as the sheet paints itself
  sheet.setPalette(colours);
  auto* column = new QVBoxLayout(&sheet);
  // The margins leave a band of bare sheet round the field, which is where the ground is sampled.
  column->setContentsMargins(10, 10, 10, 10);
  QLineEdit* field = styledField(new QLineEdit(QStringLiteral("rtmps://live.example.com/app"), &sheet));
  column->addWidget(field);
  sheet.resize(300, 60);
  sheet.show();
  const QImage shot = test::render(sheet);
  const QColor ground = shot.pixelColor(3, 3);
  // The field's left edge, halfway down and so away from the corners. Widget coordinates index the
  // image directly, which needs a device pixel ratio of 1.
  const QColor border = shot.pixelColor(field->x(), field->y() + field->height() / 2);
  // Four pixels in from the right edge: past the border, and beyond the end of the left-aligned
  // address.
  const QColor inside = shot.pixelColor(field->x() + field->width() - 4, field->y() + field->height() / 2);
  EXPECT_GE(contrast(border, ground), enough) << border.name().toStdString() << " on " << ground.name().toStdString();
  EXPECT_GE(contrast(field->palette().color(QPalette::Text), inside), enough);
  EXPECT_GE(contrast(Palette::textPrimary.resolve(sheet), inside), enough);
  EXPECT_GE(contrast(Palette::textTertiary.resolve(sheet), inside), enough) << "the placeholder";
}

// The suffix makes a failure name its appearance, as in
// Appearances/Contrast.TheGoLiveSheetsFieldsStandOutFromTheSheet/dark.
INSTANTIATE_TEST_SUITE_P(Appearances, Contrast, ::testing::Values(Appearance::light, Appearance::dark),
                         [](const auto& info) { return info.param == Appearance::dark ? "dark" : "light"; });

}  // namespace
}  // namespace qv
