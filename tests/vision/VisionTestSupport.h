#pragma once
// Where the vision tests find the installed models and the test portrait. Both are
// installed by scripts/install-deps.sh --test; a missing one fails the test.

#include <QString>
#include <opencv2/core.hpp>
#include <string>

#include "ReferenceInterpreter.h"

namespace qv::test {

// The folder scripts/install-models.sh fills: $QV_MODELS_DIR, else
// $XDG_DATA_HOME (or ~/.local/share) + "/Quorvane/models". The tests run with Qt's
// test paths, so this is worked out from the environment, as the script does.
QString installedModelsFolder();

// Full path of an installed model; fails the current test when it is missing.
std::string installedModel(const char* fileName);

// NASA's public-domain astronaut portrait (512x512) from python3-imageio, BGR.
cv::Mat astronautPortrait();

// A 1280x720 BGR frame with no person: noise, a rectangle and a disc.
cv::Mat emptyRoomFrame();

// A reference input from a BGR picture, scaled to the model's input; RGB scaled
// by `scale` and shifted by `offset`, NHWC.
RefTensor pictureInput(const cv::Mat& bgr, int height, int width, double scale, double offset);

// Largest absolute difference between a network's output and the reference
// output, both NHWC; infinite when they differ in size or one is not finite.
double largestDifference(const std::vector<float>& net, const RefTensor& ref);

}  // namespace qv::test
