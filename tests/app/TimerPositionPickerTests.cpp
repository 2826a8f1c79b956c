// The Presenter tab's timer position menu over a real engine that is not
// started: it offers the six places in order, shows the stored one, and a
// choice is one commit that moves the timer in the composed program.
#include "StudioTestEngine.h"
#include "app/inspector/InspectorView.h"
#include "app/inspector/TimerPositionPicker.h"
#include "engine/MeetingTimer.h"
#include "inspector/InspectorTab.h"
#include "outputs/PreviewOutput.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qv {
namespace {

class TimerPositionPickerTest : public test::StudioEngineTest {
 protected:
  // How many pixels of the composed frame's `corner` quarter differ from `before`.
  static int changedIn(const QImage& before, const QImage& after, Qt::Corner corner) {
    const int w = before.width() / 2, h = before.height() / 2;
    const int x0 = (corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner) ? w : 0;
    const int y0 = (corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner) ? h : 0;
    int n = 0;
    for (int y = y0; y < y0 + h; y += 2)
      for (int x = x0; x < x0 + w; x += 2) n += before.pixel(x, y) != after.pixel(x, y);
    return n;
  }
  QImage frame() {
    engine().renderTick();
    const PixelBuffer f = engine().previewOutput().latestFrame().frame;
    if (f.isNull()) return {};
    QImage image(f.width(), f.height(), QImage::Format_RGB32);
    for (int y = 0; y < f.height(); ++y) std::memcpy(image.scanLine(y), f.row(y), size_t(f.width()) * 4);
    return image;
  }
};

TEST_F(TimerPositionPickerTest, TheMenuOffersTheSixPlacesAndAChoiceMovesTheTimerOnStage) {
  UserDefaults::standard().setString(inspectorTabKey, QStringLiteral("Presenter"));
  StudioSettings s = engine().settings();
  s.timer.visibility = TimerVisibility::audience;
  s.timer.position = TimerPosition::topLeft;
  s.timer.showBackground = true;
  engine().setSettings(s);
  InspectorView view(engine());
  view.show();
  auto* picker = view.findChild<TimerPositionPicker*>(QStringLiteral("timerPosition"));
  ASSERT_NE(picker, nullptr) << "no position menu in the Presenter tab";
  QStringList names;
  for (int i = 0; i < picker->count(); ++i) names << picker->itemText(i);
  EXPECT_EQ(names, (QStringList{"Top left", "Top center", "Top right", "Bottom left", "Bottom center", "Bottom right"}));
  EXPECT_EQ(picker->currentText(), QStringLiteral("Top left"));
  EXPECT_LE(picker->maximumWidth(), TimerPositionPicker::maxWidth);

  const QImage bare = frame();
  ASSERT_FALSE(bare.isNull());
  engine().timer().start();
  QImage topLeft;
  ASSERT_TRUE(test::pollUntil([&] {
    topLeft = frame();
    return changedIn(bare, topLeft, Qt::TopLeftCorner) > 50;
  })) << "no timer drawn at the top left";
  EXPECT_EQ(changedIn(bare, topLeft, Qt::BottomRightCorner), 0);

  QSignalSpy commits(&engine().document(), &StageDocument::changed);
  picker->activated(5);  // as a click on "Bottom right" reports it
  EXPECT_EQ(commits.count(), 1);
  EXPECT_EQ(engine().settings().timer.position, TimerPosition::bottomRight);
  QImage bottomRight;
  ASSERT_TRUE(test::pollUntil([&] {
    bottomRight = frame();
    return changedIn(bare, bottomRight, Qt::BottomRightCorner) > 50;
  })) << "the timer never moved to the bottom right";
  EXPECT_EQ(changedIn(bare, bottomRight, Qt::TopLeftCorner), 0) << "still drawn at the top left";

  // A change made elsewhere shows in the menu.
  s = engine().settings();
  s.timer.position = TimerPosition::topCenter;
  engine().setSettings(s);
  EXPECT_EQ(picker->currentText(), QStringLiteral("Top center"));
  engine().timer().stop();
}

}  // namespace
}  // namespace qv
