#pragma once
// The first layer of every frame: the backdrop behind the stage (a picture file,
// a gradient or a solid colour, optionally blurred). Each distinct backdrop is
// rendered once and kept; when it changes, frames carrying a clock time
// cross-fade from the old one over half a second.
//
// Picture files come from the PictureProvider it is given. While the live one
// decodes, the backdrop already shown stays (or, with none of this size yet, the
// gradient or colour the settings give stands in), so no frame waits on a disk;
// the exact one has the picture on the first frame. Without a provider a
// picture file reads as one that failed to load.
//
// Thread: one compositor's thread (no locks); owned by the Compositor.

#include "imaging/PixelBuffer.h"
#include "media/PictureProvider.h"
#include "model/StudioSettings.h"

#include <QString>

#include <memory>
#include <optional>

namespace qv {

// The text that names one backdrop at one size; a new text means a new rendering.
QString backdropKey(const StudioSettings& settings, double width, double height);

class BackdropRenderer {
 public:
  // What to lay down: `under` (when present) fully, then `top` at `topAlpha`.
  struct Picture {
    PixelBuffer top;
    std::optional<PixelBuffer> under;
    double topAlpha = 1;
    friend bool operator==(const Picture&, const Picture&) = default;
  };

  // Seconds of the cross-fade between two backdrops.
  static constexpr double crossFadeSeconds = 0.5;

  explicit BackdropRenderer(std::shared_ptr<PictureProvider> pictures) : pictures_(std::move(pictures)) {}

  // The backdrop for a W x H frame at clock time `time` (absent: changes show at
  // once). Nothing only when no buffer of that size can be made.
  std::optional<Picture> backdropImage(const StudioSettings& settings, std::optional<double> time, int width,
                                       int height);

 private:
  struct Cached {
    QString key;
    PixelBuffer image;
  };
  struct Previous {
    PixelBuffer image;
    double changedAt = 0;
  };

  std::optional<Picture> steady(std::optional<double> time);
  PixelBuffer render(const StudioSettings& settings, const PictureProvider::Picture& file, int width, int height);

  std::shared_ptr<PictureProvider> pictures_;
  std::optional<Cached> backgroundCache_;
  std::optional<Previous> previousBackground_;
};

}  // namespace qv
