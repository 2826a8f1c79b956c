#pragma once
// A large PNG read straight to a small size: its rows are decoded one at a time
// at 8 bits a channel and averaged into the small picture as they come. Qt's
// reader decodes the whole picture first (a 16-bit 4K wallpaper at 16 bits a
// channel) and only then scales it, about three times the work.
//
// Thread: any.

#include <QImage>
#include <QString>

namespace qv {

// The PNG at `path` averaged down to fit `pixels` on its longer side; null when
// it is no PNG, is interlaced or already fits (the caller reads those whole).
QImage readReducedPng(const QString& path, int pixels);

}  // namespace qv
