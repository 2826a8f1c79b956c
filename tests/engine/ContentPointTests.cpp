// Where a pointer falls on the captured content: shares from the top-left, the
// left and bottom edges inside, the right and top edges outside.

#include "engine/ContentPoint.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ContentPoint, SharesFromTheTopLeftAndTheEdges) {
  // y-up desktop space: the content spans x 100..500, y 50..250.
  const Rect frame{100, 50, 400, 200};
  const struct {
    const char* what;
    Point pointer;
    std::optional<Point> share;
  } cases[] = {
      {"bottom-left corner", {100, 50}, Point{0, 1}},
      {"near the top-left", {110, 240}, Point{0.025, 0.05}},
      {"middle", {300, 150}, Point{0.5, 0.5}},
      {"right edge", {500, 150}, std::nullopt},
      {"top edge", {300, 250}, std::nullopt},
      {"left of it", {99.5, 150}, std::nullopt},
      {"below it", {300, 49.5}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Point> got = contentPoint(frame, c.pointer);
    ASSERT_EQ(got.has_value(), c.share.has_value()) << c.what;
    if (!got) continue;
    EXPECT_NEAR(got->x, c.share->x, 1e-12) << c.what;
    EXPECT_NEAR(got->y, c.share->y, 1e-12) << c.what;
  }
}

TEST(ContentPoint, NoContentWithoutWidthOrHeight) {
  EXPECT_EQ(contentPoint(Rect{0, 0, 0, 100}, Point{0, 0}), std::nullopt);
  EXPECT_EQ(contentPoint(Rect{0, 0, 100, 0}, Point{0, 0}), std::nullopt);
  EXPECT_EQ(contentPoint(Rect{0, 0, -10, 100}, Point{-5, 5}), std::nullopt);
}

}  // namespace
}  // namespace qv
