#pragma once
// Where the inspector panel lies in a shot of the real window, and the small acts
// the window suites repeat on it: a click by xdotool, the settings the running
// application stored, a picture kept for review.

#include "StudioApp.h"
#include "app/controls/Palette.h"
#include "app/inspector/InspectorView.h"
#include "app/root/TitleBar.h"
#include "inspector/InspectorTab.h"
#include "model/StudioSettings.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace qv::test {

inline bool near(QRgb p, const QColor& c, int within) {
  return std::abs(qRed(p) - c.red()) <= within && std::abs(qGreen(p) - c.green()) <= within &&
         std::abs(qBlue(p) - c.blue()) <= within;
}

// The title bar is the first row of the window's left edge in the surface
// colour; the tab bar and each section header have fixed heights.
struct PanelPlaces {
  int left = 0;
  int tabTop = 0;
  QPoint tab(InspectorTab t) const {
    int index = 0;
    while (allInspectorTabs[size_t(index)] != t) ++index;
    return {left + InspectorView::barInset + index * (45 + 2) + 22, tabTop + 22};
  }
  QPoint chip(InspectorTab t) const { return tab(t) - QPoint(0, 19); }
  // The top of the form, under the bar and its hairline.
  int formTop() const { return tabTop + 44 + InspectorView::barInset + 1; }
};

inline std::optional<PanelPlaces> panelPlaces(const QImage& shot, Appearance appearance) {
  const QColor surface = Palette::surface.resolve(appearance);
  int top = 0;
  while (top < shot.height() / 4 && !near(shot.pixel(4, top), surface, 3)) ++top;
  if (top >= shot.height() / 4) return std::nullopt;
  return PanelPlaces{shot.width() - InspectorView::inspectorWidth, top + TitleBar::barHeight + InspectorView::barInset};
}

inline bool clickAt(const std::string& window, QPoint at) {
  using namespace std::chrono_literals;
  return run("xdotool", {"mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y()), "click", "1"},
             30s);
}

inline StudioSettings storedSettings(const StudioApp& app) {
  UserDefaults::setStandardPath(app.settingsFile());  // re-reads the file
  return StudioSettings::load();
}

inline void saveReview(const QImage& picture, const QString& name, const QString& dir) {
  QDir().mkpath(dir);
  const QString path = dir + QLatin1Char('/') + name;
  EXPECT_TRUE(picture.save(path)) << path.toStdString();
  std::printf("  picture for review: %s\n", qPrintable(path));
}

}  // namespace qv::test
