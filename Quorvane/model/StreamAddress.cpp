#include "model/StreamAddress.h"

#include <QStringList>

namespace qv {

namespace {

// Where the path begins (the "/" after the host), or -1 when `address` is no
// rtmp or rtmps address or has no path.
qsizetype pathStart(const QString& address) {
  const QString lower = address.left(8).toLower();
  if (!lower.startsWith(QStringLiteral("rtmp://")) && !lower.startsWith(QStringLiteral("rtmps://"))) return -1;
  return address.indexOf(QLatin1Char('/'), address.indexOf(QStringLiteral("://")) + 3);
}

QString withoutTrailingSlashes(QString text, qsizetype keep) {
  while (text.size() > keep && text.endsWith(QLatin1Char('/'))) text.chop(1);
  return text;
}

bool countsAsKey(const QString& key, qsizetype segments, bool hasQuery, StreamPlatform platform,
                 const QString& savedKey) {
  if (!savedKey.isEmpty() && key == savedKey) return true;
  if (const std::optional<int> app = ingestAppSegments(platform)) return segments == *app + 1;
  return hasQuery;
}

}  // namespace

StreamTarget splitPastedAddress(const QString& pasted, StreamPlatform platform, const QString& savedKey) {
  const QString address = pasted.trimmed();
  const qsizetype start = pathStart(address);
  if (start < 0) return {address, {}};
  const qsizetype queryAt = address.indexOf(QLatin1Char('?'), start);
  const QString query = queryAt < 0 ? QString() : address.mid(queryAt);
  // A query needs some text after "?" to make a publish name of the segment.
  const bool hasQuery = query.size() > 1;
  const QString head = withoutTrailingSlashes(queryAt < 0 ? address : address.left(queryAt), start + 1);
  const qsizetype segments = head.mid(start).split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
  if (segments < 2) return {address, {}};
  const qsizetype lastSlash = head.lastIndexOf(QLatin1Char('/'));
  const QString key = head.mid(lastSlash + 1) + query;
  if (!countsAsKey(key, segments, hasQuery, platform, savedKey.trimmed())) return {address, {}};
  return {withoutTrailingSlashes(head.left(lastSlash), start + 1), key};
}

}  // namespace qv
