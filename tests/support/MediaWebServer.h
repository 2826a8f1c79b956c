#pragma once
// A real nginx on 127.0.0.1 serving a folder of test files with byte ranges,
// started by the test: over http, over https with a certificate of a throwaway
// test CA (caFile() trusts it), and over https with a certificate signed by
// nobody anyone trusts. Main thread.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace qv::test {

class MediaWebServer {
 public:
  MediaWebServer();
  ~MediaWebServer();

  // False (with the reason in error()) when nginx or openssl didn't come up.
  bool start();
  void stop();

  // Where files to serve go.
  QString root() const { return dir_.filePath(QStringLiteral("www")); }
  // Copies `file` in under `name`; false when it can't.
  bool add(const QString& file, const QString& name) const;
  bool addBytes(const QByteArray& bytes, const QString& name) const;

  QString http(const QString& name) const;
  QString https(const QString& name) const;
  QString httpsUntrusted(const QString& name) const;
  QString caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }
  // Request lines nginx logged so far ("GET /clip.mp4 HTTP/1.1" …).
  QStringList requestLines() const;
  QString error() const { return error_; }

 private:
  bool makeCertificates();

  QTemporaryDir dir_;
  std::unique_ptr<QProcess> nginx_;
  int httpPort_ = 0;
  int httpsPort_ = 0;
  int untrustedPort_ = 0;
  QString error_;
};

}  // namespace qv::test
