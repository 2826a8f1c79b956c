#include "editor/SpeechRecognizer.h"

#include "editor/FirstAudioTrack.h"

extern "C" {
#include <libavutil/frame.h>
#include <pocketsphinx.h>
}

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qv {

namespace {

const QString modelDir = QStringLiteral(QV_SPEECH_MODEL_DIR);
constexpr int frameSamples = speechSampleRate / 100;  // the recogniser's 10 ms frames
constexpr int pauseFrames = 30;
constexpr int padFrames = 15;
constexpr int longestFrames = 2000;

QString acousticModel() { return modelDir + QStringLiteral("/en-us"); }
QString languageModel() { return modelDir + QStringLiteral("/en-us.lm.bin"); }
QString pronunciations() { return modelDir + QStringLiteral("/cmudict-en-us.dict"); }

bool modelInstalled() {
  return QFileInfo(acousticModel()).isDir() && QFileInfo::exists(languageModel()) && QFileInfo::exists(pronunciations());
}

bool isEnglish(const QLocale& locale) { return locale.language() == QLocale::English || locale.language() == QLocale::C; }

EditorError unavailable() {
  return EditorError::app(speechUnavailableCode, QStringLiteral("Speech recognition isn't available for this language."));
}

struct DecoderFree {
  void operator()(ps_decoder_t* d) const { ps_free(d); }
};

std::unique_ptr<ps_decoder_t, DecoderFree> makeDecoder() {
  const QByteArray hmm = acousticModel().toUtf8(), lm = languageModel().toUtf8(), dict = pronunciations().toUtf8();
  // Chunks come whole with their own quiet, so nothing is cut from them and
  // frame numbers stay times from the chunk's start.
  cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                 dict.constData(), "-remove_silence", "no", "-logfn", "/dev/null", nullptr);
  if (!config) return nullptr;
  std::unique_ptr<ps_decoder_t, DecoderFree> decoder(ps_init(config));
  cmd_ln_free_r(config);
  return decoder;
}

// "word(2)" is the second pronunciation of "word"; fillers and silences are
// written in brackets.
bool isSpoken(const char* word) { return word && word[0] && word[0] != '<' && word[0] != '[' && word[0] != '+'; }

QString plainWord(const char* word) {
  QString text = QString::fromUtf8(word);
  if (const qsizetype mark = text.indexOf(u'('); mark > 0 && text.endsWith(u')')) text.truncate(mark);
  return text;
}

std::vector<CaptionWord> recognise(ps_decoder_t* decoder, const std::vector<int16_t>& samples, const SpeechChunk& chunk) {
  std::vector<CaptionWord> words;
  if (ps_start_utt(decoder) < 0) return words;
  ps_process_raw(decoder, samples.data() + chunk.begin, size_t(chunk.end - chunk.begin), FALSE, TRUE);
  ps_end_utt(decoder);
  const double offset = double(chunk.begin) / speechSampleRate;
  for (ps_seg_t* seg = ps_seg_iter(decoder); seg; seg = ps_seg_next(seg)) {
    const char* word = ps_seg_word(seg);
    if (!isSpoken(word)) continue;
    int first = 0, last = 0;
    ps_seg_frames(seg, &first, &last);
    words.push_back({plainWord(word), offset + first / 100.0, std::max(last - first + 1, 1) / 100.0});
  }
  return words;
}

std::variant<std::vector<int16_t>, EditorError> readSpeech(const QString& audio) {
  FirstAudioTrack track;
  if (auto failed = track.open(audio, FirstAudioTrack::Conversion{speechSampleRate, 1, AV_SAMPLE_FMT_S16}))
    return *failed;
  std::vector<int16_t> samples;
  EditorError error;
  const bool whole = track.decode(
      [&](const AVFrame& frame) {
        const auto* s = reinterpret_cast<const int16_t*>(frame.data[0]);
        samples.insert(samples.end(), s, s + frame.nb_samples);
        return true;
      },
      &error);
  // A fault part-way leaves what came before it to recognise.
  if (!whole && samples.empty()) return error;
  return samples;
}

}  // namespace

