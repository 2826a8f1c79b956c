#include "editor/TakeMedia.h"
#include "editor/TakeAudio.h"

#include "editor/SourceFrames.h"

#include "RecordedTake.h"
#include "takes_recorder/MovieProbe.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <future>
#include <limits>
#include <map>

namespace qv {
namespace {

using test::ffmpeg;
using test::rewrite;

QString in(const QString& folder, const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); }

enum class Mic { none, program, clean };

struct SourceRow {
  const char* name;
  std::function<void(const QString&)> prepare;
  bool cleanVoice;
  bool screen, camera;
  Mic mic;
  bool system;
  std::vector<const char*> opened;  // in order
};

TEST(TakeMedia, SourcesComeFromTheFilesInTheirOrder) {
  QTemporaryDir parent;
  const auto remove = [](const char* name) { return [name](const QString& f) { QFile::remove(in(f, name)); }; };
  const auto cleanFromProgram = [](const QString& f) {
    ffmpeg({"-i", in(f, "program.mov"), "-map", "0:a:0", "-c:a", "pcm_s16le", in(f, "mic-clean.caf")});
  };
  const std::vector<SourceRow> rows = {
      {"the recorded take", [](const QString&) {}, false, true, true, Mic::program, true,
       {"screen.mov", "camera.mov", "program.mov"}},
      {"camera and program only", remove("screen.mov"), false, false, true, Mic::program, true,
       {"camera.mov", "program.mov"}},
      {"screen only: no sound, no error",
       [&](const QString& f) {
         remove("camera.mov")(f);
         remove("program.mov")(f);
       },
       false, true, false, Mic::none, false, {"screen.mov", "program.mov"}},
      {"one audio track: a microphone and no system audio",
       [](const QString& f) { rewrite(in(f, "program.mov"), {"-map", "0:v", "-map", "0:a:0", "-c", "copy"}); }, false,
       true, true, Mic::program, false, {"screen.mov", "camera.mov", "program.mov"}},
      {"clean voice on without its file", [](const QString&) {}, true, true, true, Mic::program, true,
       {"screen.mov", "camera.mov", "program.mov"}},
      {"clean voice on with its file", cleanFromProgram, true, true, true, Mic::clean, true,
       {"screen.mov", "camera.mov", "program.mov", "mic-clean.caf"}},
      {"clean voice off never opens its file", cleanFromProgram, false, true, true, Mic::program, true,
       {"screen.mov", "camera.mov", "program.mov"}},
  };
  int n = 0;
  for (const SourceRow& row : rows) {
    SCOPED_TRACE(row.name);
    const QString folder = test::copyOfRecordedTake(parent, QString::number(n++));
    row.prepare(folder);
    EditDocument doc;
    doc.cleanVoice = row.cleanVoice;
    const auto loaded = loadTakeSources(test::bundleOf(folder), doc);
    ASSERT_TRUE(std::holds_alternative<TakeSources>(loaded)) << std::get<EditorError>(loaded).description.toStdString();
    const TakeSources& s = std::get<TakeSources>(loaded);
    EXPECT_EQ(s.screen.has_value(), row.screen);
    EXPECT_EQ(s.camera.has_value(), row.camera);
    if (s.screen) {
      EXPECT_EQ(s.screen->path, in(folder, "screen.mov"));
    }
    if (s.camera) {
      EXPECT_EQ(s.camera->path, in(folder, "camera.mov"));
    }
    EXPECT_EQ(s.microphone.has_value(), row.mic != Mic::none);
    if (s.microphone) {
      EXPECT_EQ(s.microphone->kind, TrackKind::audio);
      EXPECT_EQ(s.microphone->path, in(folder, row.mic == Mic::clean ? "mic-clean.caf" : "program.mov"));
    }
    EXPECT_EQ(s.systemAudio.has_value(), row.system);
    std::vector<QString> opened;
    for (const char* f : row.opened) opened.push_back(in(folder, f));
    EXPECT_EQ(s.openedFiles, opened);
  }
}

TEST(TakeMedia, TheRecordedTracksAreMeasuredAsFfprobeSeesThem) {
  const QString folder = test::recordedTakeFolder();
  const auto loaded = loadTakeSources(test::bundleOf(folder), EditDocument());
  ASSERT_TRUE(std::holds_alternative<TakeSources>(loaded));
  const TakeSources& s = std::get<TakeSources>(loaded);
  ASSERT_TRUE(s.screen && s.camera && s.microphone && s.systemAudio);
  // The microphone is the program's mono track, the system audio its stereo one.
  const auto streams = test::probe(in(folder, "program.mov"))["streams"];
  ASSERT_GT(streams.size(), size_t(s.systemAudio->streamIndex));
  EXPECT_EQ(streams[size_t(s.microphone->streamIndex)]["channels"], 1);
  EXPECT_EQ(streams[size_t(s.systemAudio->streamIndex)]["channels"], 2);
  // The screen's range is its packets' span: first frame at 0, last ending at the take's end.
  const auto packets = test::packets(in(folder, "screen.mov"), "v:0");
  ASSERT_FALSE(packets.empty());
  double first = packets.front().pts, end = 0;
  for (const auto& p : packets) {
    first = std::min(first, p.pts);
    end = std::max(end, p.pts + p.duration);
  }
  EXPECT_DOUBLE_EQ(s.screen->firstFrame, first);
  EXPECT_NEAR(s.screen->end, end, 1e-9);
  EXPECT_NEAR(s.screen->end, test::recordedSeconds, 0.1);
  EXPECT_EQ(s.screen->start, 0);
}

TEST(TakeMedia, AThirdAudioTrackIsIgnored) {
  QTemporaryDir parent;
  const QString folder = test::copyOfRecordedTake(parent, "three");
  ASSERT_TRUE(rewrite(in(folder, "program.mov"),
                      {"-map", "0:v", "-map", "0:a:0", "-map", "0:a:1", "-map", "0:a:0", "-c", "copy"}));
  const auto streams = test::probe(in(folder, "program.mov"))["streams"];
  ASSERT_EQ(streams.size(), 4u);
  const auto loaded = loadTakeSources(test::bundleOf(folder), EditDocument());
  ASSERT_TRUE(std::holds_alternative<TakeSources>(loaded));
  const TakeSources& s = std::get<TakeSources>(loaded);
  ASSERT_TRUE(s.microphone && s.systemAudio);
  EXPECT_EQ(s.microphone->streamIndex, 1);
  EXPECT_EQ(s.systemAudio->streamIndex, 2);
  EXPECT_EQ(streams[2]["channels"], 2);
}

TEST(TakeMedia, ALateCameraStartsAtZeroAndShowsItsFirstFrameLater) {
  QTemporaryDir parent;
  const QString folder = test::copyOfRecordedTake(parent, "late");
  ASSERT_TRUE(rewrite(in(folder, "camera.mov"), {"-c", "copy", "-output_ts_offset", "0.4"}));
  const auto loaded = loadTakeSources(test::bundleOf(folder), EditDocument());
  ASSERT_TRUE(std::holds_alternative<TakeSources>(loaded));
  const SourceTrack camera = *std::get<TakeSources>(loaded).camera;
  EXPECT_EQ(camera.start, 0);
  EXPECT_NEAR(camera.firstFrame, 0.4, 1e-6);
  EXPECT_NEAR(camera.end, test::recordedSeconds + 0.4, 0.1);
}

TEST(TakeMedia, FailuresEndTheLoadWithTheirOwnError) {
  QTemporaryDir parent;
  // Neither raw movie: 41, after the sound was loaded.
  const QString bare = test::copyOfRecordedTake(parent, "bare");
  QFile::remove(in(bare, "screen.mov"));
  QFile::remove(in(bare, "camera.mov"));
  auto loaded = loadTakeSources(test::bundleOf(bare), EditDocument());
  ASSERT_TRUE(std::holds_alternative<EditorError>(loaded));
  const EditorError none = std::get<EditorError>(loaded);
  EXPECT_EQ(none.domain, "Quorvane");
  EXPECT_EQ(none.code, 41);
  // Both files gone: which ones, and what brings the take back.
  EXPECT_EQ(none.description, QStringLiteral("This take has no raw screen or camera track to edit. “screen.mov” and "
                                             "“camera.mov” are missing from the take’s folder. Put them back there "
                                             "to edit this take."));

  // A damaged cleaned voice is rendered again from the take (then the 41).
  QFile junk(in(bare, "mic-clean.caf"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(4000, 'x'));
  junk.close();
  EditDocument clean;
  clean.cleanVoice = true;
  loaded = loadTakeSources(test::bundleOf(bare), clean);
  ASSERT_TRUE(std::holds_alternative<EditorError>(loaded));
  EXPECT_EQ(std::get<EditorError>(loaded).code, 41);
  bool cleanReads = false;
  QByteArray cleanProbe;
  test::runForOutput("ffprobe", {"-v", "error", in(bare, "mic-clean.caf")}, &cleanReads, &cleanProbe);
  EXPECT_TRUE(cleanReads && cleanProbe.isEmpty()) << "the cleaned voice was made again: " << cleanProbe.toStdString();
  // Without the take's movie to make it from: the user's sentence, not FFmpeg's words.
  junk.open(QIODevice::WriteOnly | QIODevice::Truncate);
  junk.write(QByteArray(4000, 'x'));
  junk.close();
  QFile::remove(in(bare, "mic.m4a"));
  QFile::remove(in(bare, "program.mov"));
  loaded = loadTakeSources(test::bundleOf(bare), clean);
  ASSERT_TRUE(std::holds_alternative<EditorError>(loaded));
  const EditorError damaged = std::get<EditorError>(loaded);
  EXPECT_EQ(damaged.domain, "Quorvane");
  EXPECT_EQ(damaged.code, cleanVoiceDamagedCode);
  EXPECT_TRUE(damaged.description.contains(QStringLiteral("Clean up voice"))) << damaged.description.toStdString();

  // A torn "screen.mov": FFmpeg's own words, the same ffprobe prints.
  const QString torn = test::copyOfRecordedTake(parent, "torn");
  QFile screen(in(torn, "screen.mov"));
  ASSERT_TRUE(screen.resize(600));
  loaded = loadTakeSources(test::bundleOf(torn), EditDocument());
  ASSERT_TRUE(std::holds_alternative<EditorError>(loaded));
  const EditorError error = std::get<EditorError>(loaded);
  EXPECT_EQ(error.domain, "FFmpeg");
  EXPECT_LT(error.code, 0);
  EXPECT_FALSE(error.description.isEmpty());
  bool ok = true;
  QByteArray ffprobeSays;
  test::runForOutput("ffprobe", {"-v", "error", in(torn, "screen.mov")}, &ok, &ffprobeSays);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ffprobeSays.contains(error.description.toUtf8()))
      << ffprobeSays.toStdString() << " / " << error.description.toStdString();
}

TEST(TakeMedia, ClipsOpenOnlyAsRegularFiles) {
  QTemporaryDir parent;
  const QString clip = parent.filePath("tone.m4a");
  ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=300:duration=1.5", "-c:a", "aac", clip}));
  const auto opened = loadClipSource(clip);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->kind, TrackKind::audio);
  EXPECT_NEAR(opened->end - opened->start, 1.5, 0.05);

