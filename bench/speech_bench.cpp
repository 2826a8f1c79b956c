// The editor's speech tools against the programs a user could run instead.
//
// BM_TranscribeFiveMinutesAgainstPocketsphinxContinuous: five minutes of
// espeak-ng speech (sentences with pauses) recognised by the editor's
// transcription and by pocketsphinx_continuous on the same 16 kHz file.
//   cpu_ratio = our CPU seconds / theirs (lower is better; the goal is at most 1.1).
// BM_LevelsOfAnHourAgainstFfmpeg: the waveform levels of an hour of AAC sound
// against ffmpeg decoding the same file to 48 kHz mono floats.
//   levels_ratio = our CPU seconds / theirs (the goal is at most 1.3).
// BM_MicCopyOfAnHourLongTakeAgainstFfmpeg: the microphone track of a recorded
// take's "program.mov" (--take, by default the hour-long one) copied into
// "mic.m4a" by extractMic and by ffmpeg's stream copy; the take's folder is
// only read (the copy goes to a scratch folder beside a link to the movie).
//   wall_ratio = our seconds / theirs (the movie read from the page cache by
//   both); stop_ms = how long a copy asked to stop half-way takes to end.
#include "BenchmarkRun.h"
#include "PeerProcess.h"

#include "editor/SpeechRecognizer.h"
#include "editor/TakeAudio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>

#include <benchmark/benchmark.h>

namespace {

using namespace qv;

QString takeFolder = QStringLiteral("/work/longtakes/60min/Take 1");

bool tool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Five minutes of plain sentences, 16 kHz mono, made once.
QString fiveMinutesOfSpeech(const QTemporaryDir& dir) {
  const char* sentences[] = {
      "I want to go home now.", "This is a good day for a walk.", "Please open the door for me.",
      "We can meet at the park today.", "She will call you in the morning.", "The children are playing in the garden.",
      "He reads a book every night.", "Can you help me carry these bags?", "The weather is nice this week.",
      "They bought a new car last year.",
  };
  QFile text(dir.filePath(QStringLiteral("text.txt")));
  if (!text.open(QIODevice::WriteOnly)) return {};
  for (int round = 0; round < 12; ++round)
    for (const char* s : sentences) text.write(QByteArray(s) + "\n\n");
  text.close();
  const QString said = dir.filePath(QStringLiteral("said.wav")), wav = dir.filePath(QStringLiteral("speech.wav"));
  if (!tool(QStringLiteral("espeak-ng"), {"-v", "en-us", "-s", "140", "-w", said, "-f", text.fileName()})) return {};
  if (!tool(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-i", said, "-af", "apad", "-t", "300", "-ar", "16000", "-ac",
                                        "1", "-c:a", "pcm_s16le", wav}))
    return {};
  return wav;
}

void BM_TranscribeFiveMinutesAgainstPocketsphinxContinuous(benchmark::State& state) {
  QTemporaryDir dir;
  const QString wav = fiveMinutesOfSpeech(dir);
  if (wav.isEmpty()) {
    state.SkipWithError("no speech could be made");
    return;
  }
  double ours = 0, theirs = 0;
  std::size_t words = 0;
  for (auto _ : state) {
    const double before = bench::processCpuSeconds();
    const auto got = transcribeSpeech(wav, QStringLiteral("en_US"), {});
    ours += bench::processCpuSeconds() - before;
    if (!std::holds_alternative<std::vector<CaptionWord>>(got)) {
      state.SkipWithError("transcription failed");
      return;
    }
    words = std::get<std::vector<CaptionWord>>(got).size();
    const double peer = bench::runProcess(QStringLiteral("/usr/bin/pocketsphinx_continuous"),
                                          {"-infile", wav, "-logfn", "/dev/null"});
    if (peer <= 0) {
      state.SkipWithError("pocketsphinx_continuous failed");
      return;
    }
    theirs += peer;
  }
  state.counters["cpu_ratio"] = ours / theirs;
  state.counters["our_cpu_s"] = ours / double(state.iterations());
  state.counters["their_cpu_s"] = theirs / double(state.iterations());
  state.counters["words"] = double(words);
}
BENCHMARK(BM_TranscribeFiveMinutesAgainstPocketsphinxContinuous)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_LevelsOfAnHourAgainstFfmpeg(benchmark::State& state) {
  QTemporaryDir dir;
  const QString hour = dir.filePath(QStringLiteral("hour.m4a"));
  if (!tool(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i",
                                        "aevalsrc=0.2*sin(2*PI*220*t)*sin(2*PI*0.3*t)+0.01*random(0):s=48000:d=3600",
                                        "-c:a", "aac", "-b:a", "96k", hour})) {
    state.SkipWithError("no hour of sound could be made");
    return;
  }
  double ours = 0, theirs = 0;
  std::size_t levels = 0;
  for (auto _ : state) {
    const double before = bench::processCpuSeconds();
    const auto got = audioLevels(hour, 50);
    ours += bench::processCpuSeconds() - before;
    if (!std::holds_alternative<std::vector<float>>(got)) {
      state.SkipWithError("levels failed");
      return;
    }
    levels = std::get<std::vector<float>>(got).size();
    const double peer = bench::runProcess(QStringLiteral("/usr/bin/ffmpeg"),
                                          {"-v", "error", "-threads", "1", "-i", hour, "-ac", "1", "-ar", "48000", "-f",
                                           "f32le", "-y", "/dev/null"});
    if (peer <= 0) {
      state.SkipWithError("ffmpeg failed");
      return;
    }
    theirs += peer;
  }
  state.counters["levels_ratio"] = ours / theirs;
  state.counters["our_cpu_s"] = ours / double(state.iterations());
  state.counters["their_cpu_s"] = theirs / double(state.iterations());
  state.counters["levels"] = double(levels);
}
BENCHMARK(BM_LevelsOfAnHourAgainstFfmpeg)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A scratch take folder whose "program.mov" links to the take's.
bool linkedTake(const QTemporaryDir& dir, QString& folder) {
  folder = dir.filePath(QStringLiteral("Take"));
  return QDir().mkpath(folder) && QFile::link(QDir(takeFolder).filePath(QStringLiteral("program.mov")),
                                              QDir(folder).filePath(QStringLiteral("program.mov")));
}

