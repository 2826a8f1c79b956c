#pragma once
// The text and shadow pictures the cards, badges and layers share: soft drop
// shadows under rounded rectangles, texts in the system font and the pills of
// the keystroke badge and the timer. Each is drawn once and kept by a text key;
// a store is emptied whole before an insert when it holds more than its limit.
//
// Thread: one compositor's thread (no locks); owned by the Compositor, which
// empties the shadows when its output size changes.

#include "imaging/PlacedImage.h"
#include "platform/Geometry.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace qv {

// A text in a pill (the keystroke badge, the timer).
struct PillText {
  QString text;
  double size = 16;                       // font size s in pixels
  QFont::Weight weight = QFont::DemiBold;
  bool monospacedDigits = false;
  std::optional<uint32_t> colorHex;       // absent: white 0.96
  bool background = true;                 // off: the text gets a drop shadow instead
  friend bool operator==(const PillText&, const PillText&) = default;
};

class TextImages {
 public:
  static constexpr std::size_t shadowCacheLimit = 64;
  // A full-screen shadow is a bitmap of several megabytes: during a scene
  // switch every tick makes a new size, and 64 of them would hold half a gigabyte.
  static constexpr std::size_t shadowCacheBytes = 64u << 20;
  static constexpr std::size_t textCacheLimit = 64;

  // A soft drop shadow under `rect` (image space) with corner `radius`; `unit` is
  // min(W, H). Cached by rectangle and radius.
  PlacedImage shadowImage(const Rect& rect, double radius, double unit);
  // `text` in the system font at `size` pixels; cached.
  PlacedImage textImage(const QString& text, const QColor& color, double size, QFont::Weight weight);
  // The text of a pill alone; cached like textImage.
  PlacedImage pillTextImage(const PillText& pill);
  // The whole pill (text, and the rounded background when asked) with its
  // bottom-left corner at `origin` (image space).
  PlacedImage pillImage(const PillText& pill, Point origin);

  // Shadows are made for one output size; a new size lets them go.
  void clearShadows() {
    shadowCache_.clear();
    shadowBytes_ = 0;
  }

  std::size_t shadowCacheCount() const { return shadowCache_.size(); }
  std::size_t shadowCacheByteCount() const { return shadowBytes_; }
  std::size_t textCacheCount() const { return textCache_.size(); }

 private:
  PlacedImage cachedText(const QString& key, const std::function<PlacedImage()>& make);

  std::map<QString, PlacedImage> shadowCache_;
  std::size_t shadowBytes_ = 0;  // of the bitmaps in shadowCache_
  std::map<QString, PlacedImage> textCache_;
};

}  // namespace qv
