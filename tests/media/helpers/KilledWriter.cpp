// Writes a 320 × 240 movie with one sound track for three seconds of media
// time, then kills itself without finishing it, as a crash mid-recording would.
//   media_killed_writer OUTPUT.mov
#include "media/MovieWriter.h"

#include <csignal>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  qv::MovieSettings settings;
  settings.video = qv::VideoTrackSettings{qv::VideoTrackSettings::Codec::h264, 320, 240, 30, 30 * 320 * 240 / 10, 60};
  settings.audio = {{1, 128000}};
  QString error;
  auto writer = qv::MovieWriter::create(QString::fromLocal8Bit(argv[1]), settings, &error);
  if (!writer) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 3;
  }
  qv::PixelBuffer picture = qv::PixelBuffer::make(320, 240);
  std::vector<float> sound(1600);
  for (int64_t f = 0; f < 90; ++f) {
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) {
        uint8_t* px = picture.row(y) + 4 * x;
        px[0] = static_cast<uint8_t>(f), px[1] = static_cast<uint8_t>(x), px[2] = static_cast<uint8_t>(y), px[3] = 255;
      }
    for (size_t i = 0; i < sound.size(); ++i)
      sound[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440 * double(f * 1600 + int64_t(i)) / 48000));
    writer->appendVideo(picture, f * 1'000'000'000 / 30);
    writer->appendAudio(0, sound.data(), sound.size(), f * 1'000'000'000 / 30);
  }
  std::raise(SIGKILL);  // no finish, no trailer
  return 4;
}
