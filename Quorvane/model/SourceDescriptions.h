#pragma once
// The plain records in which capture sources are named and listed: what the screen
// source should capture, and the displays, windows and media devices on offer.
// Values only, no persistent form; safe to copy between threads.

#include "platform/Geometry.h"

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace qv {

// What the screen source captures. One of five cases, compared over case and
// values (rectangles exactly).
struct CaptureTarget {
  // A whole display; no id means the first display.
  struct Display {
    std::optional<uint32_t> id;
    friend bool operator==(const Display&, const Display&) = default;
  };
  // One window, followed as it moves.
  struct Window {
    uint32_t id = 0;
    friend bool operator==(const Window&, const Window&) = default;
  };
  // A cabled iPhone or iPad by unique id; no id means the first one.
  struct Device {
    std::optional<QString> id;
    friend bool operator==(const Device&, const Device&) = default;
  };
  // A rectangle of one display, in that display's points from its top-left corner.
  struct Area {
    std::optional<uint32_t> displayID;
    Rect rect;
    friend bool operator==(const Area&, const Area&) = default;
  };
  // The window of the phone-mirroring application.
  struct Mirroring {
    friend bool operator==(const Mirroring&, const Mirroring&) = default;
  };

  using Case = std::variant<Display, Window, Device, Area, Mirroring>;
  Case value;

  static CaptureTarget display(std::optional<uint32_t> id) { return {Display{id}}; }
  static CaptureTarget window(uint32_t id) { return {Window{id}}; }
  static CaptureTarget device(std::optional<QString> id) { return {Device{std::move(id)}}; }
  static CaptureTarget area(std::optional<uint32_t> displayID, Rect rect) { return {Area{displayID, rect}}; }
  static CaptureTarget mirroring() { return {Mirroring{}}; }

  // The case's values, or nullptr when the target is another case.
  template <typename C> const C* as() const { return std::get_if<C>(&value); }

  friend bool operator==(const CaptureTarget&, const CaptureTarget&) = default;
};

// A display that can be captured; identified by `id`.
struct DisplayInfo {
  uint32_t id = 0;
  QString name;     // the screen's own name, or "Display " and the id
  Size pixelSize;   // points × backing scale

  friend bool operator==(const DisplayInfo&, const DisplayInfo&) = default;
  friend size_t qHash(const DisplayInfo& d, size_t seed = 0) {
    return qHashMulti(seed, d.id, d.name, d.pixelSize.width, d.pixelSize.height);
  }
};

// A window that can be captured; identified by `id` (the window number).
struct WindowInfo {
  uint32_t id = 0;
  QString title;  // empty when the window has none
  QString app;    // owning application, "Window" when there is none

  // How the window is shown and sorted: the application, then the title if any.
  QString displayName() const;

  friend bool operator==(const WindowInfo&, const WindowInfo&) = default;
  friend size_t qHash(const WindowInfo& w, size_t seed = 0) { return qHashMulti(seed, w.id, w.title, w.app); }
};

// A camera, microphone or cabled device. Identified by `id`, but two values with
// the same id and different names are different values.
struct MediaDeviceInfo {
  QString id;    // the device's unique id
  QString name;  // the device's localised name

  friend bool operator==(const MediaDeviceInfo&, const MediaDeviceInfo&) = default;
  friend size_t qHash(const MediaDeviceInfo& m, size_t seed = 0) { return qHashMulti(seed, m.id, m.name); }
};

}  // namespace qv
