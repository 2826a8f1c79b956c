#pragma once
// What kind of media a file is by its extension (compared lower-cased), and
// the extension a file's first bytes call for when its name or label can't
// be trusted. One table for the AI results, the editor's placing of media and
// its thumbnails.
//
// Thread: any.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv {

enum class MediaFileKind { picture, video, sound, other };

const QStringList& pictureExtensions();  // png jpg jpeg webp gif
const QStringList& videoExtensions();    // mp4 mov m4v webm
const QStringList& soundExtensions();    // mp3 wav m4a aac ogg flac caf aif aiff

MediaFileKind mediaKindOfExtension(const QString& extension);
MediaFileKind mediaKindOfPath(const QString& path);
// The extension of a known picture, video or sound whose file starts with
// `head` (its first bytes; 16 are enough); empty when none matches.
QString sniffedMediaExtension(const QByteArray& head);

}  // namespace qv
