// The screen-source picker's thumbnails on a 1920 x 1080 X screen with 40
// ordinary windows of another program: one whole refresh (the display and the
// 40 windows, as the picker asks for them), and one display thumbnail against
// ffmpeg's x11grab taking and scaling the same screen once in the same run.
// Reported: ms_per_refresh, ms_per_display (ours), ffmpeg_ms (the peer's whole
// run: start-up, one grab and the scale) and ratio = ours / ffmpeg.
//
// Needs an X display of 1920 x 1080 with MIT-SHM and Composite, for example:
//
//   scripts/with-xvfb.sh build/bench/bench_previews_bench

#include "capture/SourcePreviews.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int windowCount = 40;

// A child program that maps 40 painted windows of 300 x 200 and keeps them.
pid_t startWindows() {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid != 0) {
    close(ready[1]);
    char byte = 0;
    if (read(ready[0], &byte, 1) != 1) std::fprintf(stderr, "the windows never appeared\n");
    close(ready[0]);
    return pid;
  }
  close(ready[0]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) _exit(1);
  xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, s->root, 0, nullptr);
  for (int i = 0; i < windowCount; ++i) {
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t colour = uint32_t(0x203040 + i * 0x050301);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, int16_t((i % 8) * 230), int16_t((i / 8) * 170), 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, XCB_CW_BACK_PIXEL, &colour);
    const std::string title = "bench window " + std::to_string(i);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, title.size(), title.data());
    xcb_map_window(c, w);
  }
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  const char byte = 1;
  if (write(ready[1], &byte, 1) != 1) _exit(1);
  for (;;) pause();
}

void stopWindows(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

void BM_previews_refresh(benchmark::State& state) {
  const pid_t windows = startWindows();
  qv::SourcePreviews previews;
  double totalMs = 0;
  for (auto _ : state) {
    // Waits in an event loop, as the application's main thread does, so the
    // workers don't share their core with a polling main thread.
    QEventLoop loop;
    bool done = false;
    QElapsedTimer clock;
    clock.start();
    previews.refresh(true, [&] {
      done = true;
      loop.quit();
    });
    if (!done) loop.exec();
    totalMs += clock.nsecsElapsed() / 1e6;
  }
  state.counters["ms_per_refresh"] = totalMs / double(state.iterations());
  state.counters["windows"] = double(previews.windows().size());
  state.counters["displays"] = double(previews.displays().size());
  stopWindows(windows);
}
BENCHMARK(BM_previews_refresh)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// ffmpeg's x11grab: start, take the screen once, scale it to the thumbnail's size.
double ffmpegMs() {
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ":0";
  QElapsedTimer clock;
  clock.start();
  const pid_t pid = fork();
  if (pid == 0) {
    execlp("ffmpeg", "ffmpeg", "-nostdin", "-loglevel", "error", "-f", "x11grab", "-draw_mouse", "0", "-video_size",
           "1920x1080", "-i", display.c_str(), "-frames:v", "1", "-vf", "scale=960:540:flags=area", "-f", "null", "-",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return clock.nsecsElapsed() / 1e6;
}

void BM_previews_display_vs_ffmpeg(benchmark::State& state) {
  auto made = qv::makeScreenGrabber();
  auto* grabber = std::get_if<std::unique_ptr<qv::ScreenGrabber>>(&made);
  if (!grabber) {
    state.SkipWithError("no X display");
    return;
  }
  const qv::IntRect frame{0, 0, 1920, 1080};
  double oursMs = 0;
  double peerMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const auto image =
        qv::SourcePreviews::thumbnail(**grabber, qv::ScreenGrabber::Region{frame}, 1920, 1080, 480);
    oursMs += clock.nsecsElapsed() / 1e6;
    if (!image || image->width() != 960) {
      state.SkipWithError("no thumbnail");
      return;
    }
    state.PauseTiming();
    const double peer = ffmpegMs();
    state.ResumeTiming();
    if (peer < 0) {
      state.SkipWithError("ffmpeg x11grab failed");
      return;
    }
    peerMs += peer;
  }
  const double n = double(state.iterations());
  state.counters["ms_per_display"] = oursMs / n;
  state.counters["ffmpeg_ms"] = peerMs / n;
  state.counters["ratio"] = oursMs / peerMs;
}
BENCHMARK(BM_previews_display_vs_ffmpeg)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
