#pragma once
// Test-side control of the private PulseAudio daemon the wrapper started: loads
// and unloads modules, sets defaults, plays tones into sinks, and reads what the
// server reports, all through its own command-line clients.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "ChildProcess.h"

namespace qv::test {

// Runs pactl with `args`; the trimmed standard output, or a failed expectation.
QString pactl(const QStringList& args);

// Loads a capture source named `name` that records what is played into `sink`.
// Returns the module index for unloadModule.
QString loadMicrophone(const QString& name, const QString& sink);
void unloadModule(const QString& module);

// Mono 48 kHz float sine of `amplitude` (peak) and `frequency`, `seconds` long,
// written to a raw file that playTone sends to a sink.
QString writeToneFile(double amplitude, double frequency, double seconds);

// Starts playing a raw tone file into `sink` (the default output when empty).
// The player is a client that must keep the server fed: on a busy machine it can
// fall behind, and the sink then plays silence in the middle of the tone.
std::unique_ptr<ChildProcess> playTone(const QString& rawFile, const QString& sink = {});

// Plays the same tone from the server's own sample cache into `sink`: no client
// has to keep up, so the tone reaches the sink whole however busy the machine is.
// Returns once the server has started it.
void playToneFromServer(double amplitude, double frequency, double seconds, const QString& sink);

// The source-output (record stream) indexes the server has, each with the index of
// the source it records.
struct RecordStream {
  QString index;
  QString sourceIndex;
};
std::vector<RecordStream> recordStreams();
QString sourceIndex(const QString& sourceName);

}  // namespace qv::test
