/*
 * Draws the placeholder at 1920 × 1080 and has expectSlatePicture judge its pixels.
 */
#include "SlateCheck.h"
#include "SlatePicture.h"

#include <gtest/gtest.h>

namespace qv::camera {

TEST(SlatePicture, DarkPictureWithCentredTitleAndLineOnTheirBaselines) {
  qv::test::expectSlatePicture(drawSlatePicture(1920, 1080));
}

}  // namespace qv::camera
