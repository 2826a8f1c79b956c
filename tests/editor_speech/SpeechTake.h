#pragma once
// Takes whose microphone says known sentences: espeak-ng's voice resampled to
// 48 kHz, separated by known gaps of silence or of −60 dBFS noise, recorded
// by the real take recorder. And the command-line yardsticks the tests hold
// the editor's audio and speech tools against (ffmpeg, pocketsphinx_continuous).

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qv::test {

inline constexpr int micRate = 48000;

// One piece of a take's microphone: a sentence, or a gap of `seconds`.
struct MicPiece {
  QString sentence;  // empty for a gap
  double seconds = 0;
  bool noise = false;  // a gap of −60 dBFS white noise rather than silence
};

// Where a sentence landed, in take seconds.
struct SpokenSentence {
  QString text;
  double start = 0, end = 0;
};

struct SpeechTake {
  QString folder;
  std::vector<SpokenSentence> sentences;
};

// espeak-ng's US English voice saying `text` at 48 kHz mono, quiet ends trimmed.
std::vector<float> speech(const QString& text);
// The microphone samples of `pieces` in order, and where each sentence lies.
std::vector<float> micTrack(const std::vector<MicPiece>& pieces, std::vector<SpokenSentence>* placed = nullptr);

// A take recorded in `folder` (its parents made) with `mic` as the
// microphone's samples (none: a take without microphone audio).
void recordTake(const QString& folder, const std::vector<float>& mic);

// Five plain sentences of common words with gaps of 0.3 s and 1.0 s of
// silence, 1.0 s of noise and 1.5 s of silence between them; recorded once.
const SpeechTake& fiveSentenceTake();
// The same five sentences said four times over (about 50 s): long enough for
// a transcription to be seen under way and stopped; recorded once.
const SpeechTake& longSpokenTake();
// A copy of a take folder's files at `to`.
QString copyTakeTo(const QString& take, const QString& to);
// What a window test hands the application's launcher to find `take` in its
// home as the first take of "Untitled" at the start; `copied` gets its path.
std::function<void(const QString& defaultsFile)> seedTake(const QString& take, QString& copied);

// Runs a program; its standard output. `ok` false (and a test failure) on a fault.
QByteArray runTool(const QString& program, const QStringList& arguments, bool* ok = nullptr);
bool ffmpegMakes(const QStringList& arguments);
// The first audio track of `file` decoded by ffmpeg to `rate` Hz mono floats.
std::vector<float> decodedMono(const QString& file, int rate = micRate);
// Decoded 32-bit float frames of the first audio track, all channels counted once.
long long decodedFrames(const QString& file);
// A float WAV file of interleaved samples.
bool writeWav(const QString& path, const std::vector<float>& samples, int rate, int channels = 1);
// RMS in dBFS of samples [from, to).
double rmsDb(const std::vector<float>& samples, std::size_t from, std::size_t to);
// Integrated loudness (EBU R128, LUFS) of a file's first audio track as
// ffmpeg's ebur128 filter measures it; `scratch` is a file it may write.
double integratedLoudness(const QString& file, const QString& scratch);

// Lower-case words of a text, punctuation dropped.
QStringList wordsOf(const QString& text);
// Word error rate of `heard` against `said`: edits ÷ words said.
double wordErrorRate(const QStringList& said, const QStringList& heard);

}  // namespace qv::test
