// Five seconds of synthetic pictures and a sine tone with a one-second pause,
// recorded in real time and read back with ffprobe and ffmpeg.
#include "MovieProbe.h"
#include "RecorderFixtures.h"
#include "Synthetic.h"

#include "media/MovieWriter.h"
#include "platform/HostClock.h"
#include "takes/EventJournal.h"
#include "takes/TakeFiles.h"
#include "takes/TakeRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

constexpr double frame = 1.0 / 30;

struct Recorded {
  TakeFinish finish;
  TakeRecorder::Drops drops;
  int64_t reoffered = 0;  // pictures a full queue turned away, each taken on a later try
  std::vector<TakeEvent> journalWhileRecording;
};

int64_t pictureDrops(const TakeRecorder& r) {
  const TakeRecorder::Drops d = r.dropped();
  return d.programFrames + d.screenFrames + d.cameraFrames;
}

// 6 s of host time at 30 fps; paused from 2 s to 3 s. The screen sends 200 × 200
// frames from 4 s to 4.33 s. Sound comes in 10 ms buffers all along, the pause too.
Recorded recordFiveSeconds(const TakeFolder& folder) {
  const StudioSettings settings = takeSettings(180);
  AppError error;
  auto r = TakeRecorder::create(folder.path(), settings, &error);
  EXPECT_TRUE(r) << error.description.toStdString();
  if (!r) return {};
  r->setScreenPointSize(1440, 900);
  const int64_t origin = hostTimeNanos() + kSecond / 20;
  const int64_t wallOrigin = origin;
  r->start(origin, StageScene::screenAndCamera, settings.layoutParams());
  Recorded out;
  int64_t soundFrame = 0;
  for (int f = 0; f < 180; ++f) {
    const int64_t t = origin + int64_t(f) * kSecond / 30;
    if (f == 60) r->pause(t);
    if (f == 90) r->resume(t);
    // Nothing is encoded during the pause, so only the rest is paced.
    if (f < 60 || f >= 90) sleepUntilPaced(origin, wallOrigin - (f >= 90 ? kSecond * kPaceFactor : 0), t);
    // A loaded machine's encoders fall behind real time; what a full queue
    // turns away is offered again, so the movies hold every picture.
    auto offer = [&](auto append) {
      for (int64_t before = pictureDrops(*r);; before = pictureDrops(*r)) {
        append();
        if (pictureDrops(*r) == before) return;
        ++out.reoffered;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    };
    offer([&] { r->appendProgram(markedFrame(320, 180, {uint8_t(f), 60, 120}, {240, 240, 240}), t); });
    const bool odd = f >= 120 && f < 130;
    offer([&] {
      r->appendScreen(odd ? markedFrame(200, 200, {0, 0, 200}, {255, 0, 0}) : markedFrame(320, 180, {0, 200, 0}, {255, 0, 0}), t);
    });
    offer([&] { r->appendCamera(markedFrame(160, 120, {200, 100, uint8_t(f)}, {0, 0, 0}), t); });
    r->log(TakeEvent::Kind::cursor, t, std::nullopt, f / 1000.0, 0.5);
    for (const int64_t until = int64_t(f + 1) * 1600; soundFrame < until; soundFrame += 480) {
      const int64_t at = origin + soundFrame * kSecond / 48000;
      const auto mono = sine(1, 480, soundFrame);
      const auto stereo = sine(2, 480, soundFrame);
      r->appendMicrophone(mono.data(), 480, 1, 48000, at);
      r->appendSystemAudio(stereo.data(), 480, 2, 48000, at);
    }
    if (f == 45) out.journalWhileRecording = readEventJournal(folder.file(kTakeEventsJournalFile));
  }
  const int64_t end = origin + 6 * kSecond;
  out.finish = r->finish(end).get();
  EXPECT_TRUE(r->waitUntilFinished(std::chrono::milliseconds(0)));
  out.drops = r->dropped();
  return out;
}

// x264 and x265 write their settings into the stream as text; one of them.
QString encoderOption(const QString& path, const QString& name) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  const QByteArray key = " " + name.toLatin1() + "=";
  const qsizetype at = bytes.indexOf(key);
  if (at < 0) return {};
  qsizetype end = at + key.size();
  while (end < bytes.size() && bytes[end] != ' ' && bytes[end] != '\0') ++end;
  return QString::fromLatin1(bytes.mid(at + key.size(), end - at - key.size()));
}

void expectBt709(const nlohmann::json& v) {
  EXPECT_EQ(v["color_primaries"], "bt709");
  EXPECT_EQ(v["color_transfer"], "bt709");
  EXPECT_EQ(v["color_space"], "bt709");
}

