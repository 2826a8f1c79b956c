// The record the live engine keeps while it cross-fades between cameras. Frames
// here are numbers, so each step's effect on the layers reads plainly.

#include "compositor/CameraCrossfade.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using Fade = CameraCrossfade<int>;
using Layer = Fade::Layer;

// One step of a scenario: act changes the record, and the remaining fields give the state expected
// right after it. The four state fields are listed in full, so a step that should change nothing
// is checked as strictly as one that should.
struct Step {
  const char* name;
  std::function<void(Fade&)> act;
  std::vector<Layer> layers;
  std::optional<double> startedAt;
  int unconfirmed;
  std::optional<int> incomingMask;
};

// The steps run on one record, so each starts from the state the step before it left, and
// reordering or removing one changes what the later ones see. EXPECT lets the run continue after a
// mismatch, so read the first failing step first.
void run(const std::vector<Step>& steps, Fade fade = {}) {
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act(fade);
    EXPECT_EQ(fade.layers, s.layers);
    EXPECT_EQ(fade.startedAt, s.startedAt);
    EXPECT_EQ(fade.unconfirmed, s.unconfirmed);
    EXPECT_EQ(fade.incomingMask, s.incomingMask);
  }
}

// While unconfirmed is 1, frames and masks still belong to the old camera and replace those in its
// layer. At 0 they belong to the new one: a mask waits in incomingMask, and the first frame sets
// startedAt and returns that mask. finishIfDone clears the whole record.
TEST(CameraCrossfade, ASwitchHoldsTheOldCameraUntilTheNewOneDeliversThenFades) {
  run({
      {"switch from camera 1 (picture 10, mask 11)", [](Fade& f) { f.beginSwitch(10, 11, -0.5); },
       {{10, 11, 1}}, std::nullopt, 1, std::nullopt},
      {"the old camera still delivers a frame", [](Fade& f) { f.receiveFrame(12, -0.4); },
       {{12, 11, 1}}, std::nullopt, 1, std::nullopt},
      {"and a mask", [](Fade& f) { EXPECT_TRUE(f.receiveMask(13)); },
       {{12, 13, 1}}, std::nullopt, 1, std::nullopt},
      {"the source confirms", [](Fade& f) { f.confirmSwitch(); },
       {{12, 13, 1}}, std::nullopt, 0, std::nullopt},
      {"the new camera's mask comes first and is held", [](Fade& f) { EXPECT_TRUE(f.receiveMask(21)); },
       {{12, 13, 1}}, std::nullopt, 0, 21},
      {"its first frame starts the fade and hands the mask back",
       [](Fade& f) { EXPECT_EQ(f.receiveFrame(20, 0), std::optional<int>(21)); }, {{12, 13, 1}}, 0.0, 0, 21},
      {"later frames change nothing", [](Fade& f) { EXPECT_EQ(f.receiveFrame(22, 0.1), std::nullopt); },
       {{12, 13, 1}}, 0.0, 0, 21},
      {"before 0.22 s the fade goes on", [](Fade& f) { EXPECT_FALSE(f.finishIfDone(0.2199)); },
       {{12, 13, 1}}, 0.0, 0, 21},
      {"at 0.22 s it is over", [](Fade& f) { EXPECT_TRUE(f.finishIfDone(0.22)); },
       {}, std::nullopt, 0, std::nullopt},
      {"frames after it change nothing", [](Fade& f) { EXPECT_FALSE(f.receiveFrame(23, 6)); },
       {}, std::nullopt, 0, std::nullopt},
  });
}

// The result of receiveMask tells the caller who keeps the mask: true means the record took it,
// false leaves it with the caller.
TEST(CameraCrossfade, MasksAreTakenOnlyWhileASwitchNeedsThem) {
  Fade fade;
  EXPECT_FALSE(fade.receiveMask(1));  // no switch: the caller's latest mask
  fade.beginSwitch(10, std::nullopt, 0);
  EXPECT_TRUE(fade.receiveMask(2));  // the old camera's
  fade.confirmSwitch();
  EXPECT_TRUE(fade.receiveMask(3));  // held for the new camera
  // This frame sets the start of the fade, which is why the next mask is refused although the
  // switch has not finished.
  EXPECT_EQ(fade.receiveFrame(30, 1), std::optional<int>(3));
  EXPECT_FALSE(fade.receiveMask(4));  // the fade runs: the caller's latest mask
}

