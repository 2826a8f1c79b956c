// The take's microphone copied once into "mic.m4a", the cleaned-up voice in
// "mic-clean.caf" and the loudness curve, each held against ffmpeg.
#include "SpeechTake.h"

#include "editor/TakeAudio.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <iostream>
#include <set>
#include <thread>

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace test;

QString folderIn(const QTemporaryDir& dir, const char* name) {
  const QString folder = dir.filePath(QString::fromLatin1(name));
  QDir().mkpath(folder);
  return folder;
}

ino_t inodeOf(const QString& path) {
  struct stat s {};
  return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_ino : 0;
}

QStringList leftovers(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral(".partial-*")}, QDir::Files | QDir::Hidden);
}

// The time of the first sound a file's first audio track decodes to, in
// samples at `micRate`: below 0 where it decodes priming that its edit list
// leaves out.
long long firstSoundSample(const QString& file) {
  const QByteArray time = runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "a:0", "-show_entries",
                                                             "frame=pts_time", "-of", "csv=p=0", "-read_intervals",
                                                             "%+#1", file});
  return std::llround(time.trimmed().toDouble() * micRate);
}

// How many samples after `at` in `heard` the start of `said` lines up best,
// within `range` either way.
long bestLag(const std::vector<float>& heard, const std::vector<float>& said, long at, long range) {
  const long length = std::min<long>(long(said.size()), 9600);
  long best = 0;
  double top = -1;
  for (long lag = -range; lag <= range; ++lag) {
    if (at + lag < 0 || at + lag + length > long(heard.size())) continue;
    double sum = 0;
    for (long i = 0; i < length; ++i) sum += double(said[size_t(i)]) * heard[size_t(at + lag + i)];
    if (sum > top) top = sum, best = lag;
  }
  return best;
}

TEST(TakeAudio, AnExistingMicFileIsReturnedAtOnceEvenWithoutAMovie) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  const auto made = extractMic(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(made));
  const ino_t first = inodeOf(std::get<QString>(made));
  ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("program.mov"))));
  const auto got = extractMic(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(got));
  EXPECT_EQ(std::get<QString>(got), std::get<QString>(made));
  EXPECT_EQ(inodeOf(std::get<QString>(got)), first);
}

// A copy that is no sound at all (cut, overwritten) is never handed on: it is
// made again from the take, and without the take's movie the user is told what
// happened, not the media library's words.
TEST(TakeAudio, ADamagedCopyIsMadeAgainOrToldInTheUsersWords) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  const QString mic = QDir(folder).filePath(QStringLiteral("mic.m4a"));
  const auto damage = [&](const QByteArray& bytes) {
    QFile file(mic);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  };
  damage("not looked at");
  const auto again = extractMic(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(again)) << std::get<EditorError>(again).description.toStdString();
  EXPECT_NEAR(double(decodedMono(mic).size()), double(decodedMono(QDir(folder).filePath("program.mov")).size()), 2048);

  damage("not looked at");
  ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("program.mov"))));
  for (const auto& result : {extractMic(folder), renderCleanVoice(folder)}) {
    ASSERT_TRUE(std::holds_alternative<EditorError>(result));
    const EditorError error = std::get<EditorError>(result);
    EXPECT_EQ(error.domain, QStringLiteral("Quorvane"));
    EXPECT_EQ(error.code, micCopyDamagedCode);
    EXPECT_TRUE(error.description.contains(QStringLiteral("microphone sound was damaged"))) << error.description.toStdString();
    EXPECT_FALSE(error.description.contains(QStringLiteral("Invalid data"))) << error.description.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("mic-clean.caf"))));
  EXPECT_TRUE(leftovers(folder).isEmpty());
}

TEST(TakeAudio, FailuresSayWhy) {
  QTemporaryDir dir;
  // No movie at all: the media library's own error.
  const auto missing = extractMic(folderIn(dir, "Empty"));
  ASSERT_TRUE(std::holds_alternative<EditorError>(missing));
  EXPECT_EQ(std::get<EditorError>(missing).domain, QStringLiteral("FFmpeg"));
  // A movie without sound: code 50 and its sentence, for the clean-up too.
  const QString silent = folderIn(dir, "Silent");
  ASSERT_TRUE(ffmpegMakes({"-f", "lavfi", "-i", "color=c=blue:s=64x36:d=1", "-c:v", "mpeg4",
                           QDir(silent).filePath(QStringLiteral("program.mov"))}));
  for (const auto& result : {extractMic(silent), renderCleanVoice(silent)}) {
    ASSERT_TRUE(std::holds_alternative<EditorError>(result));
    const EditorError error = std::get<EditorError>(result);
    EXPECT_EQ(error.domain, QStringLiteral("Quorvane"));
    EXPECT_EQ(error.code, 50);
    EXPECT_EQ(error.description, QStringLiteral("This take has no microphone audio."));
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(silent).filePath(QStringLiteral("mic-clean.caf"))));
}

