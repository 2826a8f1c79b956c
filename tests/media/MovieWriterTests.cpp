/*
 * Writes short movies with MovieWriter from generated pictures and tones, then judges the files
 * from outside with ffprobe and ffmpeg. settingsFor describes the tracks, feed appends pictures
 * and sound in step, and probe, decodedVideoFrames and videoChecksums read back the streams, the
 * frame count and the frame contents. Each append carries its own time in nanoseconds, and the
 * picture times given to one writer have to rise. The usual order is create, append, finish, read;
 * the tests of a killed writer and of a silent sound track read a file that was not finished.
 */
#include "media/MovieWriter.h"

#include "MediaFixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <deque>
#include <future>

using namespace qv;
using qv::test::MediaFolder;

namespace {

// Times are whole nanoseconds. Multiplying before dividing, as in f * second / 30, rounds each
// time only once: frame 1 is at 33333333 and frame 30 at exactly 1000000000, with no drift.
constexpr int64_t second = 1'000'000'000;

nlohmann::json probe(const QString& path) {
  const auto r = qv::test::toolOutput(QStringLiteral("ffprobe"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
                                       QStringLiteral("json"), QStringLiteral("-show_streams"),
                                       QStringLiteral("-show_format"), path});
  if (!r) return {};
  // With exceptions turned off, output that isn't JSON comes back as a discarded value, so the
  // expectations on it fail instead of the parser throwing.
  return nlohmann::json::parse(r->out.toStdString(), nullptr, false);
}

// Decodes every packet of the file; the count of video frames, or -1 on any decoding error.
int decodedVideoFrames(const QString& path) {
  const auto r = qv::test::toolOutput(
      QStringLiteral("ffprobe"),
      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"), QStringLiteral("-select_streams"),
       QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
       QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
  // ffprobe runs at the "error" log level, so anything on its error output means trouble in
  // decoding, even when the tool itself counts as having succeeded.
  if (!r || !r->err.isEmpty()) return -1;
  return r->out.trimmed().toInt();
}

// An opaque BGRA picture: blue holds the shade, which tells frames apart, while green and red
// follow x and y. The byte casts wrap, so in a picture 320 wide column 256 starts again at 0.
PixelBuffer picture(int w, int h, uint8_t shade) {
  PixelBuffer b = PixelBuffer::make(w, h);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = b.row(y);
    for (int x = 0; x < w; ++x) {
      row[4 * x] = shade;
      row[4 * x + 1] = static_cast<uint8_t>(x);
      row[4 * x + 2] = static_cast<uint8_t>(y);
      row[4 * x + 3] = 255;
    }
  }
  return b;
}

// Interleaved samples of a 440 Hz sine at 48 kHz, the same in each channel. The phase comes from
// firstFrame, so buffers made one after the other join without a jump.
std::vector<float> tone(int channels, int frames, int64_t firstFrame) {
  std::vector<float> s(static_cast<size_t>(channels * frames));
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      s[static_cast<size_t>(i * channels + c)] = 0.3f * std::sin(2 * M_PI * 440 * double(firstFrame + i) / 48000);
  return s;
}

MovieSettings settingsFor(VideoTrackSettings::Codec codec, std::vector<AudioTrackSettings> audio) {
  MovieSettings m;
  m.video = VideoTrackSettings{codec, 320, 240, 30, 30 * 320 * 240 / 10, 60};
  m.audio = std::move(audio);
  return m;
}

// Feeds `seconds` of pictures at 30 fps and 10 ms sound buffers to every track.
void feed(MovieWriter& w, double seconds, size_t tracks, const std::vector<int>& channels) {
  // Rounded rather than cut, so that a length such as 2.0 gives exactly 60 pictures whatever the
  // floating-point product.
  const int64_t frames = std::llround(seconds * 30);
  int64_t soundFrame = 0;
  for (int64_t f = 0; f < frames; ++f) {
    // An ASSERT in a helper leaves only the helper. The calling test carries on after a failed
    // feed and fails again at its own checks.
    ASSERT_TRUE(w.appendVideo(picture(320, 240, static_cast<uint8_t>(f)), f * second / 30)) << w.lastError().toStdString();
    // Sound is brought up to the end of the current picture, 1600 sound frames for each. After
    // picture 0 the buffers at 0, 480, 960 and 1440 are in and soundFrame is 1920; picture 1 needs
    // three more to pass 3200. Sound therefore runs ahead by less than one buffer, and 2 seconds
    // end at exactly 96000. With no tracks the inner loop does nothing and channels is never
    // indexed.
    const int64_t until = (f + 1) * 48000 / 30;
    for (; soundFrame < until; soundFrame += 480)
      for (size_t t = 0; t < tracks; ++t) {
        const auto s = tone(channels[t], 480, soundFrame);
        ASSERT_TRUE(w.appendAudio(t, s.data(), 480, soundFrame * second / 48000));
      }
  }
}

}  // namespace

