/*
 * Turns written sentences into microphone tracks, feeds them through a TakeRecorder, and measures
 * audio files with ffmpeg and ffprobe so that tests have something independent to compare with.
 * Text goes through speech() into micTrack(), which notes when each sentence starts and ends, and
 * then into recordTake(). fiveSentenceTake() and longSpokenTake() keep the resulting folder and
 * times for the rest of the process, so a test that changes files should work on a copy from
 * copyTakeTo(). The outside programs are run through runTool(), which records a test failure
 * itself when one goes wrong.
 */
#include "SpeechTake.h"

#include "platform/AppError.h"
#include "platform/HostClock.h"
#include "takes/TakeRecorder.h"
#include "takes_recorder/RecorderFixtures.h"
#include "takes_recorder/Synthetic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace qv::test {

QByteArray runTool(const QString& program, const QStringList& arguments, bool* ok) {
  QProcess p;
  p.start(program, arguments);
  // Five minutes, in milliseconds. This is false too when the program couldn't be started, so a
  // missing tool is reported like a crash or a non-zero exit code.
  const bool done = p.waitForFinished(300000);
  const bool fine = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (ok) *ok = fine;
  // ADD_FAILURE doesn't leave the function: whatever was printed is still returned, so a caller
  // that can't use partial output has to look at `ok`.
  if (!fine) ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

bool ffmpegMakes(const QStringList& arguments) {
  bool ok = false;
  runTool(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + arguments, &ok);
  return ok;
}

std::vector<float> decodedMono(const QString& file, int rate) {
  const QByteArray raw = runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-i", file, "-map", "0:a:0", "-ac", "1", "-ar",
                                                           QString::number(rate), "-f", "f32le", "-"});
  std::vector<float> samples(size_t(raw.size()) / 4);
  std::memcpy(samples.data(), raw.constData(), samples.size() * 4);
  return samples;
}

long long decodedFrames(const QString& file) {
  const QByteArray channels = runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "a:0", "-show_entries",
                                                                 "stream=channels", "-of", "csv=p=0", file});
  const QByteArray raw =
      runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-i", file, "-map", "0:a:0", "-f", "f32le", "-"});
  // Four bytes a sample, then one frame for each set of channels: 384000 bytes of stereo are 96000
  // samples, or 48000 frames. The floor of 1 avoids dividing by zero when ffprobe printed no
  // number.
  return raw.size() / 4 / std::max(channels.trimmed().toInt(), 1);
}

bool writeWav(const QString& path, const std::vector<float>& samples, int rate, int channels) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = uint32_t(samples.size() * 4);
  f.write("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the format chunk and
  // 8 of the data chunk's header make 36.
  u32(36 + bytes);
  f.write("WAVEfmt ");
  u32(16);
  u16(3);  // IEEE float
  u16(uint16_t(channels));
  u32(uint32_t(rate));
  u32(uint32_t(rate * channels * 4));
  u16(uint16_t(channels * 4));
  u16(32);
  f.write("data");
  u32(bytes);
  f.write(reinterpret_cast<const char*>(samples.data()), bytes);
  return true;
}

double integratedLoudness(const QString& file, const QString& scratch) {
  // A file left from an earlier measurement must not be read as this one's result.
  QFile::remove(scratch);
  EXPECT_TRUE(ffmpegMakes({"-i", file, "-map", "0:a:0", "-af",
                           "ebur128=metadata=1,ametadata=print:key=lavfi.r128.I:file=" + scratch, "-f", "null", "-"}));
  QFile printed(scratch);
  EXPECT_TRUE(printed.open(QIODevice::ReadOnly));
  // The filter prints a running value as it goes, so the last line is the one that covers the
  // whole track. With no line at all, −200 stands for silence.
  double last = -200;
  for (const QByteArray& line : printed.readAll().split('\n'))
    if (line.startsWith("lavfi.r128.I=")) last = line.mid(line.indexOf('=') + 1).toDouble();
  QFile::remove(scratch);
  return last;
}

double rmsDb(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  // The floor of 1e-20 keeps log10 away from zero, so silence and an empty range both give −200
  // dB. A mean square of 0.01 (RMS 0.1) gives −20 dB.
  return 10 * std::log10(std::max(sum / double(std::max<std::size_t>(to - from, 1)), 1e-20));
}