TEST(TakeAudio, OnlyTheFirstTrackIsCopiedWholeAndOnce) {
  QTemporaryDir dir;
  const QString folder = folderIn(dir, "Two tracks");
  const QString movie = QDir(folder).filePath(QStringLiteral("program.mov"));
  // Microphone −20 dBFS at 1 kHz, then system audio −6 dBFS at 300 Hz, 2 s each.
  ASSERT_TRUE(ffmpegMakes({"-f", "lavfi", "-i", "color=c=red:s=64x36:d=2", "-f", "lavfi", "-i",
                           "aevalsrc=0.1*sqrt(2)*sin(2*PI*1000*t):s=48000:d=2", "-f", "lavfi", "-i",
                           "aevalsrc=0.5*sqrt(2)*sin(2*PI*300*t)|0.5*sqrt(2)*sin(2*PI*300*t):s=48000:d=2", "-map", "0",
                           "-map", "1", "-map", "2", "-c:v", "mpeg4", "-c:a", "aac", "-b:a", "128k", movie}));
  const auto got = extractMic(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(got)) << std::get<EditorError>(got).description.toStdString();
  const QString mic = std::get<QString>(got);
  EXPECT_EQ(runTool(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "stream=codec_type,codec_name,channels",
                                                "-of", "csv=p=0", mic})
                .trimmed(),
            QByteArray("aac,audio,1"));
  const std::vector<float> samples = decodedMono(mic);
  EXPECT_NEAR(double(samples.size()) / micRate, 2.0, 0.05);
  EXPECT_NEAR(rmsDb(samples, 4800, samples.size() - 4800), -20, 0.5) << "the microphone, not the system audio";
  EXPECT_TRUE(leftovers(folder).isEmpty());

  // A second extraction copies nothing: the same file stays in place.
  const ino_t first = inodeOf(mic);
  const QDateTime written = QFileInfo(mic).lastModified();
  QFile::remove(movie);
  const auto again = extractMic(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(again));
  EXPECT_EQ(inodeOf(mic), first);
  EXPECT_EQ(QFileInfo(mic).lastModified(), written);
}

TEST(TakeAudio, CallersAtOnceWaitForOneCopyAndNoPartialFileIsEverTheCache) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  // What a copy killed part-way left behind is never taken for the cache.
  QFile stale(QDir(folder).filePath(QStringLiteral(".partial-99999-0-mic.m4a")));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write(QByteArray(100, 'x'));
  stale.close();
  std::vector<std::future<std::variant<QString, EditorError>>> callers;
  for (int i = 0; i < 4; ++i) callers.push_back(std::async(std::launch::async, [&] { return extractMic(folder); }));
  std::set<ino_t> files;
  for (auto& c : callers) {
    const auto got = c.get();
    ASSERT_TRUE(std::holds_alternative<QString>(got));
    files.insert(inodeOf(std::get<QString>(got)));
  }
  EXPECT_EQ(files.size(), 1u) << "one copy, reused by the others";
  const QString mic = QDir(folder).filePath(QStringLiteral("mic.m4a"));
  EXPECT_NEAR(double(decodedMono(mic).size()), double(decodedMono(QDir(folder).filePath("program.mov")).size()), 2048);
  EXPECT_EQ(leftovers(folder), QStringList{QStringLiteral(".partial-99999-0-mic.m4a")}) << "no part file of ours stays";
}

