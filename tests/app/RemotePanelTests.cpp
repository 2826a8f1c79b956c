// The remote's controller over a quiet engine: every change of a turn is
// applied once, on a later turn, and nothing shows while off air.
#include "StudioTestEngine.h"
#include "app/presenter/RemotePanel.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qv {
namespace {

class RemotePanelTest : public test::StudioEngineTest {};

TEST_F(RemotePanelTest, ChangesOfOneTurnAreAppliedOnceOnALaterTurnAndOffAirNothingShows) {
  RemotePanelController remote(engine().status(), engine().document(), engine().actions());
  EXPECT_EQ(remote.updates(), 0) << "applied on a later turn, not within the subscription";
  QCoreApplication::processEvents();
  EXPECT_EQ(remote.updates(), 1) << "the first state arrives once";

  for (bool allowed : {false, true, false}) {
    StudioSettings s = engine().settings();
    s.showRemoteWhenLive = allowed;
    engine().setSettings(s);
  }
  EXPECT_EQ(remote.updates(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(remote.updates(), 2) << "three changes, one update";
  EXPECT_EQ(remote.panel(), nullptr) << "neither recording nor on air";
  EXPECT_TRUE(remote.isExpanded());
}

}  // namespace
}  // namespace qv
