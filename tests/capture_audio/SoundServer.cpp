#include "SoundServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qv::test {

QString pactl(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral("pactl"), args);
  const bool finished = process.waitForFinished(10'000);
  EXPECT_TRUE(finished) << "pactl " << args.join(' ').toStdString();
  EXPECT_EQ(process.exitCode(), 0) << "pactl " << args.join(' ').toStdString() << ": "
                                   << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString loadMicrophone(const QString& name, const QString& sink) {
  return pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                QStringLiteral("master=%1.monitor").arg(sink), QStringLiteral("source_name=%1").arg(name),
                QStringLiteral("source_properties=device.description=%1").arg(name)});
}

void unloadModule(const QString& module) { pactl({QStringLiteral("unload-module"), module}); }

QString writeToneFile(double amplitude, double frequency, double seconds) {
  const QString path = QDir::temp().filePath(QStringLiteral("qv-tone-%1-%2-%3.raw")
                                                 .arg(amplitude)
                                                 .arg(frequency)
                                                 .arg(seconds));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  const int rate = 48000;
  const int count = int(seconds * rate);
  std::vector<float> samples(size_t(count), 0.0f);
  for (int i = 0; i < count; ++i)
    samples[size_t(i)] = float(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
  file.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(float)));
  return path;
}

std::unique_ptr<QProcess> playTone(const QString& rawFile, const QString& sink) {
  auto process = std::make_unique<QProcess>();
  QStringList args{QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                   QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"),
                   QStringLiteral("--latency-msec=20")};
  if (!sink.isEmpty()) args << QStringLiteral("--device=%1").arg(sink);
  args << rawFile;
  process->start(QStringLiteral("pacat"), args);
  EXPECT_TRUE(process->waitForStarted(5'000));
  return process;
}

std::vector<RecordStream> recordStreams() {
  std::vector<RecordStream> streams;
  const QString text = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
    const QStringList columns = line.split('\t');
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
  return {};
}

}  // namespace qv::test
