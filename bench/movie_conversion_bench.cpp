// The movie writer's conversion of one 1920 x 1080 BGRA picture to 4:2:0
// (BT.709, limited range) for the encoder, against libswscale doing the same
// conversion with the same matrix on one thread. A take converts three
// pictures a frame, 30 frames a second.
//
//   bench_movie_conversion_bench [benchmark flags]

#include "imaging/YuvConversion.h"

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

struct Planes {
  std::vector<uint8_t> y = std::vector<uint8_t>(size_t(W) * H), u = std::vector<uint8_t>(size_t(W) * H / 4),
                       v = std::vector<uint8_t>(size_t(W) * H / 4);
};

void ours(benchmark::State& state) {
  const std::vector<uint8_t> in = gradientFrame();
  Planes out;
  for (auto _ : state) {
    qv::convertBgraToYuv420(in.data(), W * 4, W, H, {out.y.data(), W, out.u.data(), W / 2, out.v.data(), W / 2, false});
    benchmark::DoNotOptimize(out.y.data());
  }
  state.counters["items_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void libswscale(benchmark::State& state) {
  const std::vector<uint8_t> in = gradientFrame();
  Planes out;
  SwsContext* sws = sws_getContext(W, H, AV_PIX_FMT_BGRA, W, H, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(sws, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
  const uint8_t* src[1] = {in.data()};
  const int srcStride[1] = {W * 4};
  uint8_t* dst[3] = {out.y.data(), out.u.data(), out.v.data()};
  const int dstStride[3] = {W, W / 2, W / 2};
  for (auto _ : state) {
    sws_scale(sws, src, srcStride, 0, H, dst, dstStride);
    benchmark::DoNotOptimize(out.y.data());
  }
  sws_freeContext(sws);
  state.counters["items_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(ours)->Name("BGRA to I420 1080p/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(libswscale)->Name("BGRA to I420 1080p/libswscale")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
