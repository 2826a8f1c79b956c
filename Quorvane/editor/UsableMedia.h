#pragma once
// Whether a file the editor is handed from outside (an AI result) really is the
// picture, video or sound its extension says, before it is listed or placed;
// and the small picture of such a file for a list row. Nothing here holds a
// whole large picture in memory: pictures are judged by their header when
// their pixels would pass Qt's allocation limit, and shrunk while decoding.
//
// Thread: any; these block (decoding), never call them on the main thread.

#include <QImage>
#include <QSize>
#include <QString>

namespace qv {

// A picture whose header reads (and, when small enough to decode, whose pixels
// decode), a video with a decodable first frame, or a sound with a decodable
// first block; false for anything else, other extensions included.
bool isUsableMedia(const QString& path);

// The picture shrunk while decoding to cover `fill`, or a video's first frame
// (rotation applied) within `videoBound`; null for sounds, other files and any
// failure (a picture past Qt's allocation limit included).
QImage mediaThumbnail(const QString& path, QSize fill, QSize videoBound = {160, 160});

}  // namespace qv
