#include "capture/ReducedPngReader.h"

#include <QFile>

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace qv {

namespace {

struct CloseFile {
  void operator()(FILE* f) const { std::fclose(f); }
};

// Sums of one row of the small picture: colour weighted by alpha, then alpha.
class RowAverager {
 public:
  RowAverager(int width, int smallWidth, QImage* out)
      : width_(width), out_(out), sums_(size_t(smallWidth) * 4), column_(size_t(width)), perColumn_(size_t(smallWidth)) {
    for (int x = 0; x < width; ++x) {
      column_[size_t(x)] = uint32_t(int64_t(x) * smallWidth / width);
      ++perColumn_[column_[size_t(x)]];
    }
  }

  // One decoded RGBA row of the picture, belonging to row `smallRow`.
  void add(const uint8_t* rgba, int smallRow) {
    if (smallRow != row_) finishRow();
    row_ = smallRow;
    ++rows_;
    for (int x = 0; x < width_; ++x, rgba += 4) {
      uint64_t* s = &sums_[size_t(column_[size_t(x)]) * 4];
      const uint32_t a = rgba[3];
      s[0] += rgba[0] * a;
      s[1] += rgba[1] * a;
      s[2] += rgba[2] * a;
      s[3] += a;
    }
  }

  void finishRow() {
    if (rows_ == 0) return;
    auto* line = reinterpret_cast<QRgb*>(out_->scanLine(row_));
    for (size_t c = 0; c < perColumn_.size(); ++c) {
      const uint64_t* s = &sums_[c * 4];
      const uint64_t count = uint64_t(perColumn_[c]) * uint64_t(rows_);
      const auto colour = [&](int i) { return s[3] ? int((s[i] + s[3] / 2) / s[3]) : 0; };
      line[c] = qRgba(colour(0), colour(1), colour(2), count ? int((s[3] + count / 2) / count) : 0);
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    rows_ = 0;
  }

 private:
  int width_;
  QImage* out_;
  std::vector<uint64_t> sums_;
  std::vector<uint32_t> column_;     // the small column of each column
  std::vector<uint32_t> perColumn_;  // how many columns each small column averages
  int row_ = 0;
  int rows_ = 0;
};

// What decode() needs from its caller; only plain pointers cross the jump.
struct Decoding {
  FILE* file = nullptr;
  int pixels = 0;
  QImage* out = nullptr;
  std::vector<uint8_t>* row = nullptr;
  std::unique_ptr<RowAverager>* averager = nullptr;
};

// libpng reports a fault by jumping back to the setjmp here, so every object this
// function makes lives in its caller and is only reached through `d`.
bool decode(const Decoding& d) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_init_io(png, d.file);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const QSize small = QSize(int(width), int(height)).scaled(d.pixels, d.pixels, Qt::KeepAspectRatio);
  const bool fits = width <= png_uint_32(d.pixels) && height <= png_uint_32(d.pixels);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || fits || small.isEmpty()) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  const int type = png_get_color_type(png, info);
  const bool alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_scale_16(png);
  png_set_packing(png);
  png_set_expand(png);  // palette to RGB, low-bit grey to 8 bits, tRNS to alpha
  png_set_gray_to_rgb(png);
  if (!(type & PNG_COLOR_MASK_ALPHA)) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(width) * 4) {  // a kind these steps don't make RGBA
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  d.row->resize(size_t(width) * 4);
  *d.out = QImage(small, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  *d.averager = std::make_unique<RowAverager>(int(width), small.width(), d.out);
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(png, d.row->data(), nullptr);
    (*d.averager)->add(d.row->data(), int(uint64_t(y) * uint64_t(small.height()) / height));
  }
  (*d.averager)->finishRow();
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

QImage readReducedPng(const QString& path, int pixels) {
  std::unique_ptr<FILE, CloseFile> file(std::fopen(QFile::encodeName(path).constData(), "rbe"));
  if (!file) return {};
  uint8_t signature[8];
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) return {};
  std::rewind(file.get());
  QImage out;
  std::vector<uint8_t> row;
  std::unique_ptr<RowAverager> averager;
  if (!decode({file.get(), pixels, &out, &row, &averager})) return {};
  return out;
}

}  // namespace qv