// A copy tells how far through the track it is and stops when asked, leaving
// the folder as it was; one let run gives the movie's own sound at its own times.
TEST(TakeAudio, TheMicrophoneCopyTellsItsProgressAndStopsWithoutLeavingAFile) {
  const struct {
    const char* name;
    double stopAt;        // the fraction at which the copy is asked to stop
    QByteArray cached;    // what "mic.m4a" held before; empty: no file
  } rows[] = {
      {"at its first packet", 0, {}},
      {"half-way", 0.5, {}},
      {"half-way over a damaged copy", 0.5, QByteArray("this is no sound")},
  };
  for (const auto& row : rows) {
    QTemporaryDir dir;
    const QString folder = copyTakeTo(longSpokenTake().folder, dir.filePath(QStringLiteral("Take")));
    const QString mic = QDir(folder).filePath(QStringLiteral("mic.m4a"));
    QFile::remove(mic);
    if (!row.cached.isEmpty()) {
      QFile damaged(mic);
      ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
      damaged.write(row.cached);
    }
    std::atomic<bool> stop{false};
    std::vector<double> told;
    const auto got = extractMic(folder, LongWork{&stop, [&](double f) {
                                                   told.push_back(f);
                                                   if (f >= row.stopAt) stop = true;
                                                 }});
    ASSERT_TRUE(std::holds_alternative<EditorError>(got)) << row.name << ": it wasn't stopped";
    const EditorError& error = std::get<EditorError>(got);
    EXPECT_EQ(error.domain, QStringLiteral("Quorvane")) << row.name;
    EXPECT_EQ(error.code, micCopyStoppedCode) << row.name << ": " << error.description.toStdString();
    ASSERT_FALSE(told.empty()) << row.name;
    EXPECT_GE(told.back(), row.stopAt) << row.name;
    EXPECT_LT(told.back(), row.stopAt + 0.01) << row.name << ": it didn't stop at once";
    EXPECT_TRUE(leftovers(folder).isEmpty()) << row.name << ": a partial file stayed";
    if (row.cached.isEmpty()) {
      EXPECT_FALSE(QFileInfo::exists(mic)) << row.name;
    } else {
      QFile kept(mic);
      ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << row.name;
      EXPECT_EQ(kept.readAll(), row.cached) << row.name << ": the copy there was changed";
    }
  }

  // Let run, it rises to its end and gives the movie's sound.
  QTemporaryDir dir;
  const QString folder = copyTakeTo(longSpokenTake().folder, dir.filePath(QStringLiteral("Take")));
  QFile::remove(QDir(folder).filePath(QStringLiteral("mic.m4a")));
  std::atomic<bool> stop{false};
  std::vector<double> told;
  const auto got = extractMic(folder, LongWork{&stop, [&](double f) { told.push_back(f); }});
  ASSERT_TRUE(std::holds_alternative<QString>(got)) << std::get<EditorError>(got).description.toStdString();
  ASSERT_GT(told.size(), 100u);
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_LT(told.front(), 0.01);
  EXPECT_GT(told.back(), 0.99);
  // The movie starts its sound one frame of encoder priming before its time 0
  // and its edit list leaves that frame out; the copy starts at time 0 with
  // the movie's own samples, to the last one.
  const QString movie = QDir(folder).filePath(QStringLiteral("program.mov"));
  const QString mic = std::get<QString>(got);
  const long long movieStart = firstSoundSample(movie), micStart = firstSoundSample(mic);
  EXPECT_LT(movieStart, 0) << "the movie's sound no longer starts with priming";
  EXPECT_EQ(micStart, 0);
  const std::vector<float> fromMovie = decodedMono(movie), ours = decodedMono(mic);
  ASSERT_GE(fromMovie.size(), std::size_t(-movieStart));
  const std::vector<float> presented(fromMovie.begin() + std::ptrdiff_t(micStart - movieStart), fromMovie.end());
  EXPECT_EQ(ours.size(), presented.size());
  EXPECT_TRUE(ours == presented) << "the copy's samples differ from the movie's at the same times";
  // And the first sentence is heard where the recorder was given it.
  const SpokenSentence& first = longSpokenTake().sentences.front();
  EXPECT_EQ(bestLag(ours, speech(first.text), std::lround(first.start * micRate), 2048), 0);
  EXPECT_TRUE(leftovers(folder).isEmpty());
}

TEST(TakeAudio, LevelsFollowTheRowsOfTheScale) {
  QTemporaryDir dir;
  const auto wav = [&](const char* name, std::vector<float> samples) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(writeWav(path, samples, micRate));
    return path;
  };
  const auto levels = [](const QString& path, double perSecond = 50) {
    const auto got = audioLevels(path, perSecond);
    EXPECT_TRUE(std::holds_alternative<std::vector<float>>(got));
    return std::holds_alternative<std::vector<float>>(got) ? std::get<std::vector<float>>(got) : std::vector<float>{};
  };
  std::vector<float> tenth(960 * 3);
  for (size_t i = 0; i < tenth.size(); ++i) tenth[i] = (i % 2 ? 0.1f : -0.1f);  // RMS 0.1: −20 dBFS
  const struct {
    const char* name;
    std::vector<float> samples;
    std::vector<float> expected;
  } rows[] = {
      {"short.wav", std::vector<float>(959, 0.5f), {}},
      {"two and a half.wav", std::vector<float>(2400, 0.0f), {0, 0}},
      {"silence.wav", std::vector<float>(960, 0.0f), {0}},
      {"full scale.wav", std::vector<float>(960, 1.0f), {1}},
      {"minus twenty.wav", tenth, {2.0f / 3, 2.0f / 3, 2.0f / 3}},
  };
  for (const auto& row : rows) {
    const std::vector<float> got = levels(wav(row.name, row.samples));
    ASSERT_EQ(got.size(), row.expected.size()) << row.name;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], row.expected[i], 1e-4) << row.name << " " << i;
  }
  EXPECT_EQ(levels(wav("four seconds.wav", std::vector<float>(4 * micRate, 0.25f))).size(), 200u);
  // A file without sound gives no levels, and no error.
  const QString picture = dir.filePath(QStringLiteral("picture.mov"));
  ASSERT_TRUE(ffmpegMakes({"-f", "lavfi", "-i", "color=c=blue:s=64x36:d=1", "-c:v", "mpeg4", picture}));
  EXPECT_TRUE(levels(picture).empty());
}

