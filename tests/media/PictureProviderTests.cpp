// The two picture providers over real files made by ImageMagick. Whether a call
// waits for its decode is shown with a decoder held at a gate the test opens:
// no clock is read. A live call that waited would hang here (and the run would
// time out); an exact call that did not wait would return before the gate opens.

#include "media/GatedDecoder.h"
#include "media/MediaFixtures.h"

#include "imaging/Imaging.h"
#include "media/ExactPictures.h"
#include "media/GIFFrames.h"
#include "media/LivePictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace qv {
namespace {

using State = PictureProvider::State;
using test::Gate;
using test::gated;

// The fixture makes a still picture and a three-frame animation for each test, and the tests put
// much the same questions to the exact and the live provider. An exact answer is complete when the
// call returns; a live one starts as pending or empty, and the test calls waitUntilIdle before it
// asks again to collect the result. Two tests hand in a gated decoder, so the test thread decides
// when a decode may finish. The last test counts the opened files on both sides of the limit.
class PictureProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    red = media.picture(QStringLiteral("red.png"), 200, 100, QStringLiteral("red"));
    gif = media.animation(QStringLiteral("rgb.gif"), {{10, "red"}, {10, "lime"}, {10, "blue"}});
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // path when a picture couldn't be made.
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(gif.isEmpty());
  }
  test::MediaFolder media;
  QString red, gif;
};

TEST_F(PictureProviderTest, ExactAnswersAreDecodedBeforeTheyAreGiven) {
  ExactPictures exact;
  const auto cover = exact.cover(red, 64, 36);
  ASSERT_EQ(cover.state, State::ready);
  // 200 × 100 is 2:1 and 64 × 36 is about 1.78:1. The shapes differ, yet the cover must come back
  // in exactly the size asked for.
  EXPECT_EQ(cover.pixels.width(), 64);
  EXPECT_EQ(cover.pixels.height(), 36);
  EXPECT_EQ(pixelAt(cover.pixels, 10, 10), 0xFFFF0000u);

  const auto frames = exact.frames(gif);
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->count(), 3);
  const auto second = exact.frame(gif, 1, {40, 30});
  ASSERT_EQ(second.state, State::ready);
  EXPECT_EQ(second.pixels.width(), 40);
  // Frames count from 0, so index 1 of red, lime, blue is lime: FF alpha, 00 red, FF green, 00
  // blue.
  EXPECT_EQ(pixelAt(second.pixels, 20, 15), 0xFF00FF00u);

  const auto still = exact.frame(red, 0, {30, 20});
  ASSERT_EQ(still.state, State::ready);
  EXPECT_EQ(pixelAt(still.pixels, 5, 5), 0xFFFF0000u);

  EXPECT_EQ(exact.cover(media.path(QStringLiteral("missing.png")), 64, 36).state, State::failed);
  EXPECT_EQ(exact.frame(media.path(QStringLiteral("missing.png")), 0, {30, 20}).state, State::failed);
  // A missing file gives an answer that is present and counts 0 frames. That keeps it apart from
  // the empty answer by which the live provider says it doesn't know yet.
  ASSERT_TRUE(exact.frames(media.path(QStringLiteral("missing.png"))));
  EXPECT_EQ(exact.frames(media.path(QStringLiteral("missing.png")))->count(), 0);
}

TEST_F(PictureProviderTest, LiveAnswersPendingUntilTheQueueHasDecoded) {
  LivePictures live;
  EXPECT_EQ(live.cover(red, 64, 36).state, State::pending);
  EXPECT_FALSE(live.frames(gif));
  live.waitUntilIdle();
  const auto cover = live.cover(red, 64, 36);
  ASSERT_EQ(cover.state, State::ready);
  EXPECT_EQ(pixelAt(cover.pixels, 10, 10), 0xFFFF0000u);
  EXPECT_EQ(live.cover(red, 64, 36).pixels, cover.pixels);  // covers are kept

  const auto frames = live.frames(gif);
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->count(), 3);
  // Knowing the frame count doesn't mean the pictures are decoded: index 2 in this size is work of
  // its own, so it starts as pending.
  EXPECT_EQ(live.frame(gif, 2, {40, 30}).state, State::pending);
  live.waitUntilIdle();
  const auto third = live.frame(gif, 2, {40, 30});
  ASSERT_EQ(third.state, State::ready);
  EXPECT_EQ(pixelAt(third.pixels, 20, 15), 0xFF0000FFu);
  // Handed out once: asking again decodes again.
  EXPECT_EQ(live.frame(gif, 2, {40, 30}).state, State::pending);

  // A missing file fails once decoded, and is tried again on a later ask.
  const QString later = media.path(QStringLiteral("later.png"));
  EXPECT_EQ(live.frame(later, 0, {30, 20}).state, State::pending);
  live.waitUntilIdle();
  EXPECT_EQ(live.frame(later, 0, {30, 20}).state, State::failed);
  // The file appears under the same path after its failure was collected. The next ask must say
  // pending and not repeat failed, which shows that the failure wasn't kept.
  ASSERT_FALSE(media.picture(QStringLiteral("later.png"), 60, 40, QStringLiteral("blue")).isEmpty());
  EXPECT_EQ(live.frame(later, 0, {30, 20}).state, State::pending);
  live.waitUntilIdle();
  const auto found = live.frame(later, 0, {30, 20});
  ASSERT_EQ(found.state, State::ready);
  EXPECT_EQ(pixelAt(found.pixels, 5, 5), 0xFF0000FFu);
}

