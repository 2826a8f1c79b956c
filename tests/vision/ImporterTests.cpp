// The OpenCV network built by the importer against the plain reference
// interpreter: single operators in small written models, then the real models.

#include <gtest/gtest.h>

#include <random>

#include "ReferenceInterpreter.h"
#include "TfliteWriter.h"
#include "VisionTestSupport.h"
#include "vision/ModelFiles.h"
#include "vision/TfliteImporter.h"
#include "vision/TfliteReader.h"

namespace qv::test {
namespace {

constexpr double tolerance = 1e-3;

std::vector<float> randomValues(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> dist(-1.f, 1.f);
  std::vector<float> v(n);
  for (auto& x : v) x = dist(rng);
  return v;
}

size_t countOf(const std::vector<int>& shape) {
  size_t n = 1;
  for (int d : shape) n *= static_cast<size_t>(d);
  return n;
}

WriterTensor computed(std::vector<int> shape) { return WriterTensor{std::move(shape), TfliteType::float32, {}, {}}; }
WriterTensor weights(std::vector<int> shape, unsigned seed) {
  auto values = randomValues(countOf(shape), seed);
  return WriterTensor{shape, TfliteType::float32, floatBytes(values), {}};
}
WriterTensor ints(std::vector<int32_t> values) {
  return WriterTensor{{static_cast<int>(values.size())}, TfliteType::int32, intBytes(values), {}};
}

// Option slots (vtable offsets) of the options tables we write.
std::vector<OptionField> convOptions(bool same, int stride, int activation = 0) {
  return {{4, 1, same ? 0 : 1}, {6, 4, stride}, {8, 4, stride}, {10, 1, activation}, {12, 4, 1}, {14, 4, 1}};
}
std::vector<OptionField> depthwiseOptions(bool same, int stride) {
  return {{4, 1, same ? 0 : 1}, {6, 4, stride}, {8, 4, stride}, {10, 4, 1}, {12, 1, 0}, {14, 4, 1}, {16, 4, 1}};
}
std::vector<OptionField> poolOptions(bool same, int stride, int filter) {
  return {{4, 1, same ? 0 : 1}, {6, 4, stride}, {8, 4, stride}, {10, 4, filter}, {12, 4, filter}, {14, 1, 0}};
}

struct OneOpCase {
  std::string name;
  std::vector<WriterTensor> tensors;  // tensor 0 is the input, the last one the output
  std::vector<WriterOperator> ops;
};

// Conv with weights [outC, k, k, inC] and a bias.
OneOpCase convCase(std::string name, std::vector<int> in, int k, int outC, bool same, int stride, std::vector<int> out,
                   int activation = 0) {
  return {name,
          {computed(in), weights({outC, k, k, in[3]}, 1), weights({outC}, 2), computed(out)},
          {{TfliteOp::conv2d, "", {0, 1, 2}, {3}, convOptions(same, stride, activation), {}}}};
}

OneOpCase depthwiseCase(std::string name, std::vector<int> in, int k, bool same, int stride, std::vector<int> out) {
  return {name,
          {computed(in), weights({1, k, k, in[3]}, 3), weights({in[3]}, 4), computed(out)},
          {{TfliteOp::depthwiseConv2d, "", {0, 1, 2}, {3}, depthwiseOptions(same, stride), {}}}};
}

OneOpCase resizeCase(std::string name, std::vector<int> in, int oh, int ow, bool alignCorners, bool halfPixel) {
  return {name,
          {computed(in), ints({oh, ow}), computed({1, oh, ow, in[3]})},
          {{TfliteOp::resizeBilinear, "", {0, 1}, {2}, {{8, 1, alignCorners}, {10, 1, halfPixel}}, {}}}};
}

OneOpCase transposeCase(std::string name, std::vector<int> in, int k, int outC, int stride) {
  std::vector<uint8_t> options = intBytes({1, stride, stride});
  return {name,
          {computed(in), weights({outC, k, k, in[3]}, 5), weights({outC}, 6),
           computed({1, in[1] * stride, in[2] * stride, outC})},
          {{TfliteOp::custom, "Convolution2DTransposeBias", {0, 1, 2}, {3}, {}, options}}};
}

OneOpCase padCase(std::string name, std::vector<int> in, std::vector<int32_t> pads) {
  std::vector<int> out = in;
  for (size_t d = 0; d < 4; ++d) out[d] += pads[2 * d] + pads[2 * d + 1];
  WriterTensor p{{4, 2}, TfliteType::int32, intBytes(pads), {}};
  return {name, {computed(in), p, computed(out)}, {{TfliteOp::pad, "", {0, 1}, {2}, {}, {}}}};
}

// FP16 weights behind DEQUANTIZE, as the real models store them.
OneOpCase halfWeightsCase() {
  auto w = randomValues(4 * 3 * 3 * 3, 8);
  return {"conv with FP16 weights behind DEQUANTIZE",
          {computed({1, 8, 8, 3}), WriterTensor{{4, 3, 3, 3}, TfliteType::float16, halfBytes(w), {}},
           computed({4, 3, 3, 3}), computed({1, 8, 8, 4})},
          {{TfliteOp::dequantize, "", {1}, {2}, {}, {}},
           {TfliteOp::conv2d, "", {0, 2, -1}, {3}, convOptions(true, 1), {}}}};
}

// Squeeze-and-excite shape: a mean over height and width, then a per-channel product.
OneOpCase squeezeExciteCase() {
  return {"mean over height and width, then per-channel mul",
          {computed({1, 6, 5, 4}), ints({1, 2}), computed({1, 1, 1, 4}), computed({1, 6, 5, 4})},
          {{TfliteOp::mean, "", {0, 1}, {2}, {{4, 1, 1}}, {}}, {TfliteOp::mul, "", {0, 2}, {3}, {{4, 1, 0}}, {}}}};
}

TEST(TfliteImporter, SingleOperatorsAgreeWithTheReference) {
  const std::vector<OneOpCase> cases = {
      convCase("conv 3x3 SAME stride 2, odd height, even width", {1, 9, 10, 3}, 3, 4, true, 2, {1, 5, 5, 4}),
      convCase("conv 3x3 SAME stride 2, even sizes", {1, 8, 8, 3}, 3, 4, true, 2, {1, 4, 4, 4}),
      convCase("conv 5x5 SAME stride 2 with relu", {1, 11, 12, 2}, 5, 3, true, 2, {1, 6, 6, 3}, 1),
      convCase("conv 3x3 VALID stride 2", {1, 9, 10, 3}, 3, 4, false, 2, {1, 4, 4, 4}),
      convCase("conv 2x2 VALID stride 2, odd width", {1, 8, 9, 3}, 2, 2, false, 2, {1, 4, 4, 2}),
      convCase("conv 1x1 with relu6", {1, 5, 5, 6}, 1, 7, true, 1, {1, 5, 5, 7}, 3),
      depthwiseCase("depthwise 3x3 SAME stride 1", {1, 7, 6, 5}, 3, true, 1, {1, 7, 6, 5}),
      depthwiseCase("depthwise 3x3 SAME stride 2", {1, 7, 6, 5}, 3, true, 2, {1, 4, 3, 5}),
      depthwiseCase("depthwise 5x5 SAME stride 2, even", {1, 8, 8, 4}, 5, true, 2, {1, 4, 4, 4}),
      depthwiseCase("depthwise 3x3 VALID stride 2", {1, 9, 9, 3}, 3, false, 2, {1, 4, 4, 3}),
      resizeCase("resize up, half-pixel centres", {1, 5, 7, 2}, 12, 9, false, true),
      resizeCase("resize x2, half-pixel centres", {1, 4, 6, 3}, 8, 12, false, true),
      resizeCase("resize down, half-pixel centres", {1, 9, 8, 2}, 4, 5, false, true),
      resizeCase("resize, align corners", {1, 5, 7, 2}, 9, 13, true, false),
      padCase("pad channels only", {1, 4, 5, 3}, {0, 0, 0, 0, 0, 0, 0, 5}),
      padCase("pad height, width and channels", {1, 4, 5, 3}, {0, 0, 1, 2, 0, 1, 2, 3}),
      transposeCase("transpose conv 2x2 stride 2 SAME", {1, 5, 6, 3}, 2, 4, 2),
      transposeCase("transpose conv 3x3 stride 2 SAME", {1, 4, 5, 3}, 3, 2, 2),
      transposeCase("transpose conv 4x4 stride 2 SAME", {1, 3, 4, 2}, 4, 3, 2),
      {"average pool 3x3 SAME stride 2 (edges count in-bounds cells)",
       {computed({1, 7, 8, 3}), computed({1, 4, 4, 3})},
       {{TfliteOp::averagePool2d, "", {0}, {1}, poolOptions(true, 2, 3), {}}}},
      {"max pool 2x2 VALID stride 2",
       {computed({1, 8, 9, 3}), computed({1, 4, 4, 3})},
       {{TfliteOp::maxPool2d, "", {0}, {1}, poolOptions(false, 2, 2), {}}}},
      {"hard swish", {computed({1, 3, 4, 5}), computed({1, 3, 4, 5})}, {{TfliteOp::hardSwish, "", {0}, {1}, {}, {}}}},
      {"logistic", {computed({1, 3, 4, 5}), computed({1, 3, 4, 5})}, {{TfliteOp::logistic, "", {0}, {1}, {}, {}}}},
      halfWeightsCase(),
      squeezeExciteCase(),
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int output = static_cast<int>(c.tensors.size()) - 1;
    const auto bytes = writeTflite(c.tensors, c.ops, {0}, {output});
    const TfliteModel model = TfliteReader::read(bytes);
    ImportedNet net = TfliteImporter::import(model);
    // Inputs span -4..4 so relu6 and hard swish see both of their bends.
    auto values = randomValues(countOf(c.tensors[0].shape), 42);
    for (auto& v : values) v *= 4;
    const RefTensor input{c.tensors[0].shape, values};
    const auto expected = runReference(model, input);
    const auto got = net.run(toNchw(input));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_LT(largestDifference(got[0], expected[0]), tolerance);
  }
}

TEST(TfliteImporter, RefusesOperatorsItDoesNotKnowByName) {
  struct Case {
    std::string name;
    OneOpCase model;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"unknown builtin",
       {"", {computed({1, 2, 2, 1}), computed({1, 2, 2, 1})}, {{static_cast<TfliteOp>(61), "", {0}, {1}, {}, {}}}},
       "builtin operator 61"},
      {"unknown custom operator",
       {"", {computed({1, 2, 2, 1}), computed({1, 2, 2, 1})}, {{TfliteOp::custom, "Densify", {0}, {1}, {}, {}}}},
       "\"Densify\""},
      {"depth multiplier 2",
       {"",
        {computed({1, 4, 4, 2}), weights({1, 3, 3, 4}, 1), computed({1, 4, 4, 4})},
        {{TfliteOp::depthwiseConv2d, "", {0, 1, -1}, {2}, {{4, 1, 0}, {6, 4, 1}, {8, 4, 1}, {10, 4, 2}}, {}}}},
       "depth multiplier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int output = static_cast<int>(c.model.tensors.size()) - 1;
    const TfliteModel model = TfliteReader::read(writeTflite(c.model.tensors, c.model.ops, {0}, {output}));
    try {
      TfliteImporter::import(model);
      ADD_FAILURE() << "import succeeded";
    } catch (const ModelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

struct RealModel {
  const char* file;
  double scale, offset;  // input = RGB * scale + offset
};

TEST(TfliteImporter, RealModelsAgreeWithTheReference) {
  const std::vector<RealModel> models = {
      {modelFile::selfieLandscape, 1.0 / 255, 0},
      {modelFile::selfieGeneral, 1.0 / 255, 0},
      {modelFile::faceShortRange, 1.0 / 127.5, -1},
      {modelFile::faceFullRange, 1.0 / 127.5, -1},
  };
  const cv::Mat portrait = astronautPortrait();
  ASSERT_FALSE(portrait.empty());
  for (const auto& m : models) {
    SCOPED_TRACE(m.file);
    const TfliteModel model = TfliteReader::readFile(installedModel(m.file));
    ImportedNet net = TfliteImporter::import(model);
    const auto& shape = net.inputShape;
    const RefTensor input = pictureInput(portrait, shape[1], shape[2], m.scale, m.offset);
    const auto expected = runReference(model, input);
    const auto got = net.run(toNchw(input));
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      const double difference = largestDifference(got[i], expected[i]);
      RecordProperty(std::string(m.file) + " output " + std::to_string(i) + " largest difference",
                     std::to_string(difference));
      EXPECT_LT(difference, tolerance);
    }
  }
}

}  // namespace
}  // namespace qv::test