  EXPECT_FALSE(loadClipSource(parent.filePath("deleted.m4a")));
  EXPECT_FALSE(loadClipSource("tone.m4a")) << "a relative path";
  const QString fifo = parent.filePath("pipe.m4a");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_FALSE(loadClipSource(fifo)) << "a FIFO is refused (were it opened, this would never return)";
  const QString silent = parent.filePath("picture.mp4");
  ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=32x32:duration=0.5", silent}));
  EXPECT_FALSE(loadClipSource(silent)) << "no audio track";
}

// A reader's first picture late in a movie comes from a seek to the key frame
// before it, not from decoding every frame since the start; nearby pictures
// after it still decode on.
TEST(TakeMedia, AFirstPictureLateInAMovieSeeksAndShowsTheRightFrame) {
  const TakeBundle take = test::bundleOf(test::longRecordedTakeFolder());
  const EditDocument doc = EditDocument::makeDefault(take.manifest, take.events);
  const auto sources = loadTakeSources(take, doc);
  ASSERT_TRUE(std::holds_alternative<TakeSources>(sources));
  const std::optional<SourceTrack>& screen = std::get<TakeSources>(sources).screen;
  ASSERT_TRUE(screen);
  struct Row {
    double time;  // seconds into the movie
    int shown;    // frame number's last two digits
    int seeks;    // seeks so far
  };
  const std::vector<Row> rows = {{9.51, 85, 1}, {9.61, 88, 1}, {10.01, 0, 1}, {0.51, 15, 2}};
  SourceFrames frames(*screen);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.time);
    const std::optional<PixelBuffer> picture = frames.frameAt(screen->firstFrame + row.time);
    ASSERT_TRUE(picture);
    EXPECT_EQ(test::frameNumberIn(*picture) % 100, row.shown);
    EXPECT_EQ(frames.seeks(), row.seeks);
  }
}

