// Overlays through the whole frame: order, placement and opacity as the
// compositor lays the renderer's pictures over the program.

#include "compositor/Compositor.h"
#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

StageOverlay square(uint32_t fill, double x, double y) {
  StageOverlay o(QStringLiteral("Square"), OverlayKind::shape);
  o.shape = OverlayShape::rectangle;
  o.fillHex = fill;
  o.x = x;
  o.y = y;
  o.width = 0.5;
  o.height = 0.5;
  return o;
}

TEST(CompositorOverlays, SceneOverlaysLieUnderGlobalOnesAtTheirOpacity) {
  CompositeInputs inputs;
  inputs.settings.backdropColorHex = 0x000000;
  // A red square top-left, a green one over its lower-right quarter, a blue
  // global one at half opacity overlapping both, and a faint one that is skipped.
  StageOverlay faint = square(0xFFFFFF, 0, 0);
  faint.opacity = 0.0005;
  inputs.sceneOverlays = {{square(0xFF0000, 0, 0), 1, 0}, {square(0x00FF00, 0.25, 0.25), 1, 0}, {faint, 1, 0}};
  inputs.globalOverlays = {{square(0x0000FF, 0.5, 0.5), 0.5, 0}};
  Compositor compositor;
  const auto frame = compositor.compose(inputs, 200, 100);
  ASSERT_TRUE(frame);
  struct Case {
    const char* name;
    int x;
    int y;  // buffer space, from the top
    uint32_t colour;
    int tolerance;
  };
  const std::vector<Case> cases{
      {"red alone, top-left", 20, 10, 0xFFFF0000, 0},
      {"green over red", 60, 35, 0xFF00FF00, 0},
      {"half blue over green", 110, 60, 0xFF008080, 1},
      {"half blue over the backdrop", 180, 90, 0xFF000080, 1},
      {"backdrop", 180, 10, 0xFF000000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t got = pixelAt(*frame, c.x, c.y);
    for (int shift : {0, 8, 16, 24}) {
      EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.colour >> shift) & 0xFF), c.tolerance) << std::hex << got;
    }
  }
}

}  // namespace
}  // namespace qv
