// Which screen target the settings give.

#include "engine/CaptureTarget.h"

#include "model/StudioSettings.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Rows often carry ids for kinds they do not ask for, so picking by whichever id is present would
// fail. A window without its id falls back to the display id, while a device without one stays a
// device target with no id. An area needs both sides to be at least 16: 16 x 16 is kept, but 300 x
// 15 becomes display 3 because of its height alone.
TEST(CaptureTargetTest, TheSettingsPickTheTarget) {
  struct Row {
    const char* name;
    CaptureKind kind;
    std::optional<uint32_t> display;
    std::optional<uint32_t> window;
    std::optional<QString> device;
    std::optional<Rect> area;
    CaptureTarget expected;
  };
  const Rect big{10, 20, 300, 200};
  const std::vector<Row> rows = {
      {"display", CaptureKind::display, 3, 9, {}, big, CaptureTarget::display(3)},
      {"display without id", CaptureKind::display, {}, {}, {}, {}, CaptureTarget::display({})},
      {"window", CaptureKind::window, 3, 9, {}, {}, CaptureTarget::window(9)},
      {"window without id", CaptureKind::window, 3, {}, {}, {}, CaptureTarget::display(3)},
      {"device", CaptureKind::device, 3, {}, QStringLiteral("pad"), {}, CaptureTarget::device(QStringLiteral("pad"))},
      {"device without id", CaptureKind::device, 3, {}, {}, {}, CaptureTarget::device({})},
      {"mirroring", CaptureKind::mirroring, 3, {}, {}, {}, CaptureTarget::mirroring()},
      {"area", CaptureKind::area, 3, {}, {}, big, CaptureTarget::area(3, big)},
      {"area 16 x 16", CaptureKind::area, 3, {}, {}, Rect{0, 0, 16, 16}, CaptureTarget::area(3, Rect{0, 0, 16, 16})},
      {"area 10 x 10", CaptureKind::area, 3, {}, {}, Rect{0, 0, 10, 10}, CaptureTarget::display(3)},
      {"area 300 x 15", CaptureKind::area, 3, {}, {}, Rect{0, 0, 300, 15}, CaptureTarget::display(3)},
      {"area without rectangle", CaptureKind::area, {}, {}, {}, {}, CaptureTarget::display({})},
  };
  for (const auto& row : rows) {
    // The checks below do not stop the loop, so the row's name has to go with each failure.
    SCOPED_TRACE(row.name);
    // Fresh settings for each row keep an id from an earlier row from leaking into one that leaves
    // it empty.
    StudioSettings s;
    s.captureKind = row.kind;
    s.displayID = row.display;
    s.windowID = row.window;
    s.deviceScreenID = row.device;
    s.captureArea = row.area;
    EXPECT_EQ(captureTarget(s), row.expected);
  }
}

}  // namespace
}  // namespace qv