TEST(MovieWriter, TracksCodecsProfilesAndColourTags) {
  struct Row { VideoTrackSettings::Codec codec; const char* name; const char* profile; const char* tag; };
  for (Row r : {Row{VideoTrackSettings::Codec::h264, "h264", "High", "avc1"},
                Row{VideoTrackSettings::Codec::hevc, "hevc", "Main", "hvc1"}}) {
    MediaFolder folder;
    const QString path = folder.path(QStringLiteral("movie.mov"));
    QString error;
    auto w = MovieWriter::create(path, settingsFor(r.codec, {{1, 128000}, {2, 192000}}), &error);
    ASSERT_TRUE(w) << error.toStdString();
    feed(*w, 2.0, 2, {1, 2});
    ASSERT_TRUE(w->finish()) << w->lastError().toStdString();
    const auto info = probe(path);
    ASSERT_EQ(info["streams"].size(), 3u) << r.name;
    // The video stream comes first and the sound tracks follow in the order of the settings, which
    // the indexes below rely on.
    const auto& v = info["streams"][0];
    EXPECT_EQ(v["codec_name"], r.name);
    EXPECT_EQ(v["profile"], r.profile);
    EXPECT_EQ(v["codec_tag_string"], r.tag);
    EXPECT_EQ(v["width"], 320);
    EXPECT_EQ(v["height"], 240);
    EXPECT_EQ(v["color_primaries"], "bt709");
    EXPECT_EQ(v["color_transfer"], "bt709");
    EXPECT_EQ(v["color_space"], "bt709");
    // Passes when the field is absent or zero; only a positive count, meaning the decoder has to
    // reorder frames, is a failure.
    EXPECT_FALSE(v.contains("has_b_frames") && v["has_b_frames"].get<int>() > 0);
    // The index does double duty: stream 1 was set up with one channel and stream 2 with two, so i
    // is also the expected channel count.
    for (int i : {1, 2}) {
      EXPECT_EQ(info["streams"][i]["codec_name"], "aac");
      EXPECT_EQ(info["streams"][i]["sample_rate"], "48000");
      EXPECT_EQ(info["streams"][i]["channels"], i);  // microphone first, then stereo
    }
    // The tolerance leaves room for the sound, which is coded in whole AAC frames and needn't end
    // exactly at 2 seconds.
    EXPECT_NEAR(std::stod(info["format"]["duration"].get<std::string>()), 2.0, 0.05) << r.name;
    EXPECT_EQ(decodedVideoFrames(path), 60) << r.name;
  }
}

