#pragma once
// A picture chosen for an overlay, a watermark or the backdrop that would show
// as nothing is refused at once, with an alert that names the file and why.
//
// Thread: main; the check reads and decodes the file (blocks).

#include "media/MediaProbe.h"

#include <QString>

class QWidget;

namespace qv {

// The sentence for a refused picture: its file name and the reason.
QString pictureRefusalText(const QString& path, const PictureRefusal& refusal);

// True when the picture at `path` is refused; the alert then opens over the
// window of `anchor` and the sentence goes to the log too.
bool refuseUnshowablePicture(const QString& path, QWidget* anchor);

}  // namespace qv