void BM_MicCopyOfAnHourLongTakeAgainstFfmpeg(benchmark::State& state) {
  double ours = 0, theirs = 0, ourCpu = 0, theirCpu = 0, stopMs = 0;
  for (auto _ : state) {
    QTemporaryDir dir;
    QString folder;
    if (!linkedTake(dir, folder)) {
      state.SkipWithError("no take to link to");
      return;
    }
    const QStringList peerArgs{"-v", "error", "-y", "-i", QDir(folder).filePath(QStringLiteral("program.mov")),
                               "-map", "0:a:0", "-c", "copy", dir.filePath(QStringLiteral("theirs.m4a"))};
    // Once first, untimed: both copies then read the movie from the page cache.
    if (bench::runProcess(QStringLiteral("/usr/bin/ffmpeg"), peerArgs) <= 0) {
      state.SkipWithError("ffmpeg failed");
      return;
    }
    QElapsedTimer timer;
    timer.start();
    const double before = bench::processCpuSeconds();
    const auto got = extractMic(folder);
    ourCpu += bench::processCpuSeconds() - before;
    ours += double(timer.nsecsElapsed()) / 1e9;
    if (!std::holds_alternative<QString>(got)) {
      state.SkipWithError("the copy failed");
      return;
    }
    timer.restart();
    const double peer = bench::runProcess(QStringLiteral("/usr/bin/ffmpeg"), peerArgs);
    theirs += double(timer.nsecsElapsed()) / 1e9;
    if (peer <= 0) {
      state.SkipWithError("ffmpeg failed");
      return;
    }
    theirCpu += peer;

    // Asked to stop half-way, on a folder of its own.
    QTemporaryDir again;
    if (!linkedTake(again, folder)) return;
    std::atomic<bool> stop{false};
    const auto stopped = extractMic(folder, LongWork{&stop, [&](double f) {
                                                       if (f < 0.5 || stop) return;
                                                       timer.restart();
                                                       stop = true;
                                                     }});
    stopMs += double(timer.nsecsElapsed()) / 1e6;
    if (!stop || !std::holds_alternative<EditorError>(stopped)) {
      state.SkipWithError("the copy didn't stop");
      return;
    }
  }
  const double n = double(state.iterations());
  state.counters["our_s"] = ours / n;
  state.counters["their_s"] = theirs / n;
  state.counters["wall_ratio"] = ours / theirs;
  state.counters["our_cpu_s"] = ourCpu / n;
  state.counters["their_cpu_s"] = theirCpu / n;
  state.counters["stop_ms"] = stopMs / n;
}
BENCHMARK(BM_MicCopyOfAnHourLongTakeAgainstFfmpeg)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--take=", 7) == 0)
      takeFolder = QDir(QString::fromLocal8Bit(argv[i] + 7)).absolutePath();
    else
      rest.push_back(argv[i]);
  }
  qv::bench::runBenchmarks(std::move(rest));
  return 0;
}