// Each beginSwitch raises unconfirmed, even when it adds no layer, so two waiting switches need
// two confirmations before a frame can start the fade. A switch during a running fade adds the
// current picture at the blend reached so far and clears startedAt until the next camera delivers.
TEST(CameraCrossfade, SwitchesDuringAFadeStackAndWaitingSwitchesAddNothing) {
  run({
      {"no picture yet: nothing to fade from", [](Fade& f) { f.beginSwitch(std::nullopt, std::nullopt, -3); },
       {}, std::nullopt, 1, std::nullopt},
      {"confirmations never go below 0", [](Fade& f) { f.confirmSwitch(); f.confirmSwitch(); },
       {}, std::nullopt, 0, std::nullopt},
      {"first switch with a picture", [](Fade& f) { f.beginSwitch(10, std::nullopt, -2); },
       {{10, std::nullopt, 1}}, std::nullopt, 1, std::nullopt},
      {"a second switch while the first waits adds no layer", [](Fade& f) { f.beginSwitch(20, 21, -1.95); },
       {{10, std::nullopt, 1}}, std::nullopt, 2, std::nullopt},
      {"both confirmed, the fade starts", [](Fade& f) { f.confirmSwitch(); f.confirmSwitch(); f.receiveFrame(30, 0); },
       {{10, std::nullopt, 1}}, 0.0, 0, std::nullopt},
      {"a switch halfway joins at the current weight",
       [](Fade& f) { f.beginSwitch(31, 32, 0.11); },  // s = 0.5: smoothstep 0.5
       {{10, std::nullopt, 1}, {31, 32, 0.5}}, std::nullopt, 1, std::nullopt},
  });

  // A switch once a fade has reached 0.999 starts a fresh stack.
  Fade done;
  // The fade starts with the frame at 1, so at 1.3 it has run 0.3 s of its 0.22 s. finishIfDone is
  // not called here: beginSwitch itself has to drop the finished layer with picture 10.
  done.beginSwitch(10, std::nullopt, 0);
  done.confirmSwitch();
  done.receiveFrame(20, 1);
  done.beginSwitch(21, 22, 1.3);
  EXPECT_EQ(done.layers, (std::vector<Layer>{{21, 22, 1}}));
  EXPECT_EQ(done.announcedAt, 1.3);
}

TEST(CameraCrossfade, TheBlendIsASmoothstepOverTheFade) {
  Fade fade;
  EXPECT_EQ(fade.blend(100), 0);  // not started
  fade.startedAt = 10;
  struct Case {
    double now, expected;
  };
  // With s = (now - 10) / 0.22 held to 0...1, the blend is 3s² - 2s³. At a quarter of the fade
  // that is 0.1875 - 0.03125 = 0.15625.
  const std::vector<Case> cases{
      {9, 0}, {10, 0}, {10 + 0.22 * 0.25, 0.15625}, {10.11, 0.5}, {10 + 0.22 * 0.75, 0.84375}, {10.22, 1}, {12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    EXPECT_NEAR(fade.blend(c.now), c.expected, 1e-12);
  }
}

TEST(CameraCrossfade, TheLayersBecomeTheOutgoingCameras) {
  CameraCrossfade<PixelBuffer> fade;
  const PixelBuffer a = PixelBuffer::make(4, 4), m = PixelBuffer::make(2, 2, PixelFormat::oneComponent8);
  fade.beginSwitch(a, m, 0);
  const auto outgoing = outgoingCameras(fade);
  // ASSERT stops the test here on a wrong size, as the lines below index the first element.
  ASSERT_EQ(outgoing.size(), 1u);
  EXPECT_TRUE(outgoing[0].frame == a);
  EXPECT_TRUE(outgoing[0].mask && *outgoing[0].mask == m);
  EXPECT_EQ(outgoing[0].weight, 1);
}

}  // namespace
}  // namespace qv