TEST_F(PictureProviderTest, LiveCallsReturnWhileTheDecodeIsHeld) {
  Gate gate;
  // Locals are destroyed in reverse order, so the gate outlives the provider whose decoder was
  // made from it.
  LivePictures live(gated(gate));
  EXPECT_EQ(live.cover(red, 64, 36).state, State::pending);
  gate.awaitEntered(1);  // the decode is now held at the gate
  // Repeated asks count as much as first ones: a second question about a picture whose decode is
  // held or still queued must return too, not join the wait.
  EXPECT_EQ(live.cover(red, 64, 36).state, State::pending);
  EXPECT_FALSE(live.frames(gif));  // queued behind the held decode
  EXPECT_FALSE(live.frames(gif));
  EXPECT_EQ(live.frame(red, 0, {30, 20}).state, State::pending);
  EXPECT_EQ(live.frame(red, 0, {30, 20}).state, State::pending);
  // The gate has to open before waitUntilIdle, because the queue can't become idle while its
  // decode is held.
  gate.open();
  live.waitUntilIdle();
  EXPECT_EQ(live.cover(red, 64, 36).state, State::ready);
  ASSERT_TRUE(live.frames(gif));
  EXPECT_EQ(live.frame(red, 0, {30, 20}).state, State::ready);
}

TEST_F(PictureProviderTest, ExactCallsWaitForTheHeldDecode) {
  struct Case {
    const char* name;
    std::function<PictureProvider::Picture(ExactPictures&)> ask;
  };
  const std::vector<Case> cases{
      {"backdrop cover", [&](ExactPictures& p) { return p.cover(red, 64, 36); }},
      {"still overlay", [&](ExactPictures& p) { return p.frame(red, 0, {30, 20}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gate gate;
    ExactPictures exact(gated(gate));
    std::atomic<bool> opened{false};
    // The async policy forces a thread of its own. A deferred call would run only in get, and
    // awaitEntered would wait for a decode that nobody had started.
    auto answer = std::async(std::launch::async, [&] {
      PictureProvider::Picture picture = c.ask(exact);
      return std::make_pair(opened.load(), picture);
    });
    gate.awaitEntered(1);  // held: the call can't have returned yet
    // The flag is set before the gate opens. The other way round, a call that did wait could
    // return in between and read false.
    opened = true;
    gate.open();
    const auto [returnedAfterOpening, picture] = answer.get();
    EXPECT_TRUE(returnedAfterOpening);
    EXPECT_EQ(picture.state, State::ready);
    EXPECT_EQ(pixelAt(picture.pixels, 5, 5), 0xFFFF0000u);
  }
}

TEST_F(PictureProviderTest, OpenedFilesAreForgottenWholeAtTheLimit) {
  LivePictures live;
  ExactPictures exact;
  // Distinct missing paths fill both providers exactly to the limit; the counts below show that
  // files which failed to open take up entries too.
  for (std::size_t i = 0; i < PictureProvider::openedFilesLimit; ++i) {
    const QString path = media.path(QStringLiteral("missing-%1.png").arg(i));
    live.frames(path);
    exact.frames(path);
  }
  live.waitUntilIdle();
  EXPECT_EQ(live.openedCount(), PictureProvider::openedFilesLimit);
  EXPECT_EQ(exact.openedCount(), PictureProvider::openedFilesLimit);
  // One path over the limit leaves a count of 1, not the limit: the whole record is dropped and
  // the new path is its only entry.
  live.frames(media.path(QStringLiteral("one-more.png")));
  exact.frames(media.path(QStringLiteral("one-more.png")));
  live.waitUntilIdle();
  EXPECT_EQ(live.openedCount(), 1u);
  EXPECT_EQ(exact.openedCount(), 1u);
}

}  // namespace
}  // namespace qv
