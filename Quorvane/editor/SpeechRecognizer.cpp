/*
 * Turns an audio file into timed words: the whole track is first read into memory as 16 kHz mono
 * samples, then fed to PocketSphinx block by block. Whenever speech gives way to a pause the
 * utterance is closed, its words are merged into the list and a new one is started; the dictionary
 * is applied once at the end. A stop request is checked in both phases and keeps the words found
 * so far.
 */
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
// Samples handed to the recogniser at a time, as its own command line reads them.
constexpr std::size_t blockSamples = 2048;
// Of the whole run, the share reading the audio takes; recognising is the rest.
constexpr double readingShare = 0.05;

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
  // Named variables, because the configuration call takes raw pointers into these arrays.
  const QByteArray hmm = acousticModel().toUtf8(), lm = languageModel().toUtf8(), dict = pronunciations().toUtf8();
  cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                 dict.constData(), "-logfn", "/dev/null", nullptr);
  if (!config) return nullptr;
  std::unique_ptr<ps_decoder_t, DecoderFree> decoder(ps_init(config));
  // The decoder keeps its own reference to the configuration, so this one is released whether or
  // not `ps_init` succeeded. A null decoder reaches the caller, which reports recognition as
  // unavailable.
  cmd_ln_free_r(config);
  return decoder;
}

// "word(2)" is the second pronunciation of "word"; fillers and silences are
// written in brackets.
bool isSpoken(const char* word) { return word && word[0] && word[0] != '<' && word[0] != '[' && word[0] != '+'; }

QString plainWord(const char* word) {
  QString text = QString::fromUtf8(word);
  // "read(2)" is cut at position 4 to "read". A bracket at position 0 is left alone, since cutting
  // there would leave no text.
  if (const qsizetype mark = text.indexOf(u'('); mark > 0 && text.endsWith(u')')) text.truncate(mark);
  return text;
}

// The words of the utterance just ended; the recogniser numbers its 10 ms
// frames from the start of the audio, across utterances.
std::vector<CaptionWord> utteranceWords(ps_decoder_t* decoder) {
  std::vector<CaptionWord> words;
  // The loop runs to the end without a break: `ps_seg_next` frees the iterator when the segments
  // run out.
  for (ps_seg_t* seg = ps_seg_iter(decoder); seg; seg = ps_seg_next(seg)) {
    const char* word = ps_seg_word(seg);
    if (!isSpoken(word)) continue;
    int first = 0, last = 0;
    ps_seg_frames(seg, &first, &last);
    // The last frame is included, hence the + 1: frames 120 to 149 start at 1.2 s and last 0.3 s.
    words.push_back({plainWord(word), first / 100.0, std::max(last - first + 1, 1) / 100.0});
  }
  return words;
}

// Stopped part-way: what was read so far.
std::variant<std::vector<int16_t>, EditorError> readSpeech(const QString& audio, const LongWork& work) {
  FirstAudioTrack track;
  // 16-bit mono is what `ps_process_raw` takes, and lets the callback below read one plain run of
  // samples. A file without an audio track gives no samples rather than an error.
  if (auto failed = track.open(audio, FirstAudioTrack::Conversion{speechSampleRate, 1, AV_SAMPLE_FMT_S16}))
    return *failed;
  const double expected = track.duration() * speechSampleRate;
  std::vector<int16_t> samples;
  EditorError error;
  const bool whole = track.decode(
      [&](const AVFrame& frame) {
        const auto* s = reinterpret_cast<const int16_t*>(frame.data[0]);
        samples.insert(samples.end(), s, s + frame.nb_samples);
        // An unknown duration makes `expected` 0; no progress is told then, which avoids dividing
        // by zero.
        if (expected > 0) work.tell(double(samples.size()) / expected);
        return !work.stopped();
      },
      &error);
  if (work.stopped()) return samples;
  // A fault part-way leaves what came before it to recognise.
  if (!whole && samples.empty()) return error;
  return samples;
}

}  // namespace

bool speechRecognizerAvailable(const QString& localeID) {
  if (!modelInstalled()) return false;
  // The part before the first "_" or "-", so "en_GB" gives "en". For another language the answer
  // depends on the default locale being English.
  const QString language = localeID.section(QRegularExpression(QStringLiteral("[_-]")), 0, 0).toLower();
  return language == QStringLiteral("en") || isEnglish(QLocale());
}

std::vector<CaptionWord> mergeWords(std::vector<CaptionWord> running, const std::vector<CaptionWord>& added) {
  if (added.empty()) return running;
  const double lo = added.front().start + 0.01;
  const double hi = added.back().start + added.back().duration - 0.01;
  // The span runs from the first added word to the last, so a running word lying in a gap between
  // added words goes too. `added` must be in start order. With `added` starting at 1.495 s, a word
  // ending at 1.5 s stays, because `lo` is 1.505.
  std::erase_if(running, [&](const CaptionWord& w) { return !(w.start + w.duration <= lo || w.start >= hi); });
  running.insert(running.end(), added.begin(), added.end());
  std::stable_sort(running.begin(), running.end(), [](const CaptionWord& a, const CaptionWord& b) { return a.start < b.start; });
  return running;
}

std::variant<std::vector<CaptionWord>, EditorError> transcribeSpeech(const QString& audio, const QString& localeID,
                                                                     const TranscriptionDictionary& dictionary,
                                                                     const LongWork& work) {
  if (!speechRecognizerAvailable(localeID)) return unavailable();
  auto read = readSpeech(audio, work.part(0, readingShare));
  if (auto* error = std::get_if<EditorError>(&read)) return *error;
  const std::vector<int16_t>& samples = std::get<std::vector<int16_t>>(read);
  auto decoder = makeDecoder();
  if (!decoder) return unavailable();
  // Utterances end where the recogniser's voice detector hears a pause; each
  // is one result merged into the words so far, the last one final.
  std::vector<CaptionWord> words;
  // Halfway through the samples this tells 0.05 + 0.95 × 0.5 = 0.525 of the whole.
  const LongWork recognising = work.part(readingShare, 1);
  ps_start_utt(decoder.get());
  // Set once the current utterance has contained speech, so silence before the first word doesn't
  // close an empty utterance.
  bool speaking = false;
  for (std::size_t at = 0; at < samples.size(); at += blockSamples) {
    if (work.stopped()) break;
    recognising.tell(double(at) / double(samples.size()));
    // The last block may be shorter: 5000 samples go in as 2048, 2048 and 904.
    ps_process_raw(decoder.get(), samples.data() + at, std::min(blockSamples, samples.size() - at), FALSE, FALSE);
    const bool inSpeech = ps_get_in_speech(decoder.get());
    if (inSpeech) speaking = true;
    if (inSpeech || !speaking) continue;
    ps_end_utt(decoder.get());
    // The words must be fetched between ending this utterance and starting the next, which
    // discards the result.
    words = mergeWords(std::move(words), utteranceWords(decoder.get()));
    ps_start_utt(decoder.get());
    speaking = false;
  }
  // Also reached after a stop or with no samples: the utterance still open is closed so its words
  // count.
  ps_end_utt(decoder.get());
  words = mergeWords(std::move(words), utteranceWords(decoder.get()));
  return dictionary.apply(words);
}

}  // namespace qv