std::vector<float> speech(const QString& text) {
  QTemporaryDir dir;
  const QString wav = dir.filePath(QStringLiteral("said.wav"));
  bool ok = false;
  runTool(QStringLiteral("espeak-ng"), {"-v", "en-us", "-s", "140", "-w", wav, text}, &ok);
  if (!ok) return {};
  std::vector<float> samples = decodedMono(wav);
  // espeak-ng pads its speech with quiet; the gaps the tests ask for are exact.
  const auto loud = [](float x) { return std::abs(x) > 0.003f; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  // base() of a reverse iterator points one past the sample it found, so the last loud sample is
  // kept. If nothing is loud, `first` is the end and `last` the beginning, and the result is
  // empty.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  return first < last ? std::vector<float>(first, last) : std::vector<float>{};
}

std::vector<float> micTrack(const std::vector<MicPiece>& pieces, std::vector<SpokenSentence>* placed) {
  std::vector<float> mic;
  // The fixed seed gives the same noise on each run. Uniform values within ±a have an RMS of a/√3,
  // hence the √3 in the range.
  std::mt19937 random(7);
  // Uniform noise of RMS 0.001: −60 dBFS.
  std::uniform_real_distribution<float> noise(-0.001f * std::sqrt(3.0f), 0.001f * std::sqrt(3.0f));
  for (const MicPiece& piece : pieces) {
    if (piece.sentence.isEmpty()) {
      const auto n = size_t(std::lround(piece.seconds * micRate));
      for (size_t i = 0; i < n; ++i) mic.push_back(piece.noise ? noise(random) : 0.0f);
      continue;
    }
    const std::vector<float> said = speech(piece.sentence);
    // Both times are taken before the samples are appended, while mic.size() is still the
    // sentence's start: after a gap of 0.6 s that is 28800 / 48000.
    if (placed)
      placed->push_back({piece.sentence, double(mic.size()) / micRate, double(mic.size() + said.size()) / micRate});
    mic.insert(mic.end(), said.begin(), said.end());
  }
  return mic;
}

void recordTake(const QString& folder, const std::vector<float>& mic) {
  QDir().mkpath(QFileInfo(folder).path());
  const StudioSettings settings = takeSettings(180, false);
  AppError error;
  auto r = TakeRecorder::create(folder, settings, &error);
  ASSERT_TRUE(r) << error.description.toStdString();
  r->setScreenPointSize(1440, 900);
  const int64_t origin = hostTimeNanos() + kSecond / 20;
  r->start(origin, StageScene::screenAndCamera, settings.layoutParams());
  // Rounded up to a tenth of a second, plus 0.2 s of tail, and at least 1 s: a track of 1.23 s
  // records for 1.5 s, which is 45 frames.
  const double seconds = std::max(1.0, std::ceil(double(mic.size()) / micRate * 10) / 10 + 0.2);
  const int frames = int(seconds * 30);
  const std::vector<float> quiet(480, 0.0f);
  int64_t soundFrame = 0;
  for (int f = 0; f < frames; ++f) {
    const int64_t t = origin + int64_t(f) * kSecond / 30;
    sleepUntilPaced(origin, origin, t);
    r->appendProgram(markedFrame(320, 180, {uint8_t(f), 60, 120}, {240, 240, 240}), t);
    r->appendScreen(markedFrame(320, 180, {20, 40, 60}, {200, 200, 200}), t);
    r->appendCamera(markedFrame(160, 120, {90, 30, 30}, {10, 10, 10}), t);
    if (mic.empty()) continue;
    // One picture frame lasts 1600 samples, which 480 doesn't divide, so the count carries over:
    // the first three frames send 4, 3 and 3 chunks, 4800 samples in all.
    for (const int64_t until = int64_t(f + 1) * 1600; soundFrame < until; soundFrame += 480) {
      // A chunk that would run past the end is replaced whole by silence, so up to 479 final
      // samples go unrecorded. The tracks of fiveSentences() end in a gap, so no speech is lost.
      const float* at = size_t(soundFrame + 480) <= mic.size() ? mic.data() + soundFrame : quiet.data();
      r->appendMicrophone(at, 480, 1, micRate, origin + soundFrame * kSecond / micRate);
    }
  }
  const TakeFinish finish = r->finish(origin + int64_t(seconds * kSecond)).get();
  EXPECT_TRUE(finish.manifestWritten);
}

namespace {

// In a repeated track the closing 0.2 s and the opening 0.6 s meet, leaving 0.8 s between rounds.
const std::vector<MicPiece>& fiveSentences() {
  static const std::vector<MicPiece> pieces{{{}, 0.6},
                                            {QStringLiteral("We want to go home."), 0},
                                            {{}, 0.3},
                                            {QStringLiteral("Where do you live?"), 0},
                                            {{}, 1.0},
                                            {QStringLiteral("What do you want to do?"), 0},
                                            {{}, 1.0, true},
                                            {QStringLiteral("Do you want some coffee?"), 0},
                                            {{}, 1.5},
                                            {QStringLiteral("I will see you tomorrow."), 0},
                                            {{}, 0.2}};
  return pieces;
}

SpeechTake recordedOnce(const QString& name, int rounds) {
  // Shared by the takes and removed when the process ends, so each take needs a name of its own.
  static QTemporaryDir home;
  SpeechTake made;
  made.folder = home.filePath(QStringLiteral("Project/") + name);
  std::vector<MicPiece> pieces;
  for (int i = 0; i < rounds; ++i) pieces.insert(pieces.end(), fiveSentences().begin(), fiveSentences().end());
  recordTake(made.folder, micTrack(pieces, &made.sentences));
  return made;
}

}  // namespace

const SpeechTake& fiveSentenceTake() {
  static const SpeechTake take = recordedOnce(QStringLiteral("Spoken"), 1);
  return take;
}

const SpeechTake& longSpokenTake() {
  static const SpeechTake take = recordedOnce(QStringLiteral("Long"), 4);
  return take;
}

QString copyTakeTo(const QString& take, const QString& to) {
  const QDir from(take);
  QDir().mkpath(to);
  // QFile::copy doesn't overwrite: a file of that name already in `to` stays as it was. Subfolders
  // and hidden files aren't listed.
  for (const QString& file : from.entryList(QDir::Files)) QFile::copy(from.filePath(file), QDir(to).filePath(file));
  return to;
}

std::function<void(const QString& defaultsFile)> seedTake(const QString& take, QString& copied) {
  // `copied` is held by reference and must outlive the returned function; it is set only when that
  // function runs.
  return [take, &copied](const QString& defaultsFile) {
    // The user's home lies beside the settings folder.
    const QString home = QDir(QFileInfo(defaultsFile).path() + QStringLiteral("/../../home")).absolutePath();
    copied = copyTakeTo(take, home + QStringLiteral("/Videos/Quorvane/Untitled/Take 1"));
  };
}

QStringList wordsOf(const QString& text) {
  QString plain;
  // Other characters become spaces rather than vanish, so "well-known" gives two words, while the
  // apostrophe keeps "don't" as one.
  for (const QChar c : text.toLower()) plain += (c.isLetterOrNumber() || c == u'\'') ? c : QChar(u' ');
  return plain.split(u' ', Qt::SkipEmptyParts);
}

double wordErrorRate(const QStringList& said, const QStringList& heard) {
  // d[i][j] is the fewest insertions, deletions and substitutions that turn the first i words said
  // into the first j heard. "we want to go home" heard as "we want go home now" takes 2 edits, a
  // rate of 2 / 5 = 0.4.
  std::vector<std::vector<int>> d(size_t(said.size()) + 1, std::vector<int>(size_t(heard.size()) + 1));
  for (size_t i = 0; i <= size_t(said.size()); ++i) d[i][0] = int(i);
  for (size_t j = 0; j <= size_t(heard.size()); ++j) d[0][j] = int(j);
  for (size_t i = 1; i <= size_t(said.size()); ++i)
    for (size_t j = 1; j <= size_t(heard.size()); ++j)
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (said[qsizetype(i - 1)] == heard[qsizetype(j - 1)] ? 0 : 1)});
  // Extra words heard can push the rate above 1. With nothing said it is 0, whatever was heard.
  return said.isEmpty() ? 0 : double(d.back().back()) / double(said.size());
}

}  // namespace qv::test
