// The XNNPACK network built by the importer against the plain reference
// interpreter: single operators in small written models, then the real models.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <thread>

#include "ReferenceInterpreter.h"
#include "TfliteWriter.h"
#include "VisionTestSupport.h"
#include "vision/ModelFiles.h"
#include "vision/TfliteGeometry.h"
#include "vision/TfliteImporter.h"
#include "vision/TfliteReader.h"

namespace qv::test {
namespace {

// Bound on largestDifference between the network and the reference, for written and real models
// alike. The test of runtimes side by side has its own, tighter bound.
constexpr double tolerance = 1e-3;

// Values lie in [-1, 1). The seed fixes the sequence, so a failing case fails again with the same
// numbers.
std::vector<float> randomValues(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> dist(-1.f, 1.f);
  std::vector<float> v(n);
  for (auto& x : v) x = dist(rng);
  return v;
}

// Product of the dimensions: {1, 5, 7, 2} gives 70. An empty shape gives 1 and a zero dimension
// gives 0.
size_t countOf(const std::vector<int>& shape) {
  size_t n = 1;
  for (int d : shape) n *= static_cast<size_t>(d);
  return n;
}

// The empty data is what sets this apart from the constants below: the values come from the caller
// or from an operator at run time.
WriterTensor computed(std::vector<int> shape) { return WriterTensor{std::move(shape), TfliteType::float32, {}, {}}; }
// Callers pass different seeds for a kernel and its bias, so that a mix-up of the two would not go
// unseen behind equal values.
WriterTensor weights(std::vector<int> shape, unsigned seed) {
  auto values = randomValues(countOf(shape), seed);
  return WriterTensor{shape, TfliteType::float32, floatBytes(values), {}};
}
// A one-dimensional constant as long as its list: ints({12, 9}) has shape [2]. It carries resize
// targets and the axes of a mean.
WriterTensor ints(std::vector<int32_t> values) {
  return WriterTensor{{static_cast<int>(values.size())}, TfliteType::int32, intBytes(values), {}};
}

// Option slots (vtable offsets) of the options tables we write.
std::vector<OptionField> convOptions(bool same, int stride, int activation = 0, int dilation = 1) {
  // Each entry is a slot, the field's width in bytes and its value. Padding is 0 for SAME and 1
  // for VALID; activation is 0 for none, 1 for relu and 3 for relu6. Stride and dilation are
  // written twice, once for each axis, so these helpers only make windows that are alike in both
  // directions.
  return {{4, 1, same ? 0 : 1}, {6, 4, stride}, {8, 4, stride}, {10, 1, activation}, {12, 4, dilation}, {14, 4, dilation}};
}
// Slot 10 holds the depth multiplier here, which moves the activation to 12 and the dilations to
// 14 and 16. The tables can't be swapped: convOptions on a depthwise operator would put its
// activation where the multiplier belongs.
std::vector<OptionField> depthwiseOptions(bool same, int stride, int dilation = 1) {
  return {{4, 1, same ? 0 : 1}, {6, 4, stride}, {8, 4, stride}, {10, 4, 1}, {12, 1, 0}, {14, 4, dilation}, {16, 4, dilation}};
}
// The filter size sits in the tables of a pool, at slots 10 and 12, because a pool has no weights
// tensor to take it from. There is no dilation, and the activation stays at none.
std::vector<OptionField> poolOptions(bool same, int stride, int filter) {
  return {{4, 1, same ? 0 : 1}, {6, 4, stride}, {8, 4, stride}, {10, 4, filter}, {12, 4, filter}, {14, 1, 0}};
}

// Operators name their tensors by position in the list, with -1 for an optional input left out,
// such as a bias. Inserting a tensor therefore shifts the indices in ops. Several operators may
// follow one another, as in the squeeze-and-excite case.
struct OneOpCase {
  std::string name;
  std::vector<WriterTensor> tensors;  // tensor 0 is the input, the last one the output
  std::vector<WriterOperator> ops;
};

// Conv with weights [outC, k, k, inC] and a bias.
OneOpCase convCase(std::string name, std::vector<int> in, int k, int outC, bool same, int stride, std::vector<int> out,
                   int activation = 0, int dilation = 1) {
  // The kernel depth comes from the input's channels, in[3], and the bias has one value for each
  // output channel. The output shape is the caller's and is not computed here, so each case states
  // the size it expects, and a wrong one can be declared on purpose.
  return {name,
          {computed(in), weights({outC, k, k, in[3]}, 1), weights({outC}, 2), computed(out)},
          {{TfliteOp::conv2d, "", {0, 1, 2}, {3}, convOptions(same, stride, activation, dilation), {}}}};
}

// The weights are [1, k, k, channels], one filter for each input channel. With the multiplier
// fixed at 1 the output must have as many channels as the input.
OneOpCase depthwiseCase(std::string name, std::vector<int> in, int k, bool same, int stride, std::vector<int> out,
                        int dilation = 1) {
  return {name,
          {computed(in), weights({1, k, k, in[3]}, 3), weights({in[3]}, 4), computed(out)},
          {{TfliteOp::depthwiseConv2d, "", {0, 1, 2}, {3}, depthwiseOptions(same, stride, dilation), {}}}};
}

// With no constants the output is tensor 1 directly after the input. The operator passed in
// selects maximum or average; both use the same options table.
OneOpCase poolCase(std::string name, TfliteOp op, std::vector<int> in, bool same, int stride, int filter,
                   std::vector<int> out) {
  return {name, {computed(in), computed(out)}, {{op, "", {0}, {1}, poolOptions(same, stride, filter), {}}}};
}

// The target size appears twice, in the constant the operator reads and in the declared output.
// They agree here; the geometry test replaces the output to make them differ. Batch and channels
// pass through unchanged.
OneOpCase resizeCase(std::string name, std::vector<int> in, int oh, int ow, bool alignCorners, bool halfPixel) {
  return {name,
          {computed(in), ints({oh, ow}), computed({1, oh, ow, in[3]})},
          {{TfliteOp::resizeBilinear, "", {0, 1}, {2}, {{8, 1, alignCorners}, {10, 1, halfPixel}}, {}}}};
}

OneOpCase transposeCase(std::string name, std::vector<int> in, int k, int outC, int stride) {
  // A custom operator takes its options as plain consecutive int32 values and not as a table with
  // slots. The first is the padding, where SAME is 1 and not 0 as in the builtin tables; the
  // stride follows for both axes. SAME makes the output the input times the stride: 5x6 with
  // stride 2 gives 10x12.
  std::vector<uint8_t> options = intBytes({1, stride, stride});
  return {name,
          {computed(in), weights({outC, k, k, in[3]}, 5), weights({outC}, 6),
           computed({1, in[1] * stride, in[2] * stride, outC})},
          {{TfliteOp::custom, "Convolution2DTransposeBias", {0, 1, 2}, {3}, {}, options}}};
}

OneOpCase padCase(std::string name, std::vector<int> in, std::vector<int32_t> pads) {
  std::vector<int> out = in;
  // The pads come as a before and after pair for each of the four dimensions, so the list must
  // hold eight values. {1, 4, 5, 3} with {0, 0, 1, 2, 0, 1, 2, 3} becomes {1, 7, 6, 8}.
  for (size_t d = 0; d < 4; ++d) out[d] += pads[2 * d] + pads[2 * d + 1];
  WriterTensor p{{4, 2}, TfliteType::int32, intBytes(pads), {}};
  return {name, {computed(in), p, computed(out)}, {{TfliteOp::pad, "", {0, 1}, {2}, {}, {}}}};
}

// FP16 weights behind DEQUANTIZE, as the real models store them.
OneOpCase halfWeightsCase() {
  // One value for each cell of the 4x3x3x3 kernel, 108 in all. The stored half floats are tensor
  // 1, DEQUANTIZE writes tensor 2, and the convolution reads that one without a bias. Its weights
  // thus come from an operator's result and not from a buffer.
  auto w = randomValues(4 * 3 * 3 * 3, 8);
  return {"conv with FP16 weights behind DEQUANTIZE",
          {computed({1, 8, 8, 3}), WriterTensor{{4, 3, 3, 3}, TfliteType::float16, halfBytes(w), {}},
           computed({4, 3, 3, 3}), computed({1, 8, 8, 4})},
          {{TfliteOp::dequantize, "", {1}, {2}, {}, {}},
           {TfliteOp::conv2d, "", {0, 2, -1}, {3}, convOptions(true, 1), {}}}};
}

// Squeeze-and-excite shape: a mean over height and width, then a per-channel product.
OneOpCase squeezeExciteCase() {
  // The mean runs over axes 1 and 2 and keeps them as size one, giving [1,1,1,4]. The product then
  // reads the original picture and this tensor, so each of the four factors is spread over all 6x5
  // cells.
  return {"mean over height and width, then per-channel mul",
          {computed({1, 6, 5, 4}), ints({1, 2}), computed({1, 1, 1, 4}), computed({1, 6, 5, 4})},
          {{TfliteOp::mean, "", {0, 1}, {2}, {{4, 1, 1}}, {}}, {TfliteOp::mul, "", {0, 2}, {3}, {{4, 1, 0}}, {}}}};
}

// Joins of computed tensors: XNNPACK has no join of its own here.
std::vector<OneOpCase> concatenationCases() {
  // Axis -1 counts from the end and so means the channels: 2 + 2 + 2 = 6. The second case lists
  // the network's input after the computed tensor, so a join in tensor order instead of operand
  // order would show. In the third, each 4x6 picture becomes 24 rows and the join has 48.
  return {
      {"concatenation of three on the channels",
       {computed({1, 3, 4, 2}), computed({1, 3, 4, 2}), computed({1, 3, 4, 2}), computed({1, 3, 4, 6})},
       {{TfliteOp::relu, "", {0}, {1}, {}, {}},
        {TfliteOp::logistic, "", {0}, {2}, {}, {}},
        {TfliteOp::concatenation, "", {0, 1, 2}, {3}, {{4, 4, -1}}, {}}}},
      {"concatenation on the height, with relu",
       {computed({1, 3, 4, 2}), computed({1, 3, 4, 2}), computed({1, 6, 4, 2})},
       {{TfliteOp::hardSwish, "", {0}, {1}, {}, {}},
        {TfliteOp::concatenation, "", {1, 0}, {2}, {{4, 4, 1}, {6, 1, 1}}, {}}}},
      {"pictures reshaped into rows, then joined (the face heads)",
       {computed({1, 4, 6, 2}), computed({1, 24, 2}), computed({1, 4, 6, 2}), computed({1, 24, 2}),
        computed({1, 48, 2})},
       {{TfliteOp::reshape, "", {0}, {1}, {}, {}},
        {TfliteOp::logistic, "", {0}, {2}, {}, {}},
        {TfliteOp::reshape, "", {2}, {3}, {}, {}},
        {TfliteOp::concatenation, "", {1, 3}, {4}, {{4, 4, 1}}, {}}}},
  };
}

// Each case is written as a model file and read back, and both the importer and the reference
// start from that one parsed model. They share the input too, so a difference can only come from
// how the operators are computed.
TEST(TfliteImporter, SingleOperatorsAgreeWithTheReference) {
  // SAME gives the input divided by the stride, rounded up: 9 with stride 2 gives 5. VALID gives
  // (9 - 3) / 2 + 1 = 4. Odd and even sizes are mixed because they pad differently: a 3 wide
  // window with stride 2 needs two cells of padding over 9, one on each side, but only one over
  // 10, on a single side. Dilation 3 widens that window to 7, which fits a height of 7 exactly
  // once.
  std::vector<OneOpCase> cases = {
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
      depthwiseCase("depthwise 3x3 SAME dilation 2", {1, 7, 6, 3}, 3, true, 1, {1, 7, 6, 3}, 2),
      convCase("conv 3x3 VALID dilation 3, window as wide as the picture", {1, 7, 9, 2}, 3, 2, false, 1, {1, 1, 3, 2}, 0, 3),
      convCase("conv 3x3 SAME on a 1x1 picture (window 2 n + 1)", {1, 1, 1, 4}, 3, 2, true, 1, {1, 1, 1, 2}),
      poolCase("max pool 2x2 SAME, stride one beyond the picture", TfliteOp::maxPool2d, {1, 1, 1, 2}, true, 2, 2,
               {1, 1, 1, 2}),
      convCase("conv 3x3 SAME dilation 2 stride 2, odd sizes", {1, 9, 7, 2}, 3, 3, true, 2, {1, 5, 4, 3}, 0, 2),
      poolCase("average pool 3x3 SAME stride 4 (stride beyond the kernel)", TfliteOp::averagePool2d, {1, 5, 9, 2},
               true, 4, 3, {1, 2, 3, 2}),
      poolCase("max pool 2x2 SAME stride 3", TfliteOp::maxPool2d, {1, 7, 8, 2}, true, 3, 2, {1, 3, 3, 2}),
      poolCase("average pool of one cell, stride 2", TfliteOp::averagePool2d, {1, 7, 6, 3}, false, 2, 1, {1, 4, 3, 3}),
      poolCase("max pool of one cell, SAME stride 3", TfliteOp::maxPool2d, {1, 7, 5, 2}, true, 3, 1, {1, 3, 2, 2}),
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
      {"per-channel mul with the channels first",
       {computed({1, 5, 4, 3}), ints({2, 1}), computed({1, 1, 1, 3}), computed({1, 5, 4, 3})},
       {{TfliteOp::mean, "", {0, 1}, {2}, {{4, 1, 1}}, {}}, {TfliteOp::mul, "", {2, 0}, {3}, {{4, 1, 0}}, {}}}},
      {"add of two computed tensors with relu",
       {computed({1, 3, 4, 5}), computed({1, 3, 4, 5}), computed({1, 3, 4, 5})},
       {{TfliteOp::logistic, "", {0}, {1}, {}, {}}, {TfliteOp::add, "", {0, 1}, {2}, {{4, 1, 1}}, {}}}},
      {"relu and relu6 as operators",
       {computed({1, 3, 4, 5}), computed({1, 3, 4, 5}), computed({1, 3, 4, 5})},
       {{TfliteOp::relu6, "", {0}, {1}, {}, {}}, {TfliteOp::relu, "", {1}, {2}, {}, {}}}},
      // Found by the fuzz target: XNNPACK leaves such a result without memory.
      {"an operator whose result nothing reads",
       {computed({1, 3, 4, 2}), computed({1, 3, 4, 2}), computed({1, 3, 4, 2}), computed({1, 3, 4, 2})},
       {{TfliteOp::logistic, "", {0}, {1}, {}, {}},
        {TfliteOp::add, "", {0, 1}, {2}, {{4, 1, 0}}, {}},
        {TfliteOp::hardSwish, "", {0}, {3}, {}, {}}}},
  };
  // They join the same list, so the joins pass through the same loop and the same tolerance as the
  // rest.
  for (const auto& c : concatenationCases()) cases.push_back(c);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // By the convention of OneOpCase the last tensor is the output. Cases with several operators
    // depend on this: intermediate tensors must come before it.
    const int output = static_cast<int>(c.tensors.size()) - 1;
    const auto bytes = writeTflite(c.tensors, c.ops, {0}, {output});
    const TfliteModel model = TfliteReader::read(bytes);
    ImportedNet net(TfliteImporter::import(model));
    // Inputs span -4..4 so relu6 and hard swish see both of their bends.
    auto values = randomValues(countOf(c.tensors[0].shape), 42);
    for (auto& v : values) v *= 4;
    const RefTensor input{c.tensors[0].shape, values};
    // Runs on the scaled input, the same data the network gets below.
    const auto expected = runReference(model, input);
    const auto got = net.run(input.data);
    // Only one output was named when writing the model. The assertion stops the test before got[0]
    // is read from an empty result.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_LT(largestDifference(got[0], expected[0]), tolerance);
  }
}

// The refusal has to say which operator or option was the trouble, so each case carries a piece of
// text that the message must contain.
TEST(TfliteImporter, RefusesOperatorsItDoesNotKnowByName) {
  struct Case {
    std::string name;
    OneOpCase model;
    std::string message;
  };
  // The shapes of the depth multiplier case are consistent, with 2 channels times 2 giving 4 in
  // weights and output, so the multiplier is the only thing left to refuse.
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
    // Reading stays outside the try block: these files are well formed, and a ModelError from the
    // reader would fail the test instead of counting as the refusal it waits for.
    const TfliteModel model = TfliteReader::read(writeTflite(c.model.tensors, c.model.ops, {0}, {output}));
    try {
      TfliteImporter::import(model);
      // Without this line an import that succeeds would leave the block quietly and the test would
      // pass.
      ADD_FAILURE() << "import succeeded";
    } catch (const ModelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Windows, paddings and sizes that don't fit the tensors they apply to are refused
// before XNNPACK computes with them; importChecked also runs the network once.
TEST(TfliteImporter, RefusesGeometryThatDoesNotFitItsTensors) {
  // Takes the case by value, so the shared base models below stay as they are. Only the first
  // operator's options are replaced, as a whole table: fields absent from the new one are not
  // carried over.
  auto withOptions = [](OneOpCase c, std::vector<OptionField> options) {
    c.ops[0].options = std::move(options);
    return c;
  };
  // Replaces the declared output only. Weights and options still describe the old size, and that
  // contradiction is what the cases test.
  auto withOutput = [](OneOpCase c, std::vector<int> out) {
    c.tensors.back() = computed(std::move(out));
    return c;
  };
  // These three are consistent as they stand. A case built from one of them changes its options or
  // its output and nothing else, so the expected message can be traced to that change.
  const auto conv = convCase("", {1, 8, 8, 3}, 3, 4, true, 1, {1, 8, 8, 4});
  const auto depthwise = depthwiseCase("", {1, 5, 261, 2}, 3, true, 1, {1, 5, 261, 2});
  const auto pool = poolCase("", TfliteOp::averagePool2d, {1, 6, 6, 2}, true, 2, 3, {1, 3, 3, 2});
  struct Case {
    std::string name;
    OneOpCase model;
    std::string message;
  };
  // The numbers in the messages follow from the cases. A window of k cells with dilation d spans
  // (k - 1) * d + 1: 5 cells at dilation 5 span 21, and 3 cells at dilation 3 span 7, one more
  // than the 6 available. A tensor of 4096x2048 is refused by itself, while nine of 2048x2048 are
  // each accepted and fail only as a sum. The half-float kernel has 9 values and needs 18 bytes,
  // but gets 17.
  const std::vector<Case> cases = {
      {"depthwise dilation far beyond the picture", withOptions(depthwise, depthwiseOptions(true, 1, 771751937)),
       "dilation 771751937 over 5 cells"},
      {"conv dilation one beyond the picture", withOptions(conv, convOptions(true, 1, 0, 9)), "dilation 9 over 8 cells"},
      {"conv dilated window over twice the picture",
       convCase("", {1, 8, 8, 3}, 5, 4, true, 1, {1, 8, 8, 4}, 0, 5), "dilated window of 21 over 8 cells"},
      {"VALID conv dilated past the picture",
       convCase("", {1, 6, 6, 1}, 3, 1, false, 1, {1, 1, 1, 1}, 0, 3), "dilated window of 7 over 6 cells"},
      {"conv stride far beyond the picture", withOptions(conv, convOptions(true, 2147483647)), "stride 2147483647"},
      {"conv stride of zero", withOptions(conv, convOptions(true, 0)), "stride 0"},
      {"negative dilation", withOptions(conv, convOptions(true, 1, 0, -2)), "dilation -2"},
      {"pool filter of 536870915", withOptions(pool, poolOptions(true, 2, 536870915)), "window of 536870915"},
      {"VALID pool filter beyond the picture", poolCase("", TfliteOp::maxPool2d, {1, 4, 4, 1}, false, 1, 5, {1, 1, 1, 1}),
       "window of 5 over 4 cells"},
      {"pool stride far beyond the picture", withOptions(pool, poolOptions(true, 1 << 30, 3)), "stride 1073741824"},
      {"conv declaring a larger output than it computes", withOutput(conv, {1, 16, 16, 4}),
       "declares output [1,16,16,4] but computes [1,8,8,4]"},
      {"depthwise declaring a smaller output", withOutput(depthwise, {1, 5, 5, 2}), "computes [1,5,261,2]"},
      {"pool declaring another output", withOutput(pool, {1, 6, 6, 2}), "computes [1,3,3,2]"},
      {"resize to another size than declared",
       withOutput(resizeCase("", {1, 4, 4, 1}, 8, 8, false, true), {1, 16, 16, 1}), "computes [1,8,8,1]"},
      {"pad declaring another output", withOutput(padCase("", {1, 4, 5, 3}, {0, 0, 1, 1, 0, 0, 0, 0}), {1, 4, 5, 3}),
       "computes [1,6,5,3]"},
      {"computed tensor over the size limit",
       {"", {computed({1, 4096, 2048, 1}), computed({1, 4096, 2048, 1})}, {{TfliteOp::relu, "", {0}, {1}, {}, {}}}},
       "is too large"},
      {"pad by NaN cells",
       {"",
        {computed({1, 4, 4, 1}), WriterTensor{{4, 2}, TfliteType::float32, floatBytes({0, 0, NAN, 0, 0, 0, 0, 0}), {}},
         computed({1, 4, 4, 1})},
        {{TfliteOp::pad, "", {0, 1}, {2}, {}, {}}}},
       "bad padding"},
      {"pad by half a cell",
       {"",
        {computed({1, 4, 4, 1}), WriterTensor{{4, 2}, TfliteType::float32, floatBytes({0, 0, 0.5f, 0, 0, 0, 0, 0}), {}},
         computed({1, 4, 4, 1})},
        {{TfliteOp::pad, "", {0, 1}, {2}, {}, {}}}},
       "bad padding"},
      {"resize to NaN rows",
       {"",
        {computed({1, 4, 4, 1}), WriterTensor{{2}, TfliteType::float32, floatBytes({NAN, 4}), {}},
         computed({1, 4, 4, 1})},
        {{TfliteOp::resizeBilinear, "", {0, 1}, {2}, {{8, 1, 0}, {10, 1, 1}}, {}}}},
       "bad size"},
      {"input over the size limit, carrying a buffer",
       {"",
        {WriterTensor{{1, 8192, 8192, 1}, TfliteType::float32, floatBytes({1}), {}}, computed({1, 8192, 8192, 1})},
        {{TfliteOp::relu, "", {0}, {1}, {}, {}}}},
       "is too large"},
      {"resize to 16384x8192 into an output carrying a buffer",
       {"",
        {computed({1, 4, 4, 1}), ints({16384, 8192}),
         WriterTensor{{1, 16384, 8192, 1}, TfliteType::float32, floatBytes({1}), {}}},
        {{TfliteOp::resizeBilinear, "", {0, 1}, {2}, {{8, 1, 0}, {10, 1, 1}}, {}}}},
       "is too large"},
      {"tensors within the limit one by one but not together",
       {"",
        {computed({1, 2048, 2048, 1}), computed({1, 2048, 2048, 1}), computed({1, 2048, 2048, 1}),
         computed({1, 2048, 2048, 1}), computed({1, 2048, 2048, 1}), computed({1, 2048, 2048, 1}),
         computed({1, 2048, 2048, 1}), computed({1, 2048, 2048, 1}), computed({1, 2048, 2048, 1})},
        {{TfliteOp::relu, "", {0}, {1}, {}, {}}, {TfliteOp::relu, "", {1}, {2}, {}, {}},
         {TfliteOp::relu, "", {2}, {3}, {}, {}}, {TfliteOp::relu, "", {3}, {4}, {}, {}},
         {TfliteOp::relu, "", {4}, {5}, {}, {}}, {TfliteOp::relu, "", {5}, {6}, {}, {}},
         {TfliteOp::relu, "", {6}, {7}, {}, {}}, {TfliteOp::relu, "", {7}, {8}, {}, {}}}},
       "too large together"},
      {"transposed conv kernel larger than its output",
       {"",
        {computed({1, 2, 2, 1}), weights({1, 5, 5, 1}, 1), computed({1, 4, 4, 1})},
        {{TfliteOp::custom, "Convolution2DTransposeBias", {0, 1, -1}, {2}, {}, intBytes({2, 2, 2})}}},
       "kernel larger than its output"},
      {"constant with a declared shape far beyond its buffer",
       {"",
        {computed({1, 3, 3, 2}), WriterTensor{{2, 61698, 1026, 2}, TfliteType::float32, floatBytes({1, 2, 3, 4}), {}},
         computed({1, 6, 6, 2})},
        {{TfliteOp::custom, "Convolution2DTransposeBias", {0, 1, -1}, {2}, {}, intBytes({1, 2, 2})}}},
       "has the wrong size"},
      {"half-float constant one byte short",
       {"",
        {computed({1, 4, 4, 1}), WriterTensor{{1, 3, 3, 1}, TfliteType::float16, std::vector<uint8_t>(17), {}},
         computed({1, 3, 3, 1}), computed({1, 4, 4, 1})},
        {{TfliteOp::dequantize, "", {1}, {2}, {}, {}},
         {TfliteOp::conv2d, "", {0, 2, -1}, {3}, convOptions(true, 1), {}}}},
       "has the wrong size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int output = static_cast<int>(c.model.tensors.size()) - 1;
    const TfliteModel model = TfliteReader::read(writeTflite(c.model.tensors, c.model.ops, {0}, {output}));
    try {
      // The reader has already accepted the file by now, so even the constants of the wrong size
      // must be caught at this step.
      importChecked(model);
      ADD_FAILURE() << "the model was accepted";
    } catch (const ModelError& e) {
      // Looks for a part of the message, which leaves the importer free to add where in the model
      // the trouble was.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(TfliteGeometry, WindowOutputSizes) {
  struct Case {
    int in;
    // These are 64 bits wide because spans outgrow an int: 5 cells at dilation 771751937 would
    // cover 3087007749.
    int64_t kernel, stride, dilation;
    bool same;
    int out;  // 0: refused
  };
  // Many rows come in pairs around a limit. Under SAME a window may span twice the input plus one:
  // 3 over 1 cell is accepted and 5 is not, and 131073 over 65536 is the largest there. A stride
  // may be one beyond the input, so 2 over 1 cell passes and 3 doesn't. Under VALID the window
  // must fit: 3 cells at dilation 3 span 7 of 7, at dilation 4 they span 9. Zero for the input,
  // kernel, stride or dilation is refused.
  const std::vector<Case> cases = {
      {9, 3, 2, 1, true, 5},       {9, 3, 2, 1, false, 4},    {8, 2, 2, 1, false, 4},
      {7, 3, 1, 3, false, 1},      {7, 3, 1, 4, false, 0},    {1, 3, 1, 1, true, 1},
      {1, 5, 1, 1, true, 0},       {1, 1, 2, 1, true, 1},     {1, 1, 3, 1, true, 0},
      {5, 3, 1, 771751937, true, 0}, {6, 536870915, 2, 1, true, 0}, {65536, 3, 65537, 1, true, 1},
      {65536, 131073, 1, 1, true, 65536}, {65536, 3, 1, 65536, true, 65536}, {65536, 3, 1, 65537, true, 0}, {0, 1, 1, 1, true, 0},
      {4, 0, 1, 1, true, 0},       {4, 1, 0, 1, true, 0},     {4, 1, 1, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "in " << c.in << " kernel " << c.kernel << " stride " << c.stride
                                    << " dilation " << c.dilation << (c.same ? " SAME" : " VALID"));
    // Zero can stand for a refusal because an accepted window yields at least one cell in every
    // row of the table.
    if (c.out == 0) {
      EXPECT_THROW(windowOutput(c.in, c.kernel, c.stride, c.dilation, c.same, "axis"), ModelError);
    } else {
      EXPECT_EQ(windowOutput(c.in, c.kernel, c.stride, c.dilation, c.same, "axis"), c.out);
    }
  }
}

// Windows of every shape the options allow at small sizes: each model is either
// refused with a ModelError or agrees with the reference (never a crash or an
// abort inside the inference library, which asserts on what it doesn't expect).
TEST(TfliteImporter, RandomWindowsAreRefusedOrAgreeWithTheReference) {
  // A fixed seed, so a round named in a failure can be run again. Adding or removing a draw
  // changes all the models after it.
  std::mt19937 rng(2024);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Mirrors the size rules to declare an output the importer should agree with. SAME: 9 with
  // stride 2 gives 10 / 2 = 5. A VALID window larger than the input would give zero or less, as (2
  // - 5) / 1 + 1 = -2 does; the maximum turns that into 1, so the model can still be written and
  // it is the importer that judges the window.
  auto axisOut = [](int in, int k, int s, int d, bool same) {
    return same ? (in + s - 1) / s : std::max(1, (in - ((k - 1) * d + 1)) / s + 1);
  };
  for (int round = 0; round < 1000; ++round) {
    // The ranges are small on purpose: windows up to (5 - 1) * 3 + 1 = 13 over pictures of 1 to 9
    // cells often meet or exceed the limits.
    const int h = pick(1, 9), w = pick(1, 9), c = pick(1, 4), k = pick(1, 5), s = pick(1, 4), d = pick(1, 3);
    const bool same = pick(0, 1);
    const int kind = pick(0, 4);
    const std::vector<int> in{1, h, w, c};
    // Only kinds 0 and 1, the convolutions, have a dilation in their options; for pools it must
    // count as 1. The transposed convolution ignores both values, since transposeCase works out
    // its own output.
    const int oh = axisOut(h, k, s, kind <= 1 ? d : 1, same), ow = axisOut(w, k, s, kind <= 1 ? d : 1, same);
    OneOpCase model;
    switch (kind) {
      // The activation is either 0 or 3, none or relu6. The number of output channels is drawn
      // inside this call, so the shape carries a 0 in its place until the line after the switch
      // fills it in.
      case 0: model = convCase("", in, k, pick(1, 4), same, s, {1, oh, ow, 0}, pick(0, 1) * 3, d); break;
      case 1: model = depthwiseCase("", in, k, same, s, {1, oh, ow, c}, d); break;
      case 2: model = poolCase("", TfliteOp::maxPool2d, in, same, s, k, {1, oh, ow, c}); break;
      case 3: model = poolCase("", TfliteOp::averagePool2d, in, same, s, k, {1, oh, ow, c}); break;
      default: model = transposeCase("", in, k, pick(1, 3), s); break;
    }
    // The first dimension of the convolution's weights is the channel count that was drawn.
    // Without this step the model would declare an output of no channels.
    if (kind == 0) model.tensors.back().shape[3] = model.tensors[1].shape[0];
    SCOPED_TRACE(testing::Message() << "round " << round << " kind " << kind << " in " << shapeText(in) << " k " << k
                                    << " s " << s << " d " << d << (same ? " SAME" : " VALID"));
    const int output = static_cast<int>(model.tensors.size()) - 1;
    const TfliteModel parsed = TfliteReader::read(writeTflite(model.tensors, model.ops, {0}, {output}));
    // Declared outside the try block so that only importChecked can end a round as a refusal. A
    // ModelError thrown later, by the reference or by the run, fails the test.
    std::optional<ImportedNet> net;
    try {
      net.emplace(importChecked(parsed));
    } catch (const ModelError&) {
      continue;
    }
    // Seeded by the round, so the input too can be made again from the number in the trace.
    auto values = randomValues(countOf(in), static_cast<unsigned>(round));
    const auto expected = runReference(parsed, RefTensor{in, values});
    const auto got = net->run(values);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_LT(largestDifference(got[0], expected[0]), tolerance);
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
    ImportedNet net(TfliteImporter::import(model));
    // The picture is fitted to the size the model itself asks for; entries 1 and 2 are height and
    // width, after the batch.
    const auto& shape = net.inputShape();
    const RefTensor input = pictureInput(portrait, shape[1], shape[2], m.scale, m.offset);
    const auto expected = runReference(model, input);
    const auto got = net.run(input.data);
    // The face models have more than one output. The counts must match before the loop uses one
    // index for both lists.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      const double difference = largestDifference(got[i], expected[i]);
      // Puts the measured value into the test report even when it passes, so a slow drift towards
      // the tolerance can be seen.
      RecordProperty(std::string(m.file) + " output " + std::to_string(i) + " largest difference",
                     std::to_string(difference));
      EXPECT_LT(difference, tolerance);
    }
  }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// Each path makes its own runtime from one plan; runtimes on different threads
// (one of them with a pool of its own) run at the same time and agree.
TEST(ImportedNet, RuntimesOverOnePlanRunSideBySide) {
  const TfliteModel model = TfliteReader::readFile(installedModel(modelFile::faceFullRange));
  // Imported once and handed to each of the three nets below, so this one plan is what the threads
  // have in common.
  const auto plan = TfliteImporter::import(model);
  const cv::Mat portrait = astronautPortrait();
  ASSERT_FALSE(portrait.empty());
  const RefTensor input = pictureInput(portrait, 192, 192, 1.0 / 127.5, -1);
  // Computed by a net of its own before any thread starts, which gives an undisturbed result to
  // compare with.
  const auto expected = ImportedNet(plan).run(input.data);
  ASSERT_EQ(expected.size(), 2u);
  // Both nets are built before the threads start. The threads hold references into this vector,
  // and growing it later could move its elements away under them.
  std::vector<ImportedNet> nets;
  nets.emplace_back(plan);
  nets.emplace_back(plan, 2);
  // Sized in advance, one slot for each thread. A thread writes only its own slot, so no lock is
  // needed.
  std::vector<double> worst(nets.size(), 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < nets.size(); ++t) {
    // The index is captured by value: by reference, a thread could see it after the loop has moved
    // on. The rest is shared by reference and outlives the threads, which are joined in this
    // scope.
    threads.emplace_back([&, t] {
      // Ten runs each make it likely that the two runtimes really overlap, and show whether one
      // run leaves something behind that alters the next.
      for (int run = 0; run < 10; ++run) {
        const auto got = nets[t].run(input.data);
        for (size_t o = 0; o < got.size(); ++o)
          for (size_t i = 0; i < got[o].size(); ++i)
            worst[t] = std::max(worst[t], std::fabs(static_cast<double>(got[o][i]) - expected[o][i]));
      }
    });
  }
  // Must come before worst is read: joining makes the threads' writes visible here and ends their
  // use of the local variables.
  for (auto& t : threads) t.join();
  // Much tighter than the tolerance against the reference, because the same network is compared
  // with itself. It is not zero, so tiny rounding differences between runtimes are allowed.
  for (size_t t = 0; t < nets.size(); ++t) EXPECT_LT(worst[t], 1e-5) << "runtime " << t;
}

}  // namespace
}  // namespace qv::test
