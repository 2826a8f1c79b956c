#pragma once
// A picture in memory: 32-bit BGRA with premultiplied alpha (frames) or one 8-bit
// component (masks), rows `bytesPerRow` apart. A PixelBuffer is a handle: copies
// share the same pixels, and the memory goes back to its pool (or is freed) when
// the last handle is gone, on whatever thread that happens.
//
// The pixels themselves are not guarded: a writer must be the only user, which
// `isUnique()` tells. Handles may be passed between threads freely.

#include <cstdint>
#include <memory>

namespace qv {

enum class PixelFormat {
  bgra32Premultiplied,  // B, G, R, A bytes in memory: QImage::Format_ARGB32_Premultiplied on little-endian
  oneComponent8,        // one byte per pixel: person masks, coverage masks
};

class PixelBufferPool;

class PixelBuffer {
 public:
  // Edges beyond this are refused, so a stored size can't force a huge allocation.
  static constexpr int maximumSide = 16384;

  // The null buffer: no pixels, zero size.
  PixelBuffer() = default;

  enum class Contents {
    cleared,    // every byte zero: transparent
    undefined,  // whatever the memory held: for a caller that writes every pixel
  };

  // A new buffer; null when the size is not positive, exceeds maximumSide or the
  // memory can't be had.
  static PixelBuffer make(int width, int height, PixelFormat format = PixelFormat::bgra32Premultiplied,
                          Contents contents = Contents::cleared);

  // A buffer over memory it does not own (shared with another process, say):
  // `keeper` is let go, on whatever thread, when the last handle is gone. Null
  // when the size is invalid or the rows don't fit `bytesPerRow`.
  static PixelBuffer over(uint8_t* bytes, int width, int height, int bytesPerRow, std::shared_ptr<void> keeper,
                          PixelFormat format = PixelFormat::bgra32Premultiplied);

  bool isNull() const { return !storage_; }
  explicit operator bool() const { return !isNull(); }

  int width() const;
  int height() const;
  int bytesPerRow() const;
  PixelFormat format() const;
  int bytesPerPixel() const { return format() == PixelFormat::oneComponent8 ? 1 : 4; }

  uint8_t* data();
  const uint8_t* data() const;
  uint8_t* row(int y) { return data() + static_cast<std::ptrdiff_t>(y) * bytesPerRow(); }
  const uint8_t* row(int y) const { return data() + static_cast<std::ptrdiff_t>(y) * bytesPerRow(); }

  // True when no other handle shares these pixels, so writing can't surprise anyone.
  bool isUnique() const { return storage_.use_count() == 1; }
  long useCount() const { return storage_.use_count(); }

  // A new buffer (not pooled) holding the same pixels.
  PixelBuffer deepCopy() const;

  // Same pixels, not equal pixels: two handles of one buffer.
  friend bool operator==(const PixelBuffer& a, const PixelBuffer& b) { return a.storage_ == b.storage_; }

 private:
  friend class PixelBufferPool;
  struct Storage {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    PixelFormat format = PixelFormat::bgra32Premultiplied;
    uint8_t* bytes = nullptr;  // freed with the storage, unless `keeper` holds them
    std::shared_ptr<void> keeper;

    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage();
  };
  explicit PixelBuffer(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {}
  static std::unique_ptr<Storage> allocate(int width, int height, PixelFormat format);

  std::shared_ptr<Storage> storage_;
};

}  // namespace qv