bool speechRecognizerAvailable(const QString& localeID) {
  if (!modelInstalled()) return false;
  const QString language = localeID.section(QRegularExpression(QStringLiteral("[_-]")), 0, 0).toLower();
  return language == QStringLiteral("en") || isEnglish(QLocale());
}

std::vector<SpeechChunk> speechChunks(const std::vector<int16_t>& samples) {
  const int64_t frames = int64_t(samples.size()) / frameSamples;
  std::vector<double> level(size_t(frames), -120.0);
  double loudest = -120.0;
  for (int64_t f = 0; f < frames; ++f) {
    double sum = 0;
    for (int i = 0; i < frameSamples; ++i) {
      const double x = samples[size_t(f * frameSamples + i)] / 32768.0;
      sum += x * x;
    }
    level[size_t(f)] = 10 * std::log10(std::max(sum / frameSamples, 1e-12));
    loudest = std::max(loudest, level[size_t(f)]);
  }
  // Voice is within 35 dB of the loudest frame and above −55 dBFS.
  const double threshold = std::max(loudest - 35.0, -55.0);
  std::vector<std::pair<int64_t, int64_t>> voiced;  // frame ranges
  for (int64_t f = 0; f < frames; ++f) {
    if (level[size_t(f)] < threshold) continue;
    if (!voiced.empty() && f - voiced.back().second < pauseFrames)
      voiced.back().second = f + 1;
    else
      voiced.push_back({f, f + 1});
  }
  std::vector<SpeechChunk> chunks;
  for (std::size_t i = 0; i < voiced.size(); ++i) {
    const int64_t before = i == 0 ? voiced[i].first : (voiced[i].first - voiced[i - 1].second) / 2;
    const int64_t after = i + 1 == voiced.size() ? frames - voiced[i].second : (voiced[i + 1].first - voiced[i].second) / 2;
    int64_t from = voiced[i].first - std::min<int64_t>(padFrames, before);
    const int64_t to = voiced[i].second + std::min<int64_t>(padFrames, after);
    // A long stretch splits at its quietest frame in the second half of the allowed length.
    while (to - from > longestFrames) {
      int64_t cut = from + longestFrames / 2;
      for (int64_t f = cut; f < from + longestFrames; ++f)
        if (level[size_t(f)] < level[size_t(cut)]) cut = f;
      chunks.push_back({from * frameSamples, cut * frameSamples});
      from = cut;
    }
    chunks.push_back({from * frameSamples, to * frameSamples});
  }
  return chunks;
}

std::vector<CaptionWord> mergeWords(std::vector<CaptionWord> running, const std::vector<CaptionWord>& added) {
  if (added.empty()) return running;
  const double lo = added.front().start + 0.01;
  const double hi = added.back().start + added.back().duration - 0.01;
  std::erase_if(running, [&](const CaptionWord& w) { return !(w.start + w.duration <= lo || w.start >= hi); });
  running.insert(running.end(), added.begin(), added.end());
  std::stable_sort(running.begin(), running.end(), [](const CaptionWord& a, const CaptionWord& b) { return a.start < b.start; });
  return running;
}

std::variant<std::vector<CaptionWord>, EditorError> transcribeSpeech(const QString& audio, const QString& localeID,
                                                                     const TranscriptionDictionary& dictionary,
                                                                     const std::atomic<bool>* stop) {
  if (!speechRecognizerAvailable(localeID)) return unavailable();
  auto read = readSpeech(audio);
  if (auto* error = std::get_if<EditorError>(&read)) return *error;
  const std::vector<int16_t>& samples = std::get<std::vector<int16_t>>(read);
  auto decoder = makeDecoder();
  if (!decoder) return unavailable();
  std::vector<CaptionWord> words;
  for (const SpeechChunk& chunk : speechChunks(samples)) {
    if (stop && stop->load()) break;
    words = mergeWords(std::move(words), recognise(decoder.get(), samples, chunk));
  }
  return dictionary.apply(words);
}

}  // namespace qv
