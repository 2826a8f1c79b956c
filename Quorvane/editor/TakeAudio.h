#pragma once
// The voice of a recorded take: its microphone track copied once into the take
// folder as "mic.m4a", a cleaned-up rendering of it as "mic-clean.caf", and a
// loudness curve of any audio file for the waveform and silence detection.
//
// Threads: every function blocks on file work and decoding; call them off the
// main thread. Any thread may call them at once: work on one take folder is
// serialised (a second caller waits for the first and then reuses its file).
// Files appear under their final names only when complete.

#include "editor/EditorError.h"
#include "editor/LongWork.h"
#include "takes/TakeFiles.h"

#include <QString>

#include <variant>
#include <vector>

namespace qv {

// Application error codes of the take audio.
inline constexpr int noMicrophoneCode = 50;
inline constexpr int micExportUnavailableCode = 51;
inline constexpr int micExportFailedCode = 52;
inline constexpr int micCopyDamagedCode = 53;
inline constexpr int cleanVoiceShortCode = 55;
inline constexpr int cleanVoiceStoppedCode = 56;
inline constexpr int micCopyStoppedCode = 57;
inline constexpr int cleanVoiceDamagedCode = 58;  // 54 is the recogniser's
// Frames handed to the clean-up's output at a time.
inline constexpr int cleanVoiceBlock = 4096;

// "mic.m4a" of the take folder: returned at once when it exists and opens as
// sound; otherwise the first audio track of "program.mov", whole, with the
// movie's times (take time), copied into it. Code 50 when the movie has no
// audio track; the media library's error when the movie can't be read or the
// copy fails; code 53 (its cause underlying) when a damaged copy couldn't be
// made again. A copy tells `work` how far through the track it is and, asked
// to stop, ends with code 57 leaving no file behind (a copy there stays).
std::variant<QString, EditorError> extractMic(const QString& takeFolder, const LongWork& work = {});
// Whether the take folder holds its "mic.m4a" already, so extractMic has
// nothing to copy (unless that copy is damaged).
bool hasMicCopy(const QString& takeFolder);
// The share of a transcription and of the voice clean-up that copying the
// microphone takes, when it must be copied first.
inline constexpr double transcriptionCopyShare = 0.02;
inline constexpr double cleanVoiceCopyShare = 0.1;

// Renders the microphone audio anew through the voice clean-up into
// "mic-clean.caf" (32-bit float samples at the microphone's rate and channels,
// as many frames as it has) and returns that path. The previous file goes
// first; a copy of the microphone that doesn't decode is made again once.
// `work` hears the fraction done of the copy when one is made, then of its
// three passes over the voice (two to measure, one to render); asked to stop,
// it ends with code 56 or 57 and leaves no "mic-clean.caf".
std::variant<QString, EditorError> renderCleanVoice(const QString& takeFolder, const LongWork& work = {});

// The clean-up of `from` into the CAF file `to` with the make-up gain of
// cleanVoiceMakeUp, written under a temporary name and renamed when complete.
// A render that comes out short, or is stopped, is an error.
std::optional<EditorError> cleanUpVoice(const QString& from, const QString& to, const LongWork& work = {});

// The chain's gain when the voice is too quiet to measure.
inline constexpr double cleanVoiceMakeUpDb = 4;
// Quieter than this integrated loudness there is no voice to keep the loudness of.
inline constexpr double quietestVoiceLufs = -50;
inline constexpr double maximumMakeUpDb = 12;
// The make-up gain, in dB, that gives the cleaned voice the integrated
// loudness (EBU R128) of `from`: compression takes the peaks of speech down,
// and the voice must not come out quieter than it went in. Within
// ±maximumMakeUpDb; cleanVoiceMakeUpDb for a voice quieter than quietestVoiceLufs.
std::variant<double, EditorError> cleanVoiceMakeUp(const QString& from, const LongWork& work = {});

// The clean-up chain as an FFmpeg filter description (rumble filter, presence
// lift, noise gate, compression, make-up gain), also usable on the command line.
QString cleanVoiceFilters(double makeUpDb = cleanVoiceMakeUpDb);

// Loudness of the first audio track of `path` resampled to 48 kHz mono: one
// value per ⌊48000 ÷ perSecond⌋ samples, the window's RMS in dBFS (floor 1e-6)
// mapped from −60…0 to 0…1 and clamped there. A last window that is not full is
// dropped; a file without audio gives none; a decoding fault, or `work`
// asking it to stop, ends the curve where it happens.
std::variant<std::vector<float>, EditorError> audioLevels(const QString& path, double perSecond,
                                                          const LongWork& work = {});

}  // namespace qv
