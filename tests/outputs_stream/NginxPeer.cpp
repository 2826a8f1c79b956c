#include "NginxPeer.h"

#include "support/NginxProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <optional>

#include <signal.h>

namespace qv::test {

std::optional<QByteArray> runTool(const QString& program, const QStringList& args, int timeoutMs) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted(10000)) return std::nullopt;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    return std::nullopt;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
  return p.readAllStandardOutput();
}

bool waitForSettledFile(const QString& path, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  qint64 lastSize = -1;
  int stableFor = 0;
  while (timer.elapsed() < timeoutMs) {
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : -1;
    stableFor = (size > 0 && size == lastSize) ? stableFor + 1 : 0;
    if (stableFor >= 5) return true;
    lastSize = size;
    QThread::msleep(100);
  }
  return false;
}

int NginxPeer::freePort() {
  QTcpServer server;
  if (!server.listen(QHostAddress::LocalHost, 0)) return 0;
  return server.serverPort();
}

NginxPeer::NginxPeer() = default;

NginxPeer::~NginxPeer() { stop(); }

QString NginxPeer::errorLog() const {
  QFile f(dir_.filePath(QStringLiteral("error.log")));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool NginxPeer::start() {
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return false;
  }
  QDir(dir_.path()).mkpath(QStringLiteral("rec"));
  if (!QFile::exists(caFile())) {
    const auto made = runTool(QStringLiteral("openssl"),
                              {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                               QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                               dir_.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"), caFile(),
                               QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                               QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                               QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    if (!made) {
      error_ = QStringLiteral("openssl could not make the test certificate");
      return false;
    }
  }
  for (int attempt = 0; attempt < 5; ++attempt) {
    rtmpPort_ = freePort();
    rtmpsPort_ = freePort();
    if (rtmpPort_ == rtmpsPort_) continue;
    const QString d = dir_.path();
    const QString conf = QStringLiteral(
        "load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
        "load_module /usr/lib/nginx/modules/ngx_stream_module.so;\n"
        "daemon off;\nmaster_process off;\nworker_processes 1;\n"
        "pid %1/nginx.pid;\nerror_log %1/error.log info;\n"
        "events { worker_connections 64; }\n"
        "rtmp {\n access_log %1/access.log;\n server {\n  listen 127.0.0.1:%2;\n"
        "  application live {\n   live on;\n   record all;\n   record_path %1/rec;\n"
        "   allow publish 127.0.0.1;\n   deny publish all;\n   allow play 127.0.0.1;\n   deny play all;\n  }\n"
        "  application closed {\n   live on;\n   deny publish all;\n  }\n }\n}\n"
        "stream {\n server {\n  listen 127.0.0.1:%3 ssl;\n  ssl_certificate %1/cert.pem;\n"
        "  ssl_certificate_key %1/key.pem;\n  proxy_pass 127.0.0.1:%2;\n }\n}\n")
                             .arg(d)
                             .arg(rtmpPort_)
                             .arg(rtmpsPort_);
    nginx_ = startNginx(d, conf, error_);
    if (!nginx_) return false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000 && nginx_->state() == QProcess::Running) {
      QTcpSocket a, b;
      a.connectToHost(QHostAddress::LocalHost, quint16(rtmpPort_));
      b.connectToHost(QHostAddress::LocalHost, quint16(rtmpsPort_));
      if (a.waitForConnected(200) && b.waitForConnected(200)) return true;
      QThread::msleep(20);
    }
    nginx_->waitForFinished(2000);  // most likely a port taken meanwhile: try others
    nginx_.reset();
  }
  error_ = QStringLiteral("nginx did not listen: ") + errorLog();
  return false;
}

void NginxPeer::stop() {
  if (!nginx_) return;
  resume();
  nginx_->terminate();
  if (!nginx_->waitForFinished(5000)) {
    nginx_->kill();
    nginx_->waitForFinished(5000);
  }
  nginx_.reset();
}

void NginxPeer::pause() {
  if (nginx_) ::kill(pid_t(nginx_->processId()), SIGSTOP);
}

void NginxPeer::resume() {
  if (nginx_) ::kill(pid_t(nginx_->processId()), SIGCONT);
}

void NginxPeer::kill() {
  if (!nginx_) return;
  nginx_->kill();
  nginx_->waitForFinished(5000);
  nginx_.reset();
}

}  // namespace qv::test
