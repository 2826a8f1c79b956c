#include "support/MediaWebServer.h"

#include "support/NginxProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace qv::test {

namespace {

// Listening on port 0 lets the system choose. The port is free again when `server` goes at the
// return, so another process may take it before nginx does; start() tries again for that reason. 0
// means no port was found.
int freePort() {
  QTcpServer server;
  return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

// The exit status is tested besides the code, because the code means nothing after a crash. A
// program still running after 60 seconds counts as failed and is killed as `p` is destroyed.
bool runQuietly(const QString& program, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  return p.waitForStarted(10000) && p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit &&
         p.exitCode() == 0;
}

}  // namespace

MediaWebServer::MediaWebServer() = default;

// Runs before the members are destroyed, so nginx has been stopped by the time dir_ goes.
MediaWebServer::~MediaWebServer() { stop(); }

// The openssl runs follow the order in which their files are needed: the CA, the leaf's key and
// request, the leaf signed by the CA, then the self-signed pair. The first failure skips the rest.
bool MediaWebServer::makeCertificates() {
  const auto f = [this](const char* name) { return dir_.filePath(QString::fromLatin1(name)); };
  QFile ext(f("leaf.ext"));
  if (!ext.open(QIODevice::WriteOnly)) return false;
  // Signing a request doesn't carry its extensions over by default, so they come from this file. A
  // client that connects to an address looks for an IP entry in subjectAltName; a DNS entry would
  // not match.
  ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
  // Closing flushes the text to disk before openssl reads it.
  ext.close();
  const QString ssl = QStringLiteral("openssl");
  // "-nodes" leaves the keys without a passphrase, which nobody could type here. The self-signed
  // certificate names the same address as the leaf, so a client turns it down for its issuer and
  // not for its host name.
  return runQuietly(ssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", f("ca.key"), "-out", caFile(),
                          "-days", "2", "-subj", "/CN=Quorvane Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                          "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
         runQuietly(ssl, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", f("leaf.key"), "-out", f("leaf.csr"),
                          "-subj", "/CN=127.0.0.1"}) &&
         runQuietly(ssl, {"x509", "-req", "-in", f("leaf.csr"), "-CA", caFile(), "-CAkey", f("ca.key"),
                          "-CAcreateserial", "-out", f("leaf.pem"), "-days", "2", "-extfile", f("leaf.ext")}) &&
         runQuietly(ssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", f("self.key"), "-out",
                          f("self.pem"), "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                          "subjectAltName=IP:127.0.0.1"});
}

bool MediaWebServer::start() {
  if (!dir_.isValid() || !QDir().mkpath(root()) || !QDir().mkpath(dir_.filePath(QStringLiteral("tmp")))) {
    error_ = QStringLiteral("no temporary folder");
    return false;
  }
  // A second start() finds the CA file and keeps the certificates, so a client set up with that CA
  // can go on using it.
  if (!QFile::exists(caFile()) && !makeCertificates()) {
    error_ = QStringLiteral("openssl could not make the test certificates");
    return false;
  }
  for (int attempt = 0; attempt < 5; ++attempt) {
    httpPort_ = freePort();
    httpsPort_ = freePort();
    untrustedPort_ = freePort();
    // Each port is released before the next is drawn, so a number can come twice. Such a draw uses
    // up one of the five attempts.
    if (httpPort_ == httpsPort_ || httpsPort_ == untrustedPort_ || httpPort_ == untrustedPort_) continue;
    const QString d = dir_.path();
    // With the daemon and the master process off, nginx stays the one child process, so its state
    // and the signals of stop() concern the server itself. Logs, pid and temporary files stay in
    // the private folder. arg() fills every %1 with that folder; %2 to %4 are the ports.
    const QString conf =
        QStringLiteral(
            "daemon off;\nmaster_process off;\nworker_processes 1;\npid %1/nginx.pid;\nerror_log %1/error.log info;\n"
            "events { worker_connections 128; }\n"
            "http {\n access_log %1/access.log;\n"
            " client_body_temp_path %1/tmp/body; proxy_temp_path %1/tmp/proxy; fastcgi_temp_path %1/tmp/fcgi;\n"
            " uwsgi_temp_path %1/tmp/uwsgi; scgi_temp_path %1/tmp/scgi;\n"
            " types { video/mp4 mp4; video/quicktime mov; video/webm webm; image/png png; image/jpeg jpg;\n"
            "         application/vnd.apple.mpegurl m3u8; text/plain txt ffconcat; audio/mp4 m4a; }\n"
            " default_type application/octet-stream;\n"
            " server { listen 127.0.0.1:%2; root %1/www; }\n"
            " server { listen 127.0.0.1:%3 ssl; ssl_certificate %1/leaf.pem; ssl_certificate_key %1/leaf.key;"
            " root %1/www; }\n"
            " server { listen 127.0.0.1:%4 ssl; ssl_certificate %1/self.pem; ssl_certificate_key %1/self.key;"
            " root %1/www; }\n"
            "}\n")
            .arg(d)
            .arg(httpPort_)
            .arg(httpsPort_)
            .arg(untrustedPort_);
    nginx_ = startNginx(d, conf, error_);
    if (!nginx_) return false;
    QElapsedTimer timer;
    timer.start();
    // An nginx that can't bind a port exits, which ends this loop at once instead of after 10
    // seconds.
    while (timer.elapsed() < 10000 && nginx_->state() == QProcess::Running) {
      QTcpSocket a, b, c;
      a.connectToHost(QHostAddress::LocalHost, quint16(httpPort_));
      b.connectToHost(QHostAddress::LocalHost, quint16(httpsPort_));
      c.connectToHost(QHostAddress::LocalHost, quint16(untrustedPort_));
      // All three must connect in the same round. This shows only that the ports listen; no TLS
      // handshake is made.
      if (a.waitForConnected(200) && b.waitForConnected(200) && c.waitForConnected(200)) return true;
      QThread::msleep(20);
    }
    nginx_->waitForFinished(2000);  // most likely a port taken meanwhile: try others
    nginx_.reset();
  }
  // nginx appends to its log, so the message can hold the errors of several attempts.
  QFile log(dir_.filePath(QStringLiteral("error.log")));
  error_ = QStringLiteral("nginx did not listen: ") +
           (log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString());
  return false;
}

// Does nothing without a process, so it may be called twice or before start(). nginx gets 5
// seconds to end by itself before it is killed.
void MediaWebServer::stop() {
  if (!nginx_) return;
  nginx_->terminate();
  if (!nginx_->waitForFinished(5000)) {
    nginx_->kill();
    nginx_->waitForFinished(5000);
  }
  nginx_.reset();
}

bool MediaWebServer::add(const QString& file, const QString& name) const {
  // QFile::copy doesn't overwrite, so an earlier file of this name has to go first. Removing one
  // that isn't there only returns false.
  QFile::remove(root() + QLatin1Char('/') + name);
  return QFile::copy(file, root() + QLatin1Char('/') + name);
}

bool MediaWebServer::addBytes(const QByteArray& bytes, const QString& name) const {
  QFile f(root() + QLatin1Char('/') + name);
  // Truncate drops what a longer earlier file would leave behind, and a short write counts as
  // failure.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The name goes in as it stands, so one with a space or "#" must be given percent-encoded.
QString MediaWebServer::http(const QString& name) const {
  return QStringLiteral("http://127.0.0.1:%1/%2").arg(httpPort_).arg(name);
}

QString MediaWebServer::https(const QString& name) const {
  return QStringLiteral("https://127.0.0.1:%1/%2").arg(httpsPort_).arg(name);
}

QString MediaWebServer::httpsUntrusted(const QString& name) const {
  return QStringLiteral("https://127.0.0.1:%1/%2").arg(untrustedPort_).arg(name);
}

QStringList MediaWebServer::requestLines() const {
  QFile log(dir_.filePath(QStringLiteral("access.log")));
  QStringList lines;
  if (!log.open(QIODevice::ReadOnly)) return lines;
  for (const QByteArray& line : log.readAll().split('\n')) {
    const int open = line.indexOf('"');
    // With no opening quote both positions are -1 and the line is skipped, as is the empty one
    // after the last newline.
    const int close = open < 0 ? -1 : line.indexOf('"', open + 1);
    if (close > open) lines << QString::fromUtf8(line.mid(open + 1, close - open - 1));
  }
  return lines;
}

}  // namespace qv::test
