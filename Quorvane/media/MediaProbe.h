#pragma once
// Questions the overlay inspector asks about a media file when it adds or
// changes a media overlay: is the picture animated, and what is the width over
// height of the picture or video as shown. Every file is opened through the
// outside-path helpers.
//
// Thread: any; these block their caller (videoAspect for at most 3 seconds).

#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

namespace qv {

// How long videoAspect waits for a file's video track to be read.
inline constexpr std::chrono::milliseconds videoAspectBound{3000};

// What a media file is read as.
enum class MediaKind { picture, video };

// True when the file holds more than one picture (animated GIF, PNG or WebP).
bool isAnimatedImage(const QString& path);

// Width / height of the picture or video at `path` as shown; nothing when the
// file is missing, unreadable or of no positive size.
std::optional<double> mediaAspect(const QString& path, MediaKind kind);

// Why a picture can't be shown (as an overlay or a backdrop).
enum class PictureFault {
  unreadable,    // no regular file there, or it can't be opened
  fileTooLarge,  // more bytes than any picture the stage reads (AnimatedImageFile::maximumFileBytes)
  notAPicture,   // no reader knows it, or it is damaged
  tooLarge,      // more pixels than a picture decoded whole may have
};
struct PictureRefusal {
  PictureFault fault = PictureFault::unreadable;
  QSize size;  // the picture's pixels, when its header tells them
  friend bool operator==(const PictureRefusal&, const PictureRefusal&) = default;
};

// The sides of the largest square picture that is decoded whole (its pixels
// within the decoders' allocation limit).
QSize largestPicture();

// Why the picture at `path` would show as nothing; nothing when it decodes.
// Reads and decodes the whole file (blocks).
std::optional<PictureRefusal> pictureRefusal(const QString& path);

// Width / height of the first video track as displayed (rotation applied);
// nothing when there is none or it can't be read within videoAspectBound.
std::optional<double> videoAspect(const QString& path);

}  // namespace qv
