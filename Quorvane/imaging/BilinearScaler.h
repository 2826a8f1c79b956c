#pragma once
// Resamples an 8-bit BGRA picture with separable bilinear weights in fixed
// point: output pixel i along an axis samples the source at origin + i * step,
// source pixel centres being at whole numbers. The taps for each axis are
// worked out once and kept while the sizes and the mapping stay. Each output
// row is the blend of two source rows (8-bit weights, kept to 1/128 of a
// level), then of two pixels of that row (15-bit weights): within one level of
// the exact result. It blends neighbours only, so it suits scales from 1/2 up;
// smaller scales are for a halved picture (PictureHalving.h) first.
//
// Thread: one user at a time; it keeps its taps and a row of scratch.

#include <opencv2/core.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace qv {

class BilinearScaler {
 public:
  // What a sample beyond the source's pixels sees: the nearest edge pixel, or
  // transparent black (so an edge between pixels comes out partly covered).
  enum class Edge { clamp, transparent };

  struct Axis {
    double origin = 0;
    double step = 1;
    friend bool operator==(const Axis&, const Axis&) = default;
  };
  // The axis on which `count` output pixels span `sourceCount` source pixels end to end.
  static Axis spanning(int sourceCount, int count);

  // Fills all of `dst` (8-bit BGRA, any size) from `src` (8-bit BGRA, not empty).
  void scale(const cv::Mat& src, cv::Mat& dst, Axis x, Axis y, Edge edge);

  // The same in parts: `prepare` once, then `scaleRows` for rows [from, to) of
  // `dst` in any order, with the same pictures' sizes.
  void prepare(const cv::Mat& src, const cv::Mat& dst, Axis x, Axis y, Edge edge);
  void prepare(const cv::Mat& src, cv::Size dst, Axis x, Axis y, Edge edge);
  void scaleRows(const cv::Mat& src, cv::Mat& dst, int from, int to);
  // Output row `row`, columns [from, to) only, written from `out` on: the same
  // pixels scaleRows makes there, for a caller that puts parts of a row in
  // different places.
  void scaleSpan(const cv::Mat& src, int row, int from, int to, uint8_t* out);
  // How many of the source's first rows output rows [0, to) read, once prepared.
  int sourceRowsRead(int to) const;

 private:
  // Per output pixel, the first of the two neighbours blended.
  struct Taps {
    Axis axis;
    int sourceCount = -1;
    Edge edge = Edge::clamp;
    std::vector<int> first;
    bool fits(Axis a, int n, Edge e, int count) const {
      return axis == a && sourceCount == n && edge == e && int(first.size()) == count;
    }
  };
  // Rows: both neighbours' weights in 1/256, the second 0 where it lies off the source.
  void makeRowTaps(Axis axis, int sourceCount, Edge edge, int count);
  // Columns: how far to move from the first neighbour to the second, in 1/32768.
  void makeColumnTaps(Axis axis, int sourceCount, Edge edge, int count);
  void blendRows(const uint8_t* a, int wa, const uint8_t* b, int wb, int pixels);
  // Output columns [from, to) of the blended row, from `out` on.
  void blendColumns(uint8_t* out, int from, int to) const;
  void blendRowsFor(const cv::Mat& src, int row);

  Taps columns_;
  Taps rows_;
  std::vector<int16_t> rowWeights_;     // pairs
  std::vector<int16_t> columnWeights_;  // each repeated for the four channels
  std::pair<int, int> along_{0, 0};     // output pixels [first, second) read neighbours in order, one weight
  std::vector<uint16_t> row_;           // two source rows blended, 7 bits below the level, between clear pixels
  int64_t blended_ = -1;                // which: first row and weights packed
};

}  // namespace qv
