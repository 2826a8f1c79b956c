/*
 * Drives the sound server for the tests through its command line tools: pactl runs to its end and
 * hands back what it printed, while pacat is returned still playing. Tones go to files in the
 * temporary directory, raw for pacat or wrapped as WAV for upload to the server. Failures are
 * recorded as test expectations and do not stop the helper, which carries on with what it has.
 */
#include "SoundServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qv::test {

QString pactl(const QStringList& args) {
  ChildProcess process;
  EXPECT_TRUE(process.start(QStringLiteral("pactl"), args));
  // After a timeout the exit code is still -1, so both expectations fail, and the destructor then
  // kills the process.
  const bool finished = process.waitForFinished(10'000);
  EXPECT_TRUE(finished) << "pactl " << args.join(' ').toStdString();
  EXPECT_EQ(process.exitCode(), 0) << "pactl " << args.join(' ').toStdString();
  return QString::fromUtf8(process.standardOutput()).trimmed();
}

// Remaps the sink's monitor as a source of its own, so what plays into "mic" is heard on "micA".
// The result is the module index pactl prints, which unloadModule takes.
QString loadMicrophone(const QString& name, const QString& sink) {
  return pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                QStringLiteral("master=%1.monitor").arg(sink), QStringLiteral("source_name=%1").arg(name),
                QStringLiteral("source_properties=device.description=%1").arg(name)});
}

void unloadModule(const QString& module) { pactl({QStringLiteral("unload-module"), module}); }

QString writeToneFile(double amplitude, double frequency, double seconds) {
  // The name carries the parameters: 0.5, 440 and 4 give qv-tone-0.5-440-4.raw, and the same tone
  // overwrites its earlier file.
  const QString path = QDir::temp().filePath(QStringLiteral("qv-tone-%1-%2-%3.raw")
                                                 .arg(amplitude)
                                                 .arg(frequency)
                                                 .arg(seconds));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  const int rate = 48000;
  // Two seconds make 96000 samples, or 384000 bytes; a fraction of a sample is cut off.
  const int count = int(seconds * rate);
  std::vector<float> samples(size_t(count), 0.0f);
  for (int i = 0; i < count; ++i)
    samples[size_t(i)] = float(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
  file.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(float)));
  return path;
}

namespace {

// A mono 48 kHz 32-bit float WAV file, the form the sample cache loads.
QString writeToneWav(double amplitude, double frequency, double seconds) {
  const QString raw = writeToneFile(amplitude, frequency, seconds);
  QFile rawFile(raw);
  EXPECT_TRUE(rawFile.open(QIODevice::ReadOnly));
  const QByteArray data = rawFile.readAll();
  QByteArray header;
  // Values are appended in the host's byte order, so this counts on a little-endian machine, as
  // WAV fields are.
  auto u32 = [&header](uint32_t v) { header.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&header](uint16_t v) { header.append(reinterpret_cast<const char*>(&v), 2); };
  header.append("RIFF");
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the data.
  u32(uint32_t(36 + data.size()));
  header.append("WAVEfmt ");
  u32(16);
  u16(3);  // IEEE float
  u16(1);
  u32(48000);
  // Bytes per second; the next two fields are bytes per frame and bits per sample.
  u32(48000 * 4);
  u16(4);
  u16(32);
  header.append("data");
  u32(uint32_t(data.size()));
  const QString path = QString(raw).replace(QStringLiteral(".raw"), QStringLiteral(".wav"));
  QFile wav(path);
  EXPECT_TRUE(wav.open(QIODevice::WriteOnly | QIODevice::Truncate));
  wav.write(header + data);
  return path;
}

}  // namespace

void playToneFromServer(double amplitude, double frequency, double seconds, const QString& sink) {
  const QString file = writeToneWav(amplitude, frequency, seconds);
  // Only the last suffix is dropped, so the dots inside the numbers stay in the sample name.
  const QString name = QFileInfo(file).completeBaseName();
  pactl({QStringLiteral("upload-sample"), file, name});
  pactl({QStringLiteral("play-sample"), name, sink});
}

// The caller owns the player, and destroying it early cuts the tone off. The format options must
// match what writeToneFile writes, since a raw file has no header to tell them. An empty sink
// leaves the choice of output to the server.
std::unique_ptr<ChildProcess> playTone(const QString& rawFile, const QString& sink) {
  auto process = std::make_unique<ChildProcess>();
  QStringList args{QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                   QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"),
                   QStringLiteral("--latency-msec=20")};
  if (!sink.isEmpty()) args << QStringLiteral("--device=%1").arg(sink);
  args << rawFile;
  EXPECT_TRUE(process->start(QStringLiteral("pacat"), args));
  return process;
}

std::vector<RecordStream> recordStreams() {
  std::vector<RecordStream> streams;
  const QString text = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
    const QStringList columns = line.split('\t');
    // The first two columns are the stream's own index and the index of the source it records,
    // comparable with what sourceIndex returns.
    if (columns.size() >= 2) streams.push_back({columns[0], columns[1]});
  }
  return streams;
}

QString sourceIndex(const QString& sourceName) {
  const QString text = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")});
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
    const QStringList columns = line.split('\t');
    if (columns.size() >= 2 && columns[1] == sourceName) return columns[0];
  }
  // An empty string means no source has that name.
  return {};
}

}  // namespace qv::test
