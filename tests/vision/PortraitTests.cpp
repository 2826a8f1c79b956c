// The real models on a real portrait (NASA's astronaut picture) and on a room with
// nobody in it: where the mask is high and low, and where the face is found.

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "VisionTestSupport.h"
#include "capture/VisionModels.h"
#include "imaging/Imaging.h"
#include "vision/BlazeFaceDetector.h"
#include "vision/ModelFiles.h"
#include "vision/SelfieSegmenter.h"

namespace qv::test {
namespace {

// Known places in the 512x512 portrait.
const cv::Rect faceArea(178, 80, 94, 94);
const cv::Rect wallArea(300, 0, 50, 60);
const cv::Point2d faceCentre(225, 127);

PixelBuffer bgraBuffer(const cv::Mat& bgr) {
  PixelBuffer buffer = PixelBuffer::make(bgr.cols, bgr.rows);
  cv::Mat view = matView(buffer);
  cv::cvtColor(bgr, view, cv::COLOR_BGR2BGRA);
  return buffer;
}

// The portrait as it sits in a frame: alone (square), or scaled into a 16:9 room.
struct Framing {
  std::string name;
  cv::Mat frame;
  cv::Rect portrait;  // where the 512x512 portrait lies in `frame`
};

std::vector<Framing> framings() {
  const cv::Mat portrait = astronautPortrait();
  if (portrait.empty()) return {};
  cv::Mat wide = emptyRoomFrame();
  const cv::Rect placed(560, 80, 640, 640);
  cv::resize(portrait, wide(placed), placed.size(), 0, 0, cv::INTER_AREA);
  return {{"square portrait (general model)", portrait, cv::Rect(0, 0, 512, 512)},
          {"portrait in a 16:9 frame (landscape model)", wide, placed}};
}

// An area of the portrait, mapped into a mask of any size over the whole frame.
double meanIn(const PixelBuffer& mask, const Framing& f, const cv::Rect& area) {
  const double sx = static_cast<double>(mask.width()) / f.frame.cols;
  const double sy = static_cast<double>(mask.height()) / f.frame.rows;
  const double k = f.portrait.width / 512.0;
  const cv::Rect inMask(static_cast<int>((f.portrait.x + area.x * k) * sx), static_cast<int>((f.portrait.y + area.y * k) * sy),
                        std::max(1, static_cast<int>(area.width * k * sx)), std::max(1, static_cast<int>(area.height * k * sy)));
  return cv::mean(matView(mask)(inMask))[0] / 255.0;
}

TEST(PersonSegmentation, PortraitMaskIsHighOnTheFaceAndLowOnTheWall) {
  auto segmenter = makePersonSegmenter();
  ASSERT_NE(segmenter, nullptr) << "models missing in " << modelsFolder().toStdString();
  const auto all = framings();
  ASSERT_EQ(all.size(), 2u);
  for (const auto& f : all) {
    for (const auto quality : {CutoutQuality::fast, CutoutQuality::balanced, CutoutQuality::best}) {
      SCOPED_TRACE(f.name + ", " + std::string(rawValue(quality)));
      const auto mask = segmenter->segment(bgraBuffer(f.frame), quality);
      ASSERT_TRUE(mask.has_value());
      ASSERT_EQ(mask->format(), PixelFormat::oneComponent8);
      // The mask covers the frame's shape.
      EXPECT_NEAR(static_cast<double>(mask->width()) / mask->height(), static_cast<double>(f.frame.cols) / f.frame.rows, 0.02);
      EXPECT_GT(meanIn(*mask, f, faceArea), 0.9);
      EXPECT_LT(meanIn(*mask, f, wallArea), 0.1);
    }
  }
}

TEST(PersonSegmentation, QualitiesGiveGrowingMaskDetail) {
  auto segmenter = makePersonSegmenter();
  ASSERT_NE(segmenter, nullptr);
  const PixelBuffer frame = bgraBuffer(emptyRoomFrame());
  std::vector<int> widths;
  for (const auto quality : {CutoutQuality::fast, CutoutQuality::balanced, CutoutQuality::best}) {
    const auto mask = segmenter->segment(frame, quality);
    ASSERT_TRUE(mask.has_value());
    widths.push_back(mask->width());
  }
  EXPECT_LT(widths[0], widths[1]);
  EXPECT_LT(widths[1], widths[2]);
}

TEST(PersonSegmentation, RoomWithNobodyGivesANearZeroMask) {
  auto segmenter = makePersonSegmenter();
  ASSERT_NE(segmenter, nullptr);
  const PixelBuffer frame = bgraBuffer(emptyRoomFrame());
  for (const auto quality : {CutoutQuality::fast, CutoutQuality::balanced, CutoutQuality::best}) {
    SCOPED_TRACE(std::string(rawValue(quality)));
    const auto mask = segmenter->segment(frame, quality);
    ASSERT_TRUE(mask.has_value());
    double largest = 0;
    cv::minMaxLoc(matView(*mask), nullptr, &largest);
    EXPECT_LT(largest / 255.0, 0.2);
    EXPECT_LT(cv::mean(matView(*mask))[0] / 255.0, 0.01);
  }
}

TEST(FaceDetection, FindsExactlyTheAstronautsFace) {
  auto detector = BlazeFaceDetector::load(installedModelsFolder());
  const auto all = framings();
  ASSERT_EQ(all.size(), 2u);
  for (const auto& f : all) {
    SCOPED_TRACE(f.name);
    const auto faces = detector->detect(bgraBuffer(f.frame));
    ASSERT_EQ(faces.size(), 1u);
    const auto& box = faces[0].box;
    const double k = f.portrait.width / 512.0;
    // Back into portrait pixels to compare with the known centre.
    const double cx = (box.x + box.width / 2 - f.portrait.x) / k, cy = (box.y + box.height / 2 - f.portrait.y) / k;
    EXPECT_NEAR(cx, faceCentre.x, 10);
    EXPECT_NEAR(cy, faceCentre.y, 10);
    EXPECT_GT(box.width / k, 50);
    EXPECT_LT(box.width / k, 160);
    for (size_t eye : {0u, 1u}) {
      const auto& p = faces[0].keypoints[eye];
      EXPECT_GT(p.x, box.x);
      EXPECT_LT(p.x, box.x + box.width);
      EXPECT_GT(p.y, box.y);
      EXPECT_LT(p.y, box.y + box.height / 2);
    }
    // The right eye (the person's) is on the picture's left.
    EXPECT_LT(faces[0].keypoints[0].x, faces[0].keypoints[1].x);
  }
}

TEST(FaceDetection, RoomWithNobodyHasNoFace) {
  auto detector = makeFaceDetector();
  ASSERT_NE(detector, nullptr);
  EXPECT_EQ(detector->detect(bgraBuffer(emptyRoomFrame())), std::nullopt);
}

TEST(FaceDetection, FactoryGivesTheFaceInFramePixels) {
  auto detector = makeFaceDetector();
  ASSERT_NE(detector, nullptr);
  const auto face = detector->detect(bgraBuffer(astronautPortrait()));
  ASSERT_TRUE(face.has_value());
  EXPECT_NEAR(face->midX(), faceCentre.x, 10);
  EXPECT_NEAR(face->midY(), faceCentre.y, 10);
}

}  // namespace
}  // namespace qv::test
