// The camera daemon's conversion of one 1920 x 1080 BGRA frame to YUYV (BT.709,
// limited range), against libswscale doing the same conversion with the same
// matrix on one thread. The daemon has one frame period, 33 ms, per frame.
//
//   bench_camera_conversion_bench [benchmark flags]

#include "YuyvConversion.h"

#include "GradientFrame.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <vector>

namespace {

constexpr int W = bench::frameWidth, H = bench::frameHeight;
using bench::gradientFrame;

void ours(benchmark::State& state) {
  const std::vector<uint8_t> in = gradientFrame();
  std::vector<uint8_t> out(size_t(W) * H * 2);
  for (auto _ : state) {
    qv::camera::convertBGRAToYUYV(in.data(), W * 4, W, H, out.data(), W * 2);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void swscale(benchmark::State& state) {
  const std::vector<uint8_t> in = gradientFrame();
  std::vector<uint8_t> out(size_t(W) * H * 2);
  SwsContext* context = sws_getContext(W, H, AV_PIX_FMT_BGRA, W, H, AV_PIX_FMT_YUYV422, SWS_POINT, nullptr, nullptr, nullptr);
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(context, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
  const uint8_t* source[1] = {in.data()};
  const int sourceStride[1] = {W * 4};
  uint8_t* target[1] = {out.data()};
  const int targetStride[1] = {W * 2};
  for (auto _ : state) {
    sws_scale(context, source, sourceStride, 0, H, target, targetStride);
    benchmark::DoNotOptimize(out.data());
  }
  sws_freeContext(context);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ours)->Name("BGRA to YUYV 1080p/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(swscale)->Name("BGRA to YUYV 1080p/libswscale")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
