// The editor's speech tools against the programs a user could run instead.
//
// BM_TranscribeFiveMinutesAgainstPocketsphinxContinuous: five minutes of
// espeak-ng speech (sentences with pauses) recognised by the editor's
// transcription and by pocketsphinx_continuous on the same 16 kHz file.
//   cpu_ratio = our CPU seconds / theirs (lower is better; the goal is at most 1.1).
// BM_LevelsOfAnHourAgainstFfmpeg: the waveform levels of an hour of AAC sound
// against ffmpeg decoding the same file to 48 kHz mono floats.
//   levels_ratio = our CPU seconds / theirs (the goal is at most 1.3).
#include "PeerProcess.h"

#include "editor/SpeechRecognizer.h"
#include "editor/TakeAudio.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace qv;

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

}  // namespace

BENCHMARK_MAIN();
