#pragma once
// A PulseAudio daemon of the benchmark's own, as the audio suites start one:
// reachable only through a socket in a temporary folder, with a null sink for
// sound out and a null source, the default, as the microphone (a sink's monitor
// is no microphone to the studio): it hears a quiet room. Nothing touches the
// real home or session. Main thread only.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <thread>

namespace qv::bench {

class PrivatePulseAudio {
 public:
  static constexpr const char* microphone = "studio-mic";

  // Starts the daemon and waits up to 10 s for it to answer.
  PrivatePulseAudio() {
    QDir(dir_.path()).mkpath(QStringLiteral("home"));
    QDir(dir_.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(dir_.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(dir_.filePath(QStringLiteral("daemon.pa")));
    if (!config.open(QIODevice::WriteOnly)) return;
    config.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
                                "load-module module-null-sink sink_name=spk format=float32le rate=48000 channels=2\n"
                                "load-module module-null-source source_name=%2 format=float32le rate=48000 channels=1\n"
                                "set-default-sink spk\nset-default-source %2\n")
                     .arg(socket(), QLatin1String(microphone))
                     .toUtf8());
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("run")));
    daemon_.setProcessEnvironment(env);
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("-F"), config.fileName(), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--realtime=no"),
                   QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                   QStringLiteral("--log-level=error")});
    if (!daemon_.waitForStarted(10000)) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ready_ && daemon_.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline) {
      ready_ = answers();
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~PrivatePulseAudio() {
    daemon_.terminate();
    if (!daemon_.waitForFinished(10000)) daemon_.kill();
    daemon_.waitForFinished(5000);
  }
  PrivatePulseAudio(const PrivatePulseAudio&) = delete;
  PrivatePulseAudio& operator=(const PrivatePulseAudio&) = delete;

  bool ready() const { return ready_; }
  // Whether a stream records from the microphone now (a sound-output monitor
  // the studio also reads doesn't count).
  bool microphoneRecords() const {
    const auto sources = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")});
    const auto outputs = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
    if (!sources || !outputs) return false;
    QString index;
    for (const QString& line : sources->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QStringList fields = line.split(QLatin1Char('\t'));
      if (fields.size() > 1 && fields[1] == QLatin1String(microphone)) index = fields[0];
    }
    for (const QString& line : outputs->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QStringList fields = line.split(QLatin1Char('\t'));
      if (!index.isEmpty() && fields.size() > 1 && fields[1] == index) return true;
    }
    return false;
  }
  // What a client's PULSE_SERVER says to reach it.
  QString server() const { return QStringLiteral("unix:") + socket(); }

 private:
  QString socket() const { return dir_.filePath(QStringLiteral("run/native")); }
  bool answers() const { return pactl({QStringLiteral("info")}).has_value(); }
  // What pactl printed against this server; nothing when it failed.
  std::optional<QString> pactl(const QStringList& args) const {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), server());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("pactl"), args);
    if (!tool.waitForFinished(5000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
      return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
  }

  QTemporaryDir dir_;
  QProcess daemon_;
  bool ready_ = false;
};

}  // namespace qv::bench