TEST(TakeAudio, LevelsMatchFfmpegsRmsPerWindowOnARecordedTake) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  const auto got = extractMic(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(got));
  const auto levels = audioLevels(std::get<QString>(got), 50);
  ASSERT_TRUE(std::holds_alternative<std::vector<float>>(levels));
  const std::vector<float>& ours = std::get<std::vector<float>>(levels);
  // astats over windows of 960 samples of the same track at 48 kHz mono.
  const QString printed = dir.filePath(QStringLiteral("rms.txt"));
  ASSERT_TRUE(ffmpegMakes({"-i", std::get<QString>(got), "-map", "0:a:0", "-ac", "1", "-ar", "48000", "-af",
                           "asetnsamples=n=960:p=0,astats=metadata=1:reset=1,"
                           "ametadata=print:key=lavfi.astats.Overall.RMS_level:file=" + printed,
                           "-f", "null", "-"}));
  QFile file(printed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<float> theirs;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.startsWith("lavfi.astats.Overall.RMS_level=")) continue;
    const double db = line.mid(line.indexOf('=') + 1) == "-inf" ? -200 : line.mid(line.indexOf('=') + 1).toDouble();
    theirs.push_back(float(std::clamp((std::max(db, -120.0) + 60) / 60, 0.0, 1.0)));
  }
  // ffmpeg also reports the last, partial window, which the curve drops.
  ASSERT_GT(ours.size(), 500u);
  ASSERT_TRUE(theirs.size() == ours.size() || theirs.size() == ours.size() + 1) << theirs.size() << " " << ours.size();
  int off = 0;
  for (size_t i = 0; i < ours.size(); ++i) off += std::abs(ours[i] - theirs[i]) > 0.01f;
  EXPECT_EQ(off, 0) << "windows further than 0.01 from astats";
}

struct ToneRow {
  const char* name;
  double hertz;
  double dbfs;
  double expectedGain;  // dB, before the make-up gain
  double tolerance;     // dB either way; a negative expectation is an upper bound when tolerance is 0
};

TEST(TakeAudio, TheCleanUpShapesTonesAsFfmpegRunningTheSameChain) {
  QTemporaryDir dir;
  const ToneRow rows[] = {
      {"1 kHz at -30", 1000, -30, 0.0, 1.0},
      {"3.2 kHz at -30", 3200, -30, 2.5, 1.0},
      {"50 Hz at -30", 50, -30, -6.0, 0},     // at least 6 dB below the 1 kHz gain
      {"1 kHz at -62", 1000, -62, -14.0, 0},  // the gate takes 10 dB or more of the chain's own 4
  };
  for (const ToneRow& row : rows) {
    const double amplitude = std::pow(10, row.dbfs / 20) * std::sqrt(2.0);
    std::vector<float> tone(3 * micRate);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = float(amplitude * std::sin(2 * M_PI * row.hertz * double(i) / micRate));
    const QString in = dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(".wav"));
    ASSERT_TRUE(writeWav(in, tone, micRate));
    const auto makeUp = cleanVoiceMakeUp(in);
    ASSERT_TRUE(std::holds_alternative<double>(makeUp)) << row.name;
    const QString ours = dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(".caf"));
    ASSERT_EQ(cleanUpVoice(in, ours), std::nullopt) << row.name;
    const QString theirs = dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(" ffmpeg.wav"));
    ASSERT_TRUE(ffmpegMakes({"-i", in, "-af", cleanVoiceFilters(std::get<double>(makeUp)), "-c:a", "pcm_f32le", theirs}));
    // The steady last second.
    const auto gain = [&](const QString& file) {
      const std::vector<float> out = decodedMono(file);
      return rmsDb(out, 2 * micRate, 3 * micRate) - row.dbfs;
    };
    const double ourGain = gain(ours), theirGain = gain(theirs), shaped = ourGain - std::get<double>(makeUp);
    if (row.tolerance > 0)
      EXPECT_NEAR(shaped, row.expectedGain, row.tolerance) << row.name;
    else
      EXPECT_LE(shaped, row.expectedGain) << row.name;
    EXPECT_NEAR(ourGain, theirGain, 1.0) << row.name;
    std::cout << row.name << ": make-up " << std::get<double>(makeUp) << " dB, ours " << ourGain << " dB, ffmpeg "
              << theirGain << " dB" << std::endl;
  }
  // A tone too quiet to be a voice keeps the chain's own gain: the gate still takes it down.
  std::vector<float> faint(3 * micRate);
  for (size_t i = 0; i < faint.size(); ++i) faint[i] = float(0.001 * std::sin(2 * M_PI * 1000 * double(i) / micRate));
  const QString faintFile = dir.filePath(QStringLiteral("faint.wav"));
  ASSERT_TRUE(writeWav(faintFile, faint, micRate));
  EXPECT_EQ(cleanVoiceMakeUp(faintFile), (std::variant<double, EditorError>(cleanVoiceMakeUpDb)));
}


