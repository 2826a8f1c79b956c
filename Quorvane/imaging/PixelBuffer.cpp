/*
 * Builds the storage behind picture handles, either from a fresh malloc block with padded rows or
 * over foreign memory that a keeper holds. allocate returns sole ownership, so a pool can attach
 * its own deleter, while make and deepCopy wrap the result with the default one. From then on the
 * shared_ptr count is the handle count. Failures surface as a null buffer, whose accessors give
 * zero sizes and a null pointer.
 */
#include "imaging/PixelBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace qv {

namespace {
// Rows start on 64-byte boundaries relative to the first row; malloc's own 16-byte
// alignment of the block is all QImage and OpenCV need. (aligned_alloc would keep
// every large block on its own mapping, paying page faults on each new frame.)
constexpr int rowAlignment = 64;
}

PixelBuffer::Storage::~Storage() {
  // With a keeper the bytes were never malloc'd here; destroying that member, right after this
  // body, is what lets them go.
  if (!keeper) std::free(bytes);
}

std::unique_ptr<PixelBuffer::Storage> PixelBuffer::allocate(int width, int height, PixelFormat format) {
  // The cap also keeps the int arithmetic for the row length in range.
  if (width <= 0 || height <= 0 || width > maximumSide || height > maximumSide) return nullptr;
  const int bpp = format == PixelFormat::oneComponent8 ? 1 : 4;
  // Rounds up to the next multiple of 64: a BGRA row of 100 pixels needs 400 bytes, (400 + 63) /
  // 64 is 7, so rows lie 448 apart.
  const int bytesPerRow = (width * bpp + rowAlignment - 1) / rowAlignment * rowAlignment;
  const std::size_t size = static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(height);
  auto* bytes = static_cast<uint8_t*>(std::malloc(size));
  if (!bytes) return nullptr;
  auto storage = std::make_unique<Storage>();
  storage->width = width;
  storage->height = height;
  storage->bytesPerRow = bytesPerRow;
  storage->format = format;
  storage->bytes = bytes;
  return storage;
}

PixelBuffer PixelBuffer::make(int width, int height, PixelFormat format, Contents contents) {
  auto storage = allocate(width, height, format);
  if (!storage) return {};
  if (contents == Contents::cleared)
    std::memset(storage->bytes, 0, static_cast<std::size_t>(storage->bytesPerRow) * storage->height);
  return PixelBuffer(std::shared_ptr<Storage>(storage.release()));
}

PixelBuffer PixelBuffer::over(uint8_t* bytes, int width, int height, int bytesPerRow, std::shared_ptr<void> keeper,
                              PixelFormat format) {
  const int bpp = format == PixelFormat::oneComponent8 ? 1 : 4;
  // A keeper is mandatory, because storage without one would pass the foreign bytes to free. The
  // row length is tested last, once width is known to be small enough to multiply.
  if (!bytes || !keeper || width <= 0 || height <= 0 || width > maximumSide || height > maximumSide ||
      bytesPerRow < width * bpp) {
    return {};
  }
  auto storage = std::make_shared<Storage>();
  storage->width = width;
  storage->height = height;
  storage->bytesPerRow = bytesPerRow;
  storage->format = format;
  storage->bytes = bytes;
  storage->keeper = std::move(keeper);
  return PixelBuffer(std::move(storage));
}

int PixelBuffer::width() const { return storage_ ? storage_->width : 0; }
int PixelBuffer::height() const { return storage_ ? storage_->height : 0; }
int PixelBuffer::bytesPerRow() const { return storage_ ? storage_->bytesPerRow : 0; }
PixelFormat PixelBuffer::format() const { return storage_ ? storage_->format : PixelFormat::bgra32Premultiplied; }
uint8_t* PixelBuffer::data() { return storage_ ? storage_->bytes : nullptr; }
const uint8_t* PixelBuffer::data() const { return storage_ ? storage_->bytes : nullptr; }

PixelBuffer PixelBuffer::deepCopy() const {
  if (isNull()) return {};
  auto storage = allocate(width(), height(), format());
  if (!storage) return {};
  // Row by row: a buffer over foreign memory may pack its rows closer.
  const std::size_t rowBytes = static_cast<std::size_t>(width()) * bytesPerPixel();
  // The two strides can differ, so each side steps by its own. Only pixel bytes are copied; the
  // padding of the new rows stays undefined.
  for (int y = 0; y < height(); ++y)
    std::memcpy(storage->bytes + static_cast<std::ptrdiff_t>(y) * storage->bytesPerRow, row(y), rowBytes);
  return PixelBuffer(std::shared_ptr<Storage>(storage.release()));
}

}  // namespace qv
