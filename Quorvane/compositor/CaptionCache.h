#pragma once
// The compositor's caption images: each caption bitmap is drawn once per text,
// spoken word, frame size and style and kept here until the cache would pass
// its limits (entries or bytes), when it is emptied whole. Also the caption
// step's small rules: which word is active and where the image goes.
// Thread: owned by one Compositor and used on its queue only; no lock.

#include "imaging/PlacedImage.h"
#include "model/CaptionStyle.h"
#include "platform/Geometry.h"

#include <QString>

#include <cstddef>
#include <map>
#include <optional>

namespace qv {

// "caption|<text>|<word or -1>|<W>x<H>|<every style field>", W and H truncated.
QString captionCacheKey(const QString& text, std::optional<int> activeWord, double width, double height,
                        const CaptionStyle& style);

// The word the animation marks: none when the style does not animate.
std::optional<int> captionActiveWord(const CaptionStyle& style, std::optional<int> captionWord);

// Bottom-left corner (image space) of a w x h caption: centred across, its centre
// at `position` x H above the bottom, kept inside the frame (a caption taller
// than the frame sits at H - h); both rounded half away from zero.
Point captionOrigin(Size image, double position, double width, double height);

class CaptionCache {
 public:
  static constexpr std::size_t countLimit = 64;
  static constexpr std::size_t byteLimit = std::size_t(64) << 20;

  // The caption image with its corner at (0, 0), drawn on a miss; empty when the
  // renderer makes none (that answer is kept too, so it is not asked each frame).
  PlacedImage image(const QString& text, const CaptionStyle& style, std::optional<int> activeWord, double width,
                    double height);

  std::size_t count() const { return images_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  std::map<QString, PlacedImage> images_;
  std::size_t bytes_ = 0;
};

}  // namespace qv
