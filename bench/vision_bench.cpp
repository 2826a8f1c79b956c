// Person segmentation and face detection on one 1280x720 camera frame, on one core,
// as the camera source runs them. Each case reports its time per frame and its
// share of the 33.3 ms that a frame may take at 30 fps (frame_budget_share).
// Run with --benchmark_repetitions=9 for medians.

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "TflitePeer.h"

#include "capture/VisionModels.h"
#include "imaging/Imaging.h"
#include "vision/ModelFiles.h"
#include "vision/SelfieSegmenter.h"
#include "vision/TensorResampler.h"

namespace {

constexpr double frameBudgetMs = 1000.0 / 30.0;

// A 720p room with the astronaut portrait in it when python3-imageio is
// installed, otherwise the room alone.
qv::PixelBuffer cameraFrame() {
  cv::Mat room(720, 1280, CV_8UC3);
  cv::RNG rng(5);
  rng.fill(room, cv::RNG::UNIFORM, cv::Scalar(60, 60, 60), cv::Scalar(200, 200, 200));
  cv::GaussianBlur(room, room, cv::Size(9, 9), 3);
  const cv::Mat portrait = cv::imread("/usr/lib/python3/dist-packages/imageio/resources/images/astronaut.png");
  if (!portrait.empty()) cv::resize(portrait, room(cv::Rect(560, 80, 640, 640)), cv::Size(640, 640), 0, 0, cv::INTER_AREA);
  qv::PixelBuffer frame = qv::PixelBuffer::make(1280, 720);
  cv::Mat view = qv::matView(frame);
  cv::cvtColor(room, view, cv::COLOR_BGR2BGRA);
  return frame;
}

// Runs `work` for each iteration; returns and reports the milliseconds per frame.
template <typename Work>
double timeFrames(benchmark::State& state, Work&& work) {
  cv::setNumThreads(1);
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  const double perFrame = totalMs / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = perFrame;
  state.counters["frame_budget_share"] = perFrame / frameBudgetMs;
  return perFrame;
}

// The network alone, on a picture of noise already in the model's input layout,
// then ours and the peer in turn on the same input in the same run: peer_ratio is
// our time over the peer's (below 1: ours is faster).
void BM_Inference(benchmark::State& state, const char* file) {
  qv::ImportedNet net;
  try {
    net = qv::loadModel(qv::modelsFolder(), QString::fromLatin1(file));
  } catch (const qv::ModelError& e) {
    state.SkipWithError(e.what());
    return;
  }
  cv::Mat input(1, static_cast<int>(net.input().size()), CV_32F, net.input().data());
  cv::randu(input, 0.f, 1.f);
  const std::vector<float> values(net.input().begin(), net.input().end());
  timeFrames(state, [&] {
    net.run();
    benchmark::DoNotOptimize(net.output(0).data());
  });

  static std::string why;
  static const auto peer = qv::bench::TflitePeer::load(why);
  if (!peer) {
    state.SetLabel(why);
    return;
  }
  if (!peer->open((qv::modelsFolder() + u'/' + QLatin1String(file)).toStdString())) {
    state.SetLabel("the peer refused the model");
    return;
  }
  // Paired: blocks of ours and the peer's in turn, each with its copy of the input,
  // timed the same way; the ratio of the two medians.
  const int runs = std::max<int>(20, static_cast<int>(state.iterations()) / 5);
  auto timeRuns = [&](auto&& once) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) once();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
  };
  auto oursOnce = [&] {
    std::copy(values.begin(), values.end(), net.input().begin());
    net.run();
  };
  auto peerOnce = [&] { peer->run(values); };
  for (int i = 0; i < 20; ++i) oursOnce(), peerOnce();
  std::vector<double> oursMs, peerMs;
  for (int block = 0; block < 7; ++block) {
    oursMs.push_back(timeRuns(oursOnce));
    peerMs.push_back(timeRuns(peerOnce));
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  // Both on the same input: how far apart the answers are, as a check on the pairing.
  double difference = 0;
  for (size_t o = 0; o < net.outputShapes().size(); ++o) {
    const auto theirs = peer->output(static_cast<int>(o));
    const auto mine = net.output(o);
    if (theirs.size() != mine.size()) difference = INFINITY;
    for (size_t i = 0; i < std::min(theirs.size(), mine.size()); ++i)
      difference = std::max(difference, std::fabs(static_cast<double>(theirs[i]) - mine[i]));
  }
  state.counters["paired_ms_per_frame"] = median(oursMs);
  state.counters["peer_ms_per_frame"] = median(peerMs);
  state.counters["peer_ratio"] = median(oursMs) / median(peerMs);
  state.counters["peer_largest_difference"] = difference;
  state.SetLabel("peer: TensorFlow Lite 2.9.0 + XNNPACK, one thread");
}
BENCHMARK_CAPTURE(BM_Inference, selfie_landscape, qv::modelFile::selfieLandscape)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Inference, selfie_general, qv::modelFile::selfieGeneral)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Inference, face_full_range, qv::modelFile::faceFullRange)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Inference, face_short_range, qv::modelFile::faceShortRange)->Unit(benchmark::kMillisecond);

