#pragma once
// The editor's pictures: every answer is decoded before it is given, so the
// first frame that shows a backdrop or a picture overlay already has it (for
// playback in the editor and for export, where each frame must be exact).
// Opened files are kept for their frame timing, emptied whole at the limit.
//
// Thread: the editor compositor's queue, one call at a time (no locks);
// decoding blocks that queue, never the live render queue.

#include "media/PictureDecoder.h"
#include "media/PictureProvider.h"

#include <map>

namespace qv {

class ExactPictures final : public PictureProvider {
 public:
  explicit ExactPictures(PictureDecoder decoder = PictureDecoder::standard());

  Picture cover(const QString& path, int width, int height) override;
  std::shared_ptr<const GIFFrames> frames(const QString& path) override;
  Picture frame(const QString& path, int index, Size size) override;

  std::size_t openedCount() const { return opened_.size(); }

 private:
  std::shared_ptr<GIFFrames> opened(const QString& path);

  PictureDecoder decoder_;
  std::map<QString, std::shared_ptr<GIFFrames>> opened_;
};

}  // namespace qv