// Every step between packets is one frame: no gap, no repeat.
void expectEvenSteps(const std::vector<Packet>& list, double step, double tolerance, const char* what) {
  for (size_t i = 1; i < list.size(); ++i) {
    ASSERT_GT(list[i].pts, list[i - 1].pts) << what << " packet " << i;
    ASSERT_NEAR(list[i].pts - list[i - 1].pts, step, tolerance) << what << " packet " << i;
  }
}

}  // namespace

TEST(TakeRecorderHarness, FiveSecondsWithAPauseMakeThreeMoviesAndTheirEvents) {
  TakeFolder folder;
  const Recorded rec = recordFiveSeconds(folder);
  const TakeFinish& done = rec.finish;
  EXPECT_FALSE(done.failure) << done.failure.value_or(QString()).toStdString();
  EXPECT_TRUE(done.manifestWritten);
  // Every picture turned away was taken on a later offer; no sound was lost.
  EXPECT_EQ(rec.drops.programFrames + rec.drops.screenFrames + rec.drops.cameraFrames, rec.reoffered);
  EXPECT_EQ(rec.drops.audioBuffers, 0);

  // The manifest, as written.
  const auto manifest = readTakeManifest(folder.path());
  ASSERT_TRUE(manifest);
  EXPECT_EQ(*manifest, done.manifest);
  EXPECT_DOUBLE_EQ(manifest->duration, 5.0);
  EXPECT_EQ(manifest->outputWidth, 320);
  EXPECT_EQ(manifest->outputHeight, 180);
  EXPECT_EQ(manifest->fps, 30);
  EXPECT_EQ(manifest->files, takeFiles(true, true));
  EXPECT_EQ(manifest->screenPointWidth, 1440.0);
  EXPECT_EQ(manifest->screenPointHeight, 900.0);
  EXPECT_EQ(manifest->cursorDrawnByApp, true);

  // The side file held the events while recording and is gone now.
  ASSERT_FALSE(rec.journalWhileRecording.empty());
  EXPECT_EQ(rec.journalWhileRecording[0].kind, TakeEvent::Kind::scene);
  EXPECT_FALSE(folder.exists(kTakeEventsJournalFile));

  // Events: the start, 60 cursor events, pause and resume both at 2 s, 90 more.
  const auto events = readTakeEvents(folder.path());
  ASSERT_TRUE(events);
  ASSERT_EQ(events->size(), 1u + 60 + 2 + 90);
  EXPECT_EQ((*events)[0].kind, TakeEvent::Kind::scene);
  EXPECT_EQ((*events)[0].t, 0.0);
  EXPECT_EQ((*events)[61].kind, TakeEvent::Kind::pause);
  EXPECT_DOUBLE_EQ((*events)[61].t, 2.0);
  EXPECT_EQ((*events)[62].kind, TakeEvent::Kind::resume);
  EXPECT_DOUBLE_EQ((*events)[62].t, 2.0);
  for (size_t i = 63; i < events->size(); ++i) {
    const TakeEvent& e = (*events)[i];
    const int f = int(std::lround(*e.x * 1000));
    EXPECT_GE(f, 90) << "an event from inside the pause";
    EXPECT_NEAR(e.t, (f - 30) * frame, 1e-6);
  }

  // program.mov: H.264 High, then the microphone, then the system audio.
  const QString program = folder.file(QStringLiteral("program.mov"));
  const auto info = probe(program);
  ASSERT_EQ(info["streams"].size(), 3u);
  const auto& v = info["streams"][0];
  EXPECT_EQ(v["codec_type"], "video");
  EXPECT_EQ(v["codec_name"], "h264");
  EXPECT_EQ(v["profile"], "High");
  EXPECT_EQ(v["codec_tag_string"], "avc1");
  EXPECT_EQ(v["width"], 320);
  EXPECT_EQ(v["height"], 180);
  EXPECT_EQ(v["pix_fmt"], "yuv420p");
  expectBt709(v);
  for (int i : {1, 2}) {
    const auto& a = info["streams"][i];
    EXPECT_EQ(a["codec_type"], "audio");
    EXPECT_EQ(a["codec_name"], "aac");
    EXPECT_EQ(a["sample_rate"], "48000");
    EXPECT_EQ(a["channels"], i);
  }
  // The encoder's own record of its settings: 30 × 320 × 180 × 0.13 bit/s, a
  // key frame at least every 2 × 30 frames, no B-frames.
  EXPECT_EQ(encoderOption(program, QStringLiteral("bitrate")), QStringLiteral("224"));
  EXPECT_EQ(encoderOption(program, QStringLiteral("keyint")), QStringLiteral("60"));
  EXPECT_EQ(encoderOption(program, QStringLiteral("bframes")), QStringLiteral("0"));

  // 150 frames one frame apart, straight across the pause.
  const auto video = packets(program, QStringLiteral("v:0"));
  ASSERT_EQ(video.size(), 150u);
  EXPECT_NEAR(video.front().pts, 0.0, 1e-3);
  expectEvenSteps(video, frame, 2e-3, "program video");
  int sinceKey = 0;
  for (const Packet& p : video) {
    sinceKey = p.key ? 0 : sinceKey + 1;
    EXPECT_LT(sinceKey, 60);
  }
  // The movie lasts as long as the manifest says, to within a frame.
  EXPECT_NEAR(video.back().pts + frame, manifest->duration, frame + 1e-3);
  for (const char* track : {"a:0", "a:1"}) {
    const auto sound = packets(program, QString::fromLatin1(track));
    ASSERT_GT(sound.size(), 200u) << track;
    expectEvenSteps(sound, 1024.0 / 48000, 1e-4, track);
    EXPECT_NEAR(sound.back().pts + sound.back().duration, manifest->duration, 0.05) << track;
  }
  EXPECT_EQ(decodedFrames(program), 150);

  // screen.mov and camera.mov at their first frame's size: HEVC tagged hvc1
  // where the video hardware encodes it, else H.264 tagged avc1 at the
  // quickest preset, whose tools stay within Constrained Baseline.
  const bool hevc = MovieWriter::hasHardwareEncoder(VideoTrackSettings::Codec::hevc);
  struct MovieRow {
    const char* file;
    int w, h;
    const char* softwareKbps;  // 30 × w × h × 0.13 bit/s, as x264 notes it
  };
  for (const MovieRow m : {MovieRow{"screen.mov", 320, 180, "224"}, MovieRow{"camera.mov", 160, 120, "74"}}) {
    const QString path = folder.file(QString::fromLatin1(m.file));
    const auto s = probe(path);
    ASSERT_EQ(s["streams"].size(), 1u) << m.file;
    const auto& sv = s["streams"][0];
    EXPECT_EQ(sv["codec_name"], hevc ? "hevc" : "h264") << m.file;
    EXPECT_EQ(sv["profile"], hevc ? "Main" : "Constrained Baseline") << m.file;
    EXPECT_EQ(sv["codec_tag_string"], hevc ? "hvc1" : "avc1") << m.file;
    EXPECT_EQ(sv["width"], m.w) << m.file;
    EXPECT_EQ(sv["height"], m.h) << m.file;
    expectBt709(sv);
    if (!hevc) {  // the hardware notes no options in the stream
      EXPECT_EQ(encoderOption(path, QStringLiteral("keyint")), QStringLiteral("60")) << m.file;
      EXPECT_EQ(encoderOption(path, QStringLiteral("bitrate")), QString::fromLatin1(m.softwareKbps)) << m.file;
      EXPECT_EQ(encoderOption(path, QStringLiteral("bframes")), QStringLiteral("0")) << m.file;
    }
    const auto list = packets(path, QStringLiteral("v:0"));
    ASSERT_EQ(list.size(), 150u) << m.file;
    expectEvenSteps(list, frame, 2e-3, m.file);
    int sinceKey = 0;
    for (const Packet& p : list) {
      sinceKey = p.key ? 0 : sinceKey + 1;
      EXPECT_LT(sinceKey, 60) << m.file;
    }
    EXPECT_EQ(decodedFrames(path), 150) << m.file;
  }

  // The square screen frames sent at 4 s (take time 3 s, frames 90…99) are
  // scaled to 180 × 180 and placed 70 pixels from the left, over black.
  const auto pictures = decodedPictures(folder.file(QStringLiteral("screen.mov")), 320, 180);
  ASSERT_EQ(pictures.size(), 150u);
  const QByteArray& square = pictures[95];
  EXPECT_TRUE(near(pixel(square, 320, 30, 90), {0, 0, 0}));
  EXPECT_TRUE(near(pixel(square, 320, 290, 90), {0, 0, 0}));
  EXPECT_TRUE(near(pixel(square, 320, 90, 20), {255, 0, 0}));
  EXPECT_TRUE(near(pixel(square, 320, 230, 160), {0, 0, 200}));
  const QByteArray& wide = pictures[50];
  EXPECT_TRUE(near(pixel(wide, 320, 30, 150), {0, 200, 0}));
  EXPECT_TRUE(near(pixel(wide, 320, 290, 90), {0, 200, 0}));
  EXPECT_TRUE(near(pixel(wide, 320, 5, 150), {0, 200, 0}));  // no bar
  EXPECT_TRUE(near(pixel(wide, 320, 20, 20), {255, 0, 0}));
}
