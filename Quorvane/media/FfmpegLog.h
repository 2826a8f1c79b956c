#pragma once
// FFmpeg's log, routed through the application's log and with the stream keys
// taken out. Only warnings and errors are kept: the encoders' banners and
// statistics are noise to a user. The RTMP client names the play path it
// publishes to in its messages, and that path is the user's stream key; the one
// process-wide log callback replaces every registered secret (and its
// percent-encoded form) before a line goes anywhere.
//
// Thread: any. FFmpeg calls the callback on whichever thread logs.

#include <QString>

#include <functional>

namespace qv::FfmpegLog {

// Installs the redacting callback (once; later calls do nothing).
void install();

// A secret stays registered while the returned guard lives.
class SecretGuard {
 public:
  explicit SecretGuard(const QString& secret);
  ~SecretGuard();
  SecretGuard(const SecretGuard&) = delete;
  SecretGuard& operator=(const SecretGuard&) = delete;

 private:
  QString secret_;
};

// `text` with every registered secret replaced by "[redacted]".
QString redact(const QString& text);

// Where redacted lines go, instead of the application's log (Qt's warning
// channel, category "quorvane.ffmpeg"). Called with FFmpeg's log level and the
// finished line; another call with no function restores the application's log.
void setSink(std::function<void(int level, const QString& line)> sink);

}  // namespace qv::FfmpegLog
