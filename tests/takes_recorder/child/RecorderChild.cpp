// A recording process for the crash tests.
//   takes_recorder_child record <take folder>  records program, screen, camera,
//       microphone, system audio and a cursor event per frame until killed
//       (20 s at most, then it finishes the take).
//   takes_recorder_child still <take folder>   the same, but the screen sends a
//       picture only every two seconds, as a still desktop does.
//   takes_recorder_child fsize <take folder>   records 720p noise with files
//       limited to 200 kB, finishes, and prints the finish's failure sentence.
#include "Synthetic.h"

#include "platform/HostClock.h"
#include "takes/TakeRecorder.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace qv;
using namespace qv::test;

namespace {

StudioSettings smallSettings(int64_t quality) {
  StudioSettings s;
  s.quality = quality;
  s.fps = 30;
  s.captureSystemAudio = true;
  return s;
}

// Feeds `seconds` of input at 30 frames a second, paced by the host clock.
void feed(TakeRecorder& r, int64_t origin, double seconds, bool noise, bool stillScreen, int programW, int programH) {
  const int64_t frames = int64_t(seconds * 30);
  int64_t soundFrame = 0;
  for (int64_t f = 0; f < frames; ++f) {
    const int64_t t = origin + f * kSecond / 30;
    sleepUntilHost(t);
    const uint8_t shade = uint8_t(f * 3);
    r.appendProgram(noise ? noiseFrame(programW, programH, uint32_t(f)) : markedFrame(programW, programH, {shade, 40, 90}, {250, 250, 250}), t);
    if (!stillScreen || f % 60 == 0) r.appendScreen(markedFrame(320, 240, {20, shade, 200}, {255, 0, 0}), t);
    r.appendCamera(markedFrame(160, 120, {200, 120, shade}, {0, 255, 0}), t);
    r.log(TakeEvent::Kind::cursor, t, std::nullopt, double(f) / 10000, 0.5);
    for (const int64_t until = (f + 1) * 1600; soundFrame < until; soundFrame += 480) {
      const int64_t at = origin + soundFrame * kSecond / 48000;
      const auto mono = sine(1, 480, soundFrame);
      const auto stereo = sine(2, 480, soundFrame);
      r.appendMicrophone(mono.data(), 480, 1, 48000, at);
      r.appendSystemAudio(stereo.data(), 480, 2, 48000, at);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const bool limited = std::strcmp(argv[1], "fsize") == 0;
  if (limited) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    const rlimit limit{200 * 1024, 200 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  const StudioSettings settings = smallSettings(limited ? 720 : 180);
  AppError error;
  auto r = TakeRecorder::create(QString::fromLocal8Bit(argv[2]), settings, &error);
  if (!r) {
    std::fprintf(stderr, "%s\n", error.description.toLocal8Bit().constData());
    return 3;
  }
  r->setScreenPointSize(1440, 900);
  const int64_t origin = hostTimeNanos() + kSecond / 10;
  r->start(origin, StageScene::screenAndCamera, settings.layoutParams());
  const bool still = std::strcmp(argv[1], "still") == 0;
  feed(*r, origin, limited ? 1.5 : 20.0, limited, still, r->programWidth(), r->programHeight());
  const TakeFinish done = r->finish(hostTimeNanos()).get();
  if (limited) {
    std::printf("%s\n", done.failure.value_or(QString()).toUtf8().constData());
    return done.failure ? 0 : 1;
  }
  return done.failure ? 1 : 0;
}
