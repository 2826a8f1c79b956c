#pragma once
// A placeholder in the shape of content still to come: a rounded rectangle in
// the placeholder fill with the shimmer over it (still under reduced motion).
// Its size is what its parent gives it; hidden from accessibility.
//
// Thread: main.

#include <QWidget>

namespace qv {

class RYShimmer;

class RYSkeletonBlock : public QWidget {
 public:
  explicit RYSkeletonBlock(double radius, QWidget* parent = nullptr);
  RYShimmer* shimmer() const { return shimmer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double radius_;
  RYShimmer* shimmer_;
};

}  // namespace qv
