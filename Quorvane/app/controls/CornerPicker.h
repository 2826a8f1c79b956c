#pragma once
// Four dots in the corners of a small field, one per camera corner; the chosen one
// in the accent colour. Clicking a dot writes its corner, again when it is already
// the chosen one (the form clears a dragged position with it).
//
// Thread: main; the binding is read in paint and written from clicks.

#include "app/controls/Binding.h"
#include "model/StageLayout.h"

#include <QAbstractButton>
#include <QWidget>

#include <array>

namespace qv {

class CornerPicker : public QWidget {
 public:
  static constexpr int fieldWidth = 54;
  static constexpr int fieldHeight = 34;

  explicit CornerPicker(Binding<CameraCorner> selection, QWidget* parent = nullptr);

  // The dot of `corner` (in the order bottomLeft, bottomRight, topLeft, topRight).
  QAbstractButton* dot(CameraCorner corner) const;
  CameraCorner selection() const { return selection_.get(); }

  // "Bottom left", … as the corner's label.
  static QString label(CameraCorner corner);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Binding<CameraCorner> selection_;
  std::array<QAbstractButton*, 4> dots_{};
};

}  // namespace qv
