#pragma once
// Helpers for checking what a painted control put on screen: the application in a
// known appearance, a widget rendered offscreen, and palette colours composited the
// way the window shows them.

#include "app/controls/DynamicColor.h"
#include "app/shell/ApplicationAppearance.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPalette>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace qv::test {

// Sets the application to light or dark for one test and restores it afterwards.
class AppearanceScope {
 public:
  explicit AppearanceScope(Appearance appearance) : saved_(QGuiApplication::palette()) { set(appearance); }
  ~AppearanceScope() { QGuiApplication::setPalette(saved_); }
  AppearanceScope(const AppearanceScope&) = delete;
  AppearanceScope& operator=(const AppearanceScope&) = delete;

  static void set(Appearance appearance) {
    QGuiApplication::setPalette(appearance == Appearance::dark ? darkPalette() : lightPalette());
  }

 private:
  QPalette saved_;
};

// `top` drawn over the opaque `bottom`, as source-over with `coverage` of the pixel.
inline QColor over(const QColor& top, const QColor& bottom, double coverage = 1) {
  const double a = top.alphaF() * coverage;
  auto mix = [a](int t, int b) { return static_cast<int>(std::lround(t * a + b * (1 - a))); };
  return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()));
}

// The window colour under every top-level control.
inline QColor windowColour() { return QGuiApplication::palette().color(QPalette::Window); }

// A palette colour as it shows on the window in the current appearance.
inline QColor onWindow(const DynamicColor& colour) {
  return over(colour.resolve(QGuiApplication::palette()), windowColour());
}

inline QImage render(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline ::testing::AssertionResult pixelNear(const QImage& image, QPoint at, const QColor& expected, int tolerance = 3) {
  if (!image.rect().contains(at)) return ::testing::AssertionFailure() << "point outside the image";
  const QColor got = image.pixelColor(at);
  if (std::abs(got.red() - expected.red()) <= tolerance && std::abs(got.green() - expected.green()) <= tolerance &&
      std::abs(got.blue() - expected.blue()) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "pixel (" << at.x() << "," << at.y() << ") is " << got.name().toStdString()
                                       << ", expected " << expected.name().toStdString();
}

// Whether any pixel of the image lies near `expected` (text: antialiased edges aside,
// the stems carry the ink's own colour).
inline bool anyPixelNear(const QImage& image, const QColor& expected, int tolerance = 8) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor got = image.pixelColor(x, y);
      if (std::abs(got.red() - expected.red()) <= tolerance && std::abs(got.green() - expected.green()) <= tolerance &&
          std::abs(got.blue() - expected.blue()) <= tolerance) {
        return true;
      }
    }
  }
  return false;
}

// A translation table held in memory, installed for one test.
class TableTranslator : public QTranslator {
 public:
  explicit TableTranslator(std::map<QString, QString> table) : table_(std::move(table)) {
    QCoreApplication::installTranslator(this);
  }
  ~TableTranslator() override { QCoreApplication::removeTranslator(this); }
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    const auto found = table_.find(QString::fromUtf8(source));
    return found == table_.end() ? QString() : found->second;
  }

 private:
  std::map<QString, QString> table_;
};

// A paint device of a given size at 96 dpi whose paint engine a test supplies,
// to see what a painter was asked to draw.
template <typename Engine>
class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  Engine& engine() { return engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return QPaintDevice::metric(m);
    }
  }

 private:
  QSize size_;
  mutable Engine engine_;
};

}  // namespace qv::test
