/*
 * Classifies media in two independent ways: by extension, looked up in three fixed lists, and by
 * content, matching leading bytes against signatures. Each extension the content check returns is
 * in one of the lists, so it can be passed on to mediaKindOfExtension.
 */
#include "platform/MediaFileKind.h"

#include <QFileInfo>

namespace qv {

const QStringList& pictureExtensions() {
  static const QStringList list = {"png", "jpg", "jpeg", "webp", "gif"};
  return list;
}

const QStringList& videoExtensions() {
  static const QStringList list = {"mp4", "mov", "m4v", "webm"};
  return list;
}

const QStringList& soundExtensions() {
  static const QStringList list = {"mp3", "wav", "m4a", "aac", "ogg", "flac", "caf", "aif", "aiff"};
  return list;
}

MediaFileKind mediaKindOfExtension(const QString& extension) {
  const QString e = extension.toLower();
  if (pictureExtensions().contains(e)) return MediaFileKind::picture;
  if (videoExtensions().contains(e)) return MediaFileKind::video;
  if (soundExtensions().contains(e)) return MediaFileKind::sound;
  return MediaFileKind::other;
}

// Only the text after the last dot counts: "take.final.MP4" is a video, and a name without a dot
// is other.
MediaFileKind mediaKindOfPath(const QString& path) { return mediaKindOfExtension(QFileInfo(path).suffix()); }

QString sniffedMediaExtension(const QByteArray& head) {
  // A head too short for the offset yields fewer bytes, so the comparison fails instead of reading
  // past the end.
  const auto at = [&](int offset, const char* magic) {
    return head.mid(offset, int(qstrlen(magic))) == QByteArray(magic);
  };
  if (at(0, "\x89PNG\r\n\x1a\n")) return QStringLiteral("png");
  if (at(0, "\xff\xd8\xff")) return QStringLiteral("jpg");
  if (at(0, "GIF87a") || at(0, "GIF89a")) return QStringLiteral("gif");
  // Bytes 4 to 7 hold the chunk size, which varies, so the form type at 8 decides.
  if (at(0, "RIFF") && at(8, "WEBP")) return QStringLiteral("webp");
  if (at(0, "RIFF") && at(8, "WAVE")) return QStringLiteral("wav");
  if (at(0, "FORM") && (at(8, "AIFF") || at(8, "AIFC"))) return QStringLiteral("aiff");
  if (at(0, "caff")) return QStringLiteral("caf");
  if (at(0, "OggS")) return QStringLiteral("ogg");
  if (at(0, "fLaC")) return QStringLiteral("flac");
  if (at(0, "\x1a\x45\xdf\xa3")) return QStringLiteral("webm");
  if (at(4, "ftyp")) {
    if (at(8, "M4A ")) return QStringLiteral("m4a");
    if (at(8, "qt  ")) return QStringLiteral("mov");
    return QStringLiteral("mp4");
  }
  if (at(0, "ID3")) return QStringLiteral("mp3");
  // MPEG audio frames: eleven set sync bits, then layer bits (none: an AAC stream).
  if (head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0) {
    // FF FB has layer bits 0x02 and is mp3; FF F1 has none and a full upper nibble, so it is aac.
    if ((uchar(head[1]) & 0x06) != 0) return QStringLiteral("mp3");
    if ((uchar(head[1]) & 0xF0) == 0xF0) return QStringLiteral("aac");
  }
  return {};
}

}  // namespace qv