// The work before the network: the 720p frame into the landscape model's input.
void BM_InputResample(benchmark::State& state) {
  const qv::PixelBuffer frame = cameraFrame();
  const cv::Mat view = qv::matView(frame);
  std::vector<float> tensor(256 * 144 * 3);
  qv::TensorResampler resampler;
  timeFrames(state, [&] {
    resampler.resample(view, tensor.data(), 256, 144, cv::Rect(0, 0, 256, 144), 1.f / 255.f, 0.f);
    benchmark::DoNotOptimize(tensor.data());
  });
}
BENCHMARK(BM_InputResample)->Unit(benchmark::kMillisecond);

void BM_Segmentation(benchmark::State& state) {
  auto segmenter = qv::makePersonSegmenter();
  if (!segmenter) {
    state.SkipWithError("models missing: run scripts/install-models.sh");
    return;
  }
  const auto quality = static_cast<qv::CutoutQuality>(state.range(0));
  const qv::PixelBuffer frame = cameraFrame();
  segmenter->segment(frame, quality);  // builds the network for this path
  timeFrames(state, [&] { benchmark::DoNotOptimize(segmenter->segment(frame, quality)); });
}
BENCHMARK(BM_Segmentation)
    ->ArgName("quality_fast0_balanced1_best2")
    ->Arg(0)->Arg(1)->Arg(2)
    ->Unit(benchmark::kMillisecond);

// The work after the network alone: the person probabilities of the 720p frame
// enlarged and refined against the frame as the quality asks.
void BM_MaskRefinement(benchmark::State& state) {
  std::unique_ptr<qv::SelfieSegmenter> segmenter;
  try {
    segmenter = qv::SelfieSegmenter::load(qv::modelsFolder());
  } catch (const qv::ModelError& e) {
    state.SkipWithError(e.what());
    return;
  }
  const auto detail = qv::maskDetail(static_cast<qv::CutoutQuality>(state.range(0)));
  const qv::PixelBuffer frame = cameraFrame();
  const cv::Mat view = qv::matView(frame);
  const cv::Mat probabilities = segmenter->probabilities(view).clone();
  timeFrames(state, [&] { benchmark::DoNotOptimize(segmenter->maskFrom(view, probabilities, detail)); });
}
BENCHMARK(BM_MaskRefinement)
    ->ArgName("quality_balanced1_best2")
    ->Arg(1)->Arg(2)
    ->Unit(benchmark::kMillisecond);

void BM_FaceDetection(benchmark::State& state) {
  auto detector = qv::makeFaceDetector();
  if (!detector) {
    state.SkipWithError("models missing: run scripts/install-models.sh");
    return;
  }
  const qv::PixelBuffer frame = cameraFrame();
  timeFrames(state, [&] { benchmark::DoNotOptimize(detector->detect(frame)); });
}
BENCHMARK(BM_FaceDetection)->Unit(benchmark::kMillisecond);

// What a frame costs with balanced segmentation, plus face detection spread over
// the five frames it runs on.
void BM_BalancedFrameWithFaceEveryFifth(benchmark::State& state) {
  auto segmenter = qv::makePersonSegmenter();
  auto detector = qv::makeFaceDetector();
  if (!segmenter || !detector) {
    state.SkipWithError("models missing: run scripts/install-models.sh");
    return;
  }
  const qv::PixelBuffer frame = cameraFrame();
  int n = 0;
  timeFrames(state, [&] {
    benchmark::DoNotOptimize(segmenter->segment(frame, qv::CutoutQuality::balanced));
    if (++n % 5 == 0) benchmark::DoNotOptimize(detector->detect(frame));
  });
}
BENCHMARK(BM_BalancedFrameWithFaceEveryFifth)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
