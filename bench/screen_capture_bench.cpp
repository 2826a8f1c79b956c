// Display capture of a 1920 x 1080 X screen that changes all the time: our screen
// source (MIT-SHM images, DAMAGE-paced) against ffmpeg's x11grab on the same
// server in the same run, both asked for the same frame rate and both drawing
// the pointer into every frame: ffmpeg with -draw_mouse 1, ours by reading the
// pointer as the engine does once a frame (ScreenSource::pointer) and drawing
// its picture over the frame at its place. Reported: frames delivered per
// second and CPU time per frame of the capturing process, and the ratios
// ours / ffmpeg (fps: higher is better; CPU: lower is better). The X server's
// CPU is not in the ratio; when the server's process id is known
// (QV_X_SERVER_PID, set by scripts/with-xvfb.sh) it is reported per frame for
// each side, so work moved into the server would show. It includes the
// animator's fills, the same per second for both.
//
// Needs an X display of 1920 x 1080 with MIT-SHM and DAMAGE, for example:
//
//   scripts/with-xvfb.sh build/bench/bench_screen_capture_bench [--seconds=N] [--fps=N]
//
// A child process repaints a full-screen window about 120 times a second, so
// both sides always have a new picture to take.

#include "capture/ScreenSource.h"
#include "imaging/Imaging.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

double seconds = 4;
int fps = 60;

double cpuSeconds(const rusage& u) {
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The X server's CPU so far, from /proc; 0 when its process is not known.
double serverCpuSeconds() {
  const char* pid = std::getenv("QV_X_SERVER_PID");
  if (!pid) return 0;
  std::ifstream in(std::string("/proc/") + pid + "/stat");
  std::string line;
  std::getline(in, line);
  // Fields after the command's closing parenthesis: state is the 3rd, utime the 14th.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i >= 14) ticks += std::atof(field.c_str());
  }
  return ticks / double(sysconf(_SC_CLK_TCK));
}

double selfCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return cpuSeconds(u);
}

// A child that covers the screen with a window and repaints it in alternating
// colours until it is killed.
pid_t startAnimator() {
  pid_t pid = fork();
  if (pid != 0) return pid;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) _exit(1);
  xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_window_t w = xcb_generate_id(c);
  const uint32_t override = 1;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 0, 0, s->width_in_pixels, s->height_in_pixels, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, XCB_CW_OVERRIDE_REDIRECT, &override);
  xcb_map_window(c, w);
  xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, w, 0, nullptr);
  for (uint32_t i = 0;; ++i) {
    const uint32_t colour = (i * 0x3f1d27u) & 0xffffffu;
    xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
    xcb_rectangle_t all{0, 0, s->width_in_pixels, s->height_in_pixels};
    xcb_poly_fill_rectangle(c, w, gc, 1, &all);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // wait until drawn
    usleep(8000);
  }
}