// A rebuild of an unchanged take reads no packet again; a movie whose file
// changed is measured anew.
TEST(TakeMedia, AMovieIsMeasuredOncePerVersionOfItsFile) {
  QTemporaryDir parent;
  const QString folder = test::copyOfRecordedTake(parent, "measured");
  const auto load = [&] {
    const TakeBundle take = test::bundleOf(folder);
    auto sources = loadTakeSources(take, EditDocument::makeDefault(take.manifest, take.events));
    EXPECT_TRUE(std::holds_alternative<TakeSources>(sources));
    return std::holds_alternative<TakeSources>(sources) ? std::get<TakeSources>(std::move(sources)) : TakeSources{};
  };
  struct Step {
    const char* name;
    std::function<void()> change;
    int64_t measured;   // movies read through by this load
    double cameraEnd;   // seconds, roughly
  };
  const std::vector<Step> steps = {
      {"first load: screen, camera and program", [] {}, 3, test::recordedSeconds},
      {"again, nothing changed", [] {}, 0, test::recordedSeconds},
      {"the camera movie cut to one second",
       [&] { ASSERT_TRUE(rewrite(in(folder, "camera.mov"), {"-t", "1", "-c", "copy"})); }, 1, 1.0},
      {"again after the cut", [] {}, 0, 1.0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    const int64_t before = measuredMovieCount();
    const TakeSources sources = load();
    EXPECT_EQ(measuredMovieCount() - before, step.measured);
    ASSERT_TRUE(sources.camera);
    EXPECT_NEAR(sources.camera->end, step.cameraEnd, 0.2);
    EXPECT_EQ(sources.openedFiles.size(), 3u) << "every file is still consulted";
  }
}

// Every packet's span per stream (pts to pts + duration), as ffprobe reads
// them one after another: what a track measures. `count` gets how many
// packets the movie has.
struct Span {
  double first = std::numeric_limits<double>::infinity();
  double end = -std::numeric_limits<double>::infinity();
};
std::map<int, Span> everyPacketSpan(const QString& path, int64_t* count) {
  const QByteArray out = test::runForOutput(
      "ffprobe", {"-v", "error", "-show_entries", "stream=index,time_base:packet=stream_index,pts,duration", "-of",
                  "json", path});
  const auto j = nlohmann::json::parse(out.toStdString(), nullptr, false);
  std::map<int, double> base;
  std::map<int, Span> spans;
  *count = 0;
  if (j.is_discarded() || !j.contains("packets")) return spans;
  for (const auto& s : j["streams"]) {
    const std::string tb = s.value("time_base", std::string("1/1"));
    base[s["index"].get<int>()] = double(std::stoll(tb.substr(0, tb.find('/')))) /
                                  double(std::stoll(tb.substr(tb.find('/') + 1)));
  }
  for (const auto& p : j["packets"]) {
    ++*count;
    if (!p.contains("pts")) continue;
    const int index = p["stream_index"].get<int>();
    const double b = base[index];
    const double at = double(p["pts"].get<int64_t>()) * b;
    Span& span = spans[index];
    span.first = std::min(span.first, at);
    span.end = std::max(span.end, at + double(std::max<int64_t>(p.value("duration", int64_t(0)), 0)) * b);
  }
  return spans;
}

// Opening a take measures its movies from the packets at their starts and
// ends, not by reading all of them, and exactly as reading all of them does:
// with pictures out of order, in a movie whose index comes last, and in one
// whose last fragment was torn by a dying recorder.
TEST(TakeMedia, MovieSpansComeFromTheirFirstAndLastPacketsAlone) {
  QTemporaryDir parent;
  const QStringList reordered = {"-f", "lavfi", "-i", "testsrc=size=160x90:rate=30:duration=20", "-c:v", "libx264",
                                 "-bf", "3", "-g", "60", "-x264-params", "open-gop=1", "-pix_fmt", "yuv420p"};
  struct Row {
    const char* name;
    std::function<void(const QString& screen)> prepare;
  };
  const std::vector<Row> rows = {
      {"as recorded", [](const QString&) {}},
      {"reordered pictures, in fragments",
       [&](const QString& screen) {
         ASSERT_TRUE(ffmpeg(reordered + QStringList{"-movflags", "+frag_keyframe+empty_moov+default_base_moof",
                                                    "-frag_duration", "1000000", "-f", "mov", screen}));
       }},
      {"reordered pictures, index at the end", [&](const QString& screen) {
         ASSERT_TRUE(ffmpeg(reordered + QStringList{"-f", "mov", screen}));
       }},
      {"the last fragment torn", [](const QString& screen) {
         QFile file(screen);
         ASSERT_TRUE(file.resize(file.size() * 17 / 20));
       }},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString folder = test::copyOfTake(test::longRecordedTakeFolder(), parent.filePath(QString::number(n++)));
    row.prepare(in(folder, "screen.mov"));
    const int64_t before = measuredPacketCount();
    const auto loaded = loadTakeSources(test::bundleOf(folder), EditDocument());
    const int64_t read = measuredPacketCount() - before;
    ASSERT_TRUE(std::holds_alternative<TakeSources>(loaded)) << std::get<EditorError>(loaded).description.toStdString();
    const TakeSources& s = std::get<TakeSources>(loaded);
    for (const auto& track : {s.screen, s.camera, s.microphone, s.systemAudio}) {
      ASSERT_TRUE(track);
      int64_t count = 0;
      const std::map<int, Span> spans = everyPacketSpan(track->path, &count);
      ASSERT_TRUE(spans.count(track->streamIndex)) << track->path.toStdString();
      const Span& every = spans.at(track->streamIndex);
      EXPECT_EQ(track->firstFrame, every.first) << track->path.toStdString() << " " << track->streamIndex;
      EXPECT_EQ(track->end, every.end) << track->path.toStdString() << " " << track->streamIndex;
      EXPECT_EQ(track->start, std::min(0.0, every.first));
    }
    int64_t total = 0;
    for (const char* movie : {"screen.mov", "camera.mov", "program.mov"}) {
      int64_t count = 0;
      everyPacketSpan(in(folder, movie), &count);
      total += count;
    }
    EXPECT_GT(read, 0);
    EXPECT_LT(read, total / 2) << "of " << total << " packets";
  }
}

// Opening a take measures its movies ahead while the player's and the
// stage's builds load it at the same time: each movie is read once, as much
// as one load alone reads it, and every load gets the same tracks.
TEST(TakeMedia, MoviesMeasuredAheadAreReadOnceForEveryLoad) {
  QTemporaryDir parent;
  const auto load = [](const QString& folder) {
    auto loaded = loadTakeSources(test::bundleOf(folder), EditDocument());
    EXPECT_TRUE(std::holds_alternative<TakeSources>(loaded));
    return std::holds_alternative<TakeSources>(loaded) ? std::get<TakeSources>(std::move(loaded)) : TakeSources{};
  };
  const QString alone = test::copyOfTake(test::longRecordedTakeFolder(), parent.filePath("alone"));
  int64_t before = measuredPacketCount();
  const TakeSources single = load(alone);
  const int64_t oneLoad = measuredPacketCount() - before;
  ASSERT_GT(oneLoad, 0);

  const QString opened = test::copyOfTake(test::longRecordedTakeFolder(), parent.filePath("opened"));
  before = measuredPacketCount();
  const int64_t moviesBefore = measuredMovieCount();
  measureTakeMoviesAhead(opened);
  auto player = std::async(std::launch::async, load, opened);
  auto stage = std::async(std::launch::async, load, opened);
  const TakeSources a = player.get(), b = stage.get();
  EXPECT_EQ(measuredMovieCount() - moviesBefore, 3);
  EXPECT_EQ(measuredPacketCount() - before, oneLoad);
  EXPECT_EQ(a.screen, b.screen);
  EXPECT_EQ(a.camera, b.camera);
  EXPECT_EQ(a.microphone, b.microphone);
  EXPECT_EQ(a.systemAudio, b.systemAudio);
  ASSERT_TRUE(a.screen && single.screen);
  EXPECT_EQ(a.screen->end, single.screen->end);
  EXPECT_EQ(a.screen->firstFrame, single.screen->firstFrame);
}

}  // namespace
}  // namespace qv