// Compression takes the peaks of speech down; the make-up gain brings the
// voice back to the loudness it was recorded at, where the chain's fixed
// 4 dB left it several dB quieter.
TEST(TakeAudio, TheCleanedVoiceKeepsTheLoudnessOfTheRecordedOne) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  const auto got = renderCleanVoice(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(got)) << std::get<EditorError>(got).description.toStdString();
  const QString mic = QDir(folder).filePath(QStringLiteral("mic.m4a"));
  const QString fixedGain = dir.filePath(QStringLiteral("fixed.wav"));
  ASSERT_TRUE(ffmpegMakes({"-i", mic, "-af", cleanVoiceFilters(cleanVoiceMakeUpDb), "-c:a", "pcm_f32le", fixedGain}));
  const QString scratch = dir.filePath(QStringLiteral("r128.txt"));
  const double recorded = integratedLoudness(mic, scratch), cleaned = integratedLoudness(std::get<QString>(got), scratch),
               fixed = integratedLoudness(fixedGain, scratch);
  std::cout << "integrated loudness: recorded " << recorded << " LUFS, cleaned " << cleaned << " LUFS, with the fixed "
            << cleanVoiceMakeUpDb << " dB " << fixed << " LUFS" << std::endl;
  ASSERT_GT(recorded, -50) << "the take holds a voice";
  EXPECT_NEAR(cleaned, recorded, 0.5);
}

TEST(TakeAudio, TheCleanVoiceIsAFloatCafAsLongAsTheMicrophone) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  // One there before is replaced.
  QFile old(QDir(folder).filePath(QStringLiteral("mic-clean.caf")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  const auto got = renderCleanVoice(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(got)) << std::get<EditorError>(got).description.toStdString();
  const QString clean = std::get<QString>(got);
  EXPECT_EQ(runTool(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=format_name:stream=codec_name,sample_rate,channels",
                                                "-of", "csv=p=0", clean})
                .trimmed()
                .replace('\n', ' '),
            QByteArray("pcm_f32le,48000,1 caf"));
  EXPECT_EQ(decodedFrames(clean), decodedFrames(QDir(folder).filePath(QStringLiteral("mic.m4a"))));
  EXPECT_TRUE(leftovers(folder).isEmpty());
}

// The microphone copy cut off half-way (it opens, but doesn't decode to its
// end): the clean-up makes it again from the take and renders the whole voice.
TEST(TakeAudio, ACopyCutShortIsMadeAgainForTheCleanUp) {
  QTemporaryDir dir;
  const QString folder = copyTakeTo(fiveSentenceTake().folder, dir.filePath(QStringLiteral("Take")));
  const auto mic = extractMic(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(mic));
  const long long whole = decodedFrames(std::get<QString>(mic));
  QFile cut(std::get<QString>(mic));
  ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
  ASSERT_TRUE(cut.resize(cut.size() / 2));
  cut.close();
  const auto got = renderCleanVoice(folder);
  ASSERT_TRUE(std::holds_alternative<QString>(got)) << std::get<EditorError>(got).description.toStdString();
  EXPECT_EQ(decodedFrames(std::get<QString>(mic)), whole);
  EXPECT_EQ(decodedFrames(std::get<QString>(got)), whole);
  EXPECT_TRUE(leftovers(folder).isEmpty());
}

}  // namespace
}  // namespace qv