void stopChild(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

struct Measured {
  double framesPerSecond = 0;
  double cpuMsPerFrame = 0;
  double serverCpuMsPerFrame = 0;
};

// The pointer's picture over the frame, where the pointer is, as x11grab draws it.
bool drawPointer(qv::ScreenSource& source, const qv::PixelBuffer& frame, double screenHeight) {
  const auto pointer = source.pointer();
  if (!pointer || !pointer->shape) return false;
  qv::PixelBuffer pixels = frame;  // the same memory, which nothing else reads here
  const qv::CursorImage& shape = *pointer->shape;
  const int x = int(std::lround(pointer->location.x - shape.hotSpot.x));
  const int y = int(std::lround(screenHeight - pointer->location.y - shape.hotSpot.y));
  qv::sourceOver(pixels, shape.pixels, x, y);
  return true;
}

Measured measureScreenSource() {
  qv::ScreenSource source;
  std::atomic<int> frames{0};
  std::atomic<int> pointersDrawn{0};
  const qv::ScreenDescription screen{0, QStringLiteral("screen"), 1, {0, 0, 1920, 1080}};
  source.onVideo = [&](const qv::PixelBuffer& frame, int64_t) {
    if (drawPointer(source, frame, screen.frame.height)) ++pointersDrawn;
    ++frames;
  };
  if (auto error = source.start(qv::CaptureTarget::display(std::nullopt), fps, false, {screen})) {
    std::fprintf(stderr, "screen source: %s\n", error->description.toUtf8().constData());
    return {};
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // settle
  const int startFrames = frames;
  const double startCpu = selfCpuSeconds();
  const double startServerCpu = serverCpuSeconds();
  const auto startTime = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const int delivered = frames - startFrames;
  const double cpu = selfCpuSeconds() - startCpu;
  const double serverCpu = serverCpuSeconds() - startServerCpu;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
  source.stop();
  // Stopped: no callback runs any more, so the two counts agree with each other.
  if (!delivered || pointersDrawn < frames) {
    std::fprintf(stderr, "screen source: %d of %d frames without the pointer\n", frames - pointersDrawn, int(frames));
    return {};
  }
  return {delivered / wall, cpu * 1000 / delivered, serverCpu * 1000 / delivered};
}

Measured measureFfmpeg() {
  char progress[] = "/tmp/qv-x11grab-progressXXXXXX";
  const int fd = mkstemp(progress);
  if (fd < 0) return {};
  close(fd);
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ":0";
  const std::string rate = std::to_string(fps);
  const std::string duration = std::to_string(seconds);
  const double startServerCpu = serverCpuSeconds();
  pid_t pid = fork();
  if (pid == 0) {
    execlp("ffmpeg", "ffmpeg", "-nostdin", "-loglevel", "error", "-nostats", "-progress", progress, "-f", "x11grab",
           "-draw_mouse", "1", "-framerate", rate.c_str(), "-video_size", "1920x1080", "-i", display.c_str(), "-t",
           duration.c_str(), "-fps_mode", "passthrough", "-f", "null", "-", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double serverCpu = serverCpuSeconds() - startServerCpu;
  int frames = 0;
  std::ifstream in(progress);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("frame=", 0) == 0) frames = std::atoi(line.c_str() + 6);
  }
  std::remove(progress);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || frames == 0) {
    std::fprintf(stderr, "ffmpeg x11grab failed\n");
    return {};
  }
  // Its frames cover `seconds` of capture; its start-up is not counted.
  return {frames / seconds, cpuSeconds(usage) * 1000 / frames, serverCpu * 1000 / frames};
}

void BM_DisplayCaptureAgainstX11grab(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display (run under scripts/with-xvfb.sh)");
    return;
  }
  const pid_t animator = startAnimator();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Measured ours, theirs;
  for (auto _ : state) {
    ours = measureScreenSource();
    theirs = measureFfmpeg();
  }
  stopChild(animator);
  state.counters["ours_fps"] = ours.framesPerSecond;
  state.counters["x11grab_fps"] = theirs.framesPerSecond;
  state.counters["fps_ratio"] = theirs.framesPerSecond > 0 ? ours.framesPerSecond / theirs.framesPerSecond : 0;
  state.counters["ours_cpu_ms_per_frame"] = ours.cpuMsPerFrame;
  state.counters["x11grab_cpu_ms_per_frame"] = theirs.cpuMsPerFrame;
  if (std::getenv("QV_X_SERVER_PID")) {
    state.counters["ours_server_cpu_ms_per_frame"] = ours.serverCpuMsPerFrame;
    state.counters["x11grab_server_cpu_ms_per_frame"] = theirs.serverCpuMsPerFrame;
  }
  state.counters["cpu_ratio"] = theirs.cpuMsPerFrame > 0 ? ours.cpuMsPerFrame / theirs.cpuMsPerFrame : 0;
}
BENCHMARK(BM_DisplayCaptureAgainstX11grab)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Our own flags first; the rest go to Google Benchmark.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--seconds=", 10) == 0) seconds = std::max(0.5, std::atof(argv[i] + 10));
    else if (std::strncmp(argv[i], "--fps=", 6) == 0) fps = std::clamp(std::atoi(argv[i] + 6), 1, 240);
    else argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
