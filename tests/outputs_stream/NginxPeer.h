#pragma once
// A real nginx with the RTMP module on 127.0.0.1, started and stopped by the
// test: application "live" records every publish into recordDir(), application
// "closed" refuses every publish, and a TLS stream proxy forwards rtmps:// to
// the RTMP port with a certificate of a throwaway test CA.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace qv::test {

class NginxPeer {
 public:
  NginxPeer();
  ~NginxPeer();

  // False (with the reason in error()) when nginx or openssl didn't come up.
  bool start();
  void stop();
  void kill();  // SIGKILL: the server vanishes mid-stream
  // SIGSTOP / SIGCONT: the server stops reading, so writes to it stall.
  void pause();
  void resume();

  int rtmpPort() const { return rtmpPort_; }
  int rtmpsPort() const { return rtmpsPort_; }
  QString caFile() const { return dir_.filePath(QStringLiteral("cert.pem")); }
  QString recordDir() const { return dir_.filePath(QStringLiteral("rec")); }
  QString recording(const QString& key) const { return recordDir() + QLatin1Char('/') + key + QStringLiteral(".flv"); }
  QString errorLog() const;
  QString error() const { return error_; }

  // A port nothing listens on right now.
  static int freePort();

 private:
  QTemporaryDir dir_;
  std::unique_ptr<QProcess> nginx_;
  int rtmpPort_ = 0;
  int rtmpsPort_ = 0;
  QString error_;
};

// Runs a program with an argument list; its standard output, or nothing when it
// failed or took longer than `timeoutMs`.
std::optional<QByteArray> runTool(const QString& program, const QStringList& args, int timeoutMs = 60000);

// Waits until the file exists and its size has stopped changing.
bool waitForSettledFile(const QString& path, int timeoutMs);

}  // namespace qv::test
