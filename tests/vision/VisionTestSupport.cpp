/*
 * Supplies the vision tests with model paths, pictures and a way to compare outputs. While the
 * program starts, a static initializer fixes the models folder in the environment, so application
 * code and installedModel look in the same place. pictureInput turns a BGR picture into the tensor
 * runReference takes, and largestDifference reduces two outputs to one number for a test to limit.
 */
#include "VisionTestSupport.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <random>

namespace qv::test {

// An empty variable counts as unset at both steps. The folder is not checked for existence here.
QString installedModelsFolder() {
  const QString overridden = qEnvironmentVariable("QV_MODELS_DIR");
  if (!overridden.isEmpty()) return overridden;
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
  return data + QStringLiteral("/Quorvane/models");
}

namespace {
// The application code looks in QV_MODELS_DIR or its data folder, which Qt's test
// mode moves away; point it at the installed models for the whole test run.
const bool modelsFolderPinned = [] {
  // Runs before main, so the path is worked out before a test can change the environment. A value
  // that is already set is left alone.
  if (qEnvironmentVariableIsEmpty("QV_MODELS_DIR")) qputenv("QV_MODELS_DIR", installedModelsFolder().toUtf8());
  return true;
}();
}  // namespace

std::string installedModel(const char* fileName) {
  const QString path = installedModelsFolder() + u'/' + QLatin1String(fileName);
  // EXPECT is used because ASSERT needs a void function; the failure is recorded and the path is
  // still returned.
  EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString()
                                        << " is missing: run scripts/install-deps.sh --test (it installs the models)";
  return path.toStdString();
}

cv::Mat astronautPortrait() {
  const std::string path = "/usr/lib/python3/dist-packages/imageio/resources/images/astronaut.png";
  // Read with Qt: OpenCV's imread first sets up GDAL, whose own lock order
  // ThreadSanitizer reports.
  const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888);
  cv::Mat picture;
  if (!image.isNull()) {
    // This Mat only borrows the image's pixels, and bytesPerLine accounts for padding at the end
    // of rows. The conversion writes into memory that picture owns, so the result outlives the
    // image.
    const cv::Mat rgb(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.constBits()),
                      static_cast<size_t>(image.bytesPerLine()));
    cv::cvtColor(rgb, picture, cv::COLOR_RGB2BGR);
  }
  EXPECT_FALSE(picture.empty()) << path << " is missing: install python3-imageio (scripts/install-deps.sh --test)";
  return picture;
}

cv::Mat emptyRoomFrame() {
  cv::Mat frame(720, 1280, CV_8UC3);
  // A fixed seed gives the same frame on every call.
  cv::RNG rng(7);
  rng.fill(frame, cv::RNG::UNIFORM, cv::Scalar(60, 60, 60), cv::Scalar(200, 200, 200));
  cv::GaussianBlur(frame, frame, cv::Size(9, 9), 3);
  cv::rectangle(frame, cv::Rect(200, 150, 300, 200), cv::Scalar(40, 90, 160), cv::FILLED);
  cv::circle(frame, cv::Point(900, 400), 120, cv::Scalar(180, 60, 30), cv::FILLED);
  return frame;
}

RefTensor pictureInput(const cv::Mat& bgr, int height, int width, double scale, double offset) {
  cv::Mat small, rgb;
  // Width and height are scaled independently, so the picture is stretched if its proportions
  // differ from the input's.
  cv::resize(bgr, small, cv::Size(width, height), 0, 0, cv::INTER_AREA);
  cv::cvtColor(small, rgb, cv::COLOR_BGR2RGB);
  RefTensor t{{1, height, width, 3}, {}};
  t.data.reserve(static_cast<size_t>(height) * width * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) t.data.push_back(static_cast<float>(rgb.at<cv::Vec3b>(y, x)[c] * scale + offset));
  return t;
}

double largestDifference(const std::vector<float>& net, const RefTensor& ref) {
  EXPECT_EQ(net.size(), ref.data.size());
  // EXPECT_EQ does not stop the function, so this return keeps the loop from reading past the
  // shorter array.
  if (net.size() != ref.data.size()) return INFINITY;
  double worst = 0;
  for (size_t i = 0; i < net.size(); ++i) {
    const double d = static_cast<double>(net[i]) - ref.data[i];
    // std::max would ignore a NaN and hide it, so a difference that is not finite counts as
    // infinite.
    worst = std::max(worst, std::isfinite(d) ? std::fabs(d) : INFINITY);
  }
  return worst;
}

}  // namespace qv::test
