/*
 * Takes FFmpeg's log lines through one callback, replaces registered secrets in them and passes
 * them to the sink or to Qt's log. One registry behind one mutex holds the secrets, the sink and
 * the prefix state.
 */
#include "media/FfmpegLog.h"

#include <QLoggingCategory>
#include <QUrl>

#include <map>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace qv::FfmpegLog {
namespace {

Q_LOGGING_CATEGORY(ffmpegLog, "quorvane.ffmpeg")

struct Registry {
  std::mutex mutex;
  std::map<QString, int> secrets;  // a key used by two streams stays until both end
  std::function<void(int, const QString&)> sink;
  // Carried by av_log_format_line2 from call to call, so that a line logged in pieces gets its
  // prefix once.
  int printPrefix = 1;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Call with the registry's mutex held. The encoded form is matched in either case because its hex
// digits may be: "a/b" is found as "a%2Fb" and as "a%2fb".
QString redactLocked(Registry& r, QString text) {
  for (const auto& [secret, count] : r.secrets) {
    if (secret.isEmpty()) continue;
    text.replace(secret, QStringLiteral("[redacted]"));
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
    if (encoded != secret) text.replace(encoded, QStringLiteral("[redacted]"), Qt::CaseInsensitive);
  }
  return text;
}

void callback(void* avcl, int level, const char* format, va_list args) {
  if (level > av_log_get_level()) return;
  char line[2048];
  Registry& r = registry();
  // Held while the sink runs, so a sink must not call redact or setSink, make or destroy a
  // SecretGuard, or log through FFmpeg: each would lock this mutex again.
  std::lock_guard lock(r.mutex);
  av_log_format_line2(avcl, level, format, args, line, sizeof line, &r.printPrefix);
  const QString clean = redactLocked(r, QString::fromUtf8(line));
  if (r.sink) {
    r.sink(level, clean);
  } else if (const QString text = clean.trimmed(); !text.isEmpty()) {
    qCWarning(ffmpegLog).noquote() << text;
  }
}

}  // namespace

void install() {
  static std::once_flag once;
  std::call_once(once, [] {
    av_log_set_level(AV_LOG_WARNING);
    av_log_set_callback(callback);
  });
}

SecretGuard::SecretGuard(const QString& secret) : secret_(secret) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  ++r.secrets[secret_];
}

SecretGuard::~SecretGuard() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.secrets.find(secret_); it != r.secrets.end() && --it->second <= 0) r.secrets.erase(it);
}

QString redact(const QString& text) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return redactLocked(r, text);
}

void setSink(std::function<void(int, const QString&)> sink) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.sink = std::move(sink);
}

}  // namespace qv::FfmpegLog
