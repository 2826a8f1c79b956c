// Where the timer and the remote first open around the main window: the
// screen's corner when it is clear of the window, else beside the window, else
// over the stage's picture, else the corner all the same.
#include "presenter/PanelPlaces.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const QRect screen(1280, 0, 1600, 1080);
const QSize remote(320, 409);

TEST(PanelPlaces, TheRemoteTakesTheFirstPlaceThatCoversNoneOfTheWindow) {
  struct Case {
    const char* what;
    QRect window;
    QRect stage;
    std::vector<QRect> panels;
    QPoint expected;
  };
  const QRect filling = screen;
  const QRect stage(1536, 170, 900, 506);
  for (const Case& c : std::vector<Case>{
           {"the corner clear of a small window", QRect(1300, 500, 600, 400), {}, {}, QPoint(2880 - 340, 20)},
           {"right of a window that covers the corner", QRect(1300, 0, 1245, 800), {}, {}, QPoint(2557, 0)},
           {"over the stage of a window filling the screen", filling, stage, {}, QPoint(2436 - 12 - 320, 182)},
           {"below the timer over the stage", filling, stage, {QRect(2104, 182, 260, 104)}, QPoint(2104, 298)},
           {"the corner without a stage on show", filling, {}, {}, QPoint(2880 - 340, 20)},
       }) {
    SCOPED_TRACE(c.what);
    const PanelSurroundings around{screen, c.window, c.stage, c.panels};
    EXPECT_EQ(firstPanelPlace(PanelKind::remote, remote, around), c.expected);
  }
}

}  // namespace
}  // namespace qv