// A hardware HEVC track opens on the machine's video hardware where it has
// such, and as the software H.264 track it names instead where it hasn't.
TEST(MovieWriter, AHardwareTrackThatWontOpenGivesWayToItsAlternative) {
  using Codec = VideoTrackSettings::Codec;
  // Both outcomes are valid, so the answer for this machine decides what the rest of the test
  // expects.
  const bool hardware = MovieWriter::hasHardwareEncoder(Codec::hevc);
  MovieSettings m = settingsFor(Codec::h264, {});
  // Copied before the codec is changed below, so the alternative stays a software H.264 track.
  VideoTrackSettings software = *m.video;
  m.video->codec = Codec::hevc;
  m.video->hardware = true;
  m.video->otherwise = {software};
  MediaFolder folder;
  const QString path = folder.path(QStringLiteral("either.mov"));
  QString error;
  auto w = MovieWriter::create(path, m, &error);
  ASSERT_TRUE(w) << error.toStdString();
  ASSERT_TRUE(w->videoTrack());
  EXPECT_EQ(w->videoTrack()->hardware, hardware);
  EXPECT_EQ(w->videoTrack()->codec, hardware ? Codec::hevc : Codec::h264);
  // The writer reports the track it really opened, with no list of alternatives left on it,
  // whichever of the two it was.
  EXPECT_TRUE(w->videoTrack()->otherwise.empty());
  feed(*w, 1.0, 0, {});
  ASSERT_TRUE(w->finish()) << w->lastError().toStdString();
  EXPECT_EQ(probe(path)["streams"][0]["codec_name"], hardware ? "hevc" : "h264");
  EXPECT_EQ(decodedVideoFrames(path), 30);

  // Alone, a hardware track the machine can't open is a clear error and no movie.
  if (!hardware) {
    // m still asks for hardware HEVC; without the alternative, create has nothing to fall back to.
    m.video->otherwise.clear();
    const QString alone = folder.path(QStringLiteral("alone.mov"));
    EXPECT_FALSE(MovieWriter::create(alone, m, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(alone));
  }
}

TEST(MovieWriter, RefusesAnotherSizeAndTimesThatDoNotIncrease) {
  MediaFolder folder;
  QString error;
  auto w = MovieWriter::create(folder.path(QStringLiteral("m.mov")), settingsFor(VideoTrackSettings::Codec::h264, {}), &error);
  ASSERT_TRUE(w) << error.toStdString();
  // The refused picture must not use up its time or spoil the writer: the first picture of the
  // right size is still accepted two lines on.
  EXPECT_FALSE(w->appendVideo(picture(640, 480, 0), 0));
  EXPECT_FALSE(w->lastError().isEmpty());
  EXPECT_TRUE(w->appendVideo(picture(320, 240, 0), second / 30));
  // An equal time is refused just like the earlier one after it, so times have to rise strictly.
  EXPECT_FALSE(w->appendVideo(picture(320, 240, 0), second / 30));
  EXPECT_FALSE(w->appendVideo(picture(320, 240, 0), 0));
  EXPECT_TRUE(w->appendVideo(picture(320, 240, 0), 2 * second / 30));
  EXPECT_TRUE(w->finish());
  // Of the five pictures offered, only the two accepted ones count.
  EXPECT_EQ(w->videoFramesWritten(), 2);
}

// The video frames' checksums, one line a frame, as FFmpeg decodes them.
QString videoChecksums(const QString& path) {
  const auto r = qv::test::toolOutput(QStringLiteral("ffmpeg"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-f"),
                                       QStringLiteral("framemd5"), QStringLiteral("-")});
  if (!r) return {};
  QStringList frames;
  // Lines starting with # are framemd5's header, not frames, and are left out together with blank
  // lines.
  for (const QString& line : r->out.split(u'\n'))
    if (!line.startsWith(u'#') && !line.trimmed().isEmpty()) frames.append(line);
  return frames.join(u'\n');
}

TEST(MovieWriter, PicturesPreparedOnOtherThreadsMakeTheSameMovieAsBgraOnes) {
  MediaFolder folder;
  QString error;
  const MovieSettings m = settingsFor(VideoTrackSettings::Codec::h264, {});
  const QString direct = folder.path(QStringLiteral("direct.mp4")), prepared = folder.path(QStringLiteral("prepared.mp4"));
  auto a = MovieWriter::create(direct, m, &error);
  ASSERT_TRUE(a) << error.toStdString();
  // Shades go up in steps of 6 to 39 * 6 = 234, which fits a byte. No two pictures are alike, so a
  // swapped or repeated frame would change the checksums.
  for (int64_t f = 0; f < 40; ++f) ASSERT_TRUE(a->appendVideo(picture(320, 240, uint8_t(f * 6)), f * second / 30));
  ASSERT_TRUE(a->finish());

  auto b = MovieWriter::create(prepared, m, &error);
  ASSERT_TRUE(b) << error.toStdString();
  // Preparing checks the size too: a wrong one gives an empty picture, and the writer stays
  // usable.
  EXPECT_FALSE(b->prepareVideo(picture(640, 480, 0)));
  // Several converted at once while the writer encodes, as the exporter does.
  std::deque<std::future<EncoderPicture>> ahead;
  MovieWriter& writer = *b;
  for (int64_t f = 0, asked = 0; f < 40; ++f) {
    // Keeps up to four conversions under way: at f = 0 pictures 0 to 3 are started, then one more
    // for each picture taken, until all 40 have been asked for at f = 36.
    for (; asked < 40 && asked < f + 4; ++asked)
      ahead.push_back(std::async(std::launch::async, [&writer, asked] {
        // asked is captured by value because the loop goes on changing it while the conversion
        // runs; the writer is shared by reference.
        return writer.prepareVideo(picture(320, 240, uint8_t(asked * 6)));
      }));
    // Taken from the front, so pictures are appended in the order they were asked for, whichever
    // conversion finishes first. Should an assertion leave the test early, the futures'
    // destructors wait for their work, and ahead, declared after b, is destroyed before the
    // writer.
    EncoderPicture next = ahead.front().get();
    ahead.pop_front();
    ASSERT_TRUE(next);
    ASSERT_TRUE(b->appendVideo(std::move(next), f * second / 30)) << b->lastError().toStdString();
  }
  ASSERT_TRUE(b->finish());
  EXPECT_EQ(b->videoFramesWritten(), 40);
  const QString checksums = videoChecksums(direct);
  // Joined lines have no newline at the end, so 40 frames give 39. Without this check two failed
  // decodes, both empty, would compare as equal.
  EXPECT_EQ(checksums.count(u'\n'), 39);
  EXPECT_EQ(videoChecksums(prepared), checksums);
}

TEST(MovieWriter, AnOddSizeOrAMissingFolderIsAClearError) {
  MediaFolder folder;
  QString error;
  MovieSettings odd = settingsFor(VideoTrackSettings::Codec::h264, {});
  odd.video->width = 321;
  EXPECT_FALSE(MovieWriter::create(folder.path(QStringLiteral("odd.mov")), odd, &error));
  // The message has to name the offending width, not just say that the size is wrong.
  EXPECT_TRUE(error.contains(QStringLiteral("321"))) << error.toStdString();
  EXPECT_FALSE(MovieWriter::create(folder.path(QStringLiteral("no/such/m.mov")),
                                   settingsFor(VideoTrackSettings::Codec::h264, {}), &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Couldn't create"))) << error.toStdString();
}

TEST(MovieWriter, AGapInTheSoundIsSilenceAndTheTrackKeepsItsClock) {
  MediaFolder folder;
  const QString path = folder.path(QStringLiteral("gap.mov"));
  // The video settings are left unset, which makes a movie with sound only and a single stream.
  MovieSettings m;
  m.audio = {{1, 128000}};
  QString error;
  auto w = MovieWriter::create(path, m, &error);
  ASSERT_TRUE(w) << error.toStdString();
  for (int64_t f = 0; f < 24000; f += 480) {  // 0 … 0.5 s
    const auto s = tone(1, 480, f);
    ASSERT_TRUE(w->appendAudio(0, s.data(), 480, f * second / 48000));
  }
  // The first loop ended at sound frame 24000, so half a second is missing here. Only the time
  // passed with the buffer tells the writer about it.
  for (int64_t f = 48000; f < 72000; f += 480) {  // 1.0 … 1.5 s, after a gap
    const auto s = tone(1, 480, f);
    ASSERT_TRUE(w->appendAudio(0, s.data(), 480, f * second / 48000));
  }
  // A repeat of the last quarter second is cut, not added.
  const auto repeat = tone(1, 12000, 60000);
  // These 12000 frames cover 60000 to 72000, which the loop above has already written, so the
  // track still ends at 72000, or 1.5 seconds.
  ASSERT_TRUE(w->appendAudio(0, repeat.data(), 12000, 60000 * second / 48000));
  ASSERT_TRUE(w->finish());
  const auto info = probe(path);
  ASSERT_EQ(info["streams"].size(), 1u);
  // Up to one AAC frame of priming and one of padding on top: 1.5 … 1.55 s.
  EXPECT_NEAR(std::stod(info["streams"][0]["duration"].get<std::string>()), 1.52, 0.03);
}

TEST(MovieWriter, AKilledWriterLeavesAMovieThatDecodesToItsEnd) {
  MediaFolder folder;
  const QString path = folder.path(QStringLiteral("killed.mov"));
  // A program of its own writes three seconds and kills itself (SIGKILL): runTool
  // reports that as a failure, and what it left behind is what counts.
  EXPECT_FALSE(qv::test::runTool(QStringLiteral(QV_KILLED_WRITER_HELPER), {path}));
  const auto info = probe(path);
  ASSERT_EQ(info["streams"].size(), 2u);
  // A decoding error gives -1, so the lower bound also demands that everything left in the file
  // decodes cleanly.
  const int frames = decodedVideoFrames(path);
  EXPECT_GE(frames, 60) << "at least two of the three seconds survive";
  EXPECT_LE(frames, 90);
}

// A sound track that gets nothing (no microphone) doesn't hold the pictures
// back: they are on disk within a fragment or so, while the movie is still open.
TEST(MovieWriter, ASilentSoundTrackDoesNotHoldThePicturesBack) {
  MediaFolder folder;
  const QString path = folder.path(QStringLiteral("silent.mov"));
  QString error;
  // The settings promise a sound track, but nothing is ever appended to it.
  MovieSettings settings = settingsFor(VideoTrackSettings::Codec::h264, {{1, 128000}});
  settings.video->lowDelay = true;
  settings.fragmentSeconds = 0.25;
  auto w = MovieWriter::create(path, settings, &error);
  ASSERT_TRUE(w) << error.toStdString();
  for (int64_t f = 0; f < 60; ++f) ASSERT_TRUE(w->appendVideo(picture(320, 240, uint8_t(f)), f * second / 30));
  // Two seconds given, the writer still open: all but the last fragment is there.
  const int frames = decodedVideoFrames(path);
  // 45 of the 60 pictures is 1.5 seconds, which leaves half a second, or two fragments of 0.25,
  // for what isn't on disk yet.
  EXPECT_GE(frames, 45);
  EXPECT_TRUE(w->finish());
  // Finishing writes out the remainder, so no picture is lost by being held until then.
  EXPECT_EQ(decodedVideoFrames(path), 60);
}
