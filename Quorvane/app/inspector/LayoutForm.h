#pragma once
// The rows of one layout, as the studio's Scene tab and a scene block of the
// editor both show them: the camera bubble and paddings of screen + camera, the
// split of side by side, the inset of camera only and the padding of screen
// only. Each side binds the form to its own layout record through
// `LayoutFormSource` and adds the rows only it has below; the away card has no
// rows here.
//
// Thread: main; the source's functions run on it, from paint and input events.

#include "app/controls/Binding.h"
#include "app/controls/SliderRow.h"
#include "model/StageLayout.h"
#include "platform/Geometry.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace qv {

class CornerPicker;

struct LayoutFormSource {
  // The layout as stored: an unset optional shows its fallback.
  std::function<LayoutParams()> layout;
  // The stage's size, for the side-by-side split's own proportions.
  std::function<Size()> stage;
  // Changes the layout as one edit.
  std::function<void(const std::function<void(LayoutParams&)>&)> change;
};

class LayoutForm : public QWidget {
 public:
  // The studio's own layout or one scene's: the shape's help says which, and
  // only the studio's side by side rounds the camera panel's corners.
  enum class Place { studio, scene };

  // `tall`: the stage is at least as high as wide (side by side splits top to
  // bottom); the caller builds the form anew when it or `layout` changes.
  LayoutForm(StageScene layout, bool tall, Place place, LayoutFormSource source, SliderRow::Format pct,
             QWidget* parent = nullptr);

  // Where a side adds rows of its own, below the form's.
  QVBoxLayout* column() const { return column_; }
  // The controls a side names; null where the layout has none.
  QWidget* shape() const { return shape_; }
  CornerPicker* corner() const { return corner_; }
  SliderRow* corners() const { return corners_; }
  QWidget* cameraSide() const { return side_; }

  // Shows the layout as it is: controls repaint, the corners follow the inset.
  void refresh();

 private:
  void screenAndCameraRows(Place place);
  void sideBySideRows(bool tall, Place place);
  void cameraOnlyRows(Place place);
  void screenOnlyRows();
  SliderRow* slider(const QString& title, Binding<double> value, ClosedRange range, const QString& help,
                    const SliderRow::Format& format = {});
  // A field of the layout, each write one change.
  template <typename Value>
  Binding<Value> bound(Value LayoutParams::* field);
  // An optional field shown through its fallback while unset; a write sets it.
  Binding<double> bound(std::optional<double> LayoutParams::* field, std::function<double(const LayoutParams&)> shown);

  LayoutFormSource source_;
  SliderRow::Format pct_;
  QVBoxLayout* column_;
  QWidget* shape_ = nullptr;
  CornerPicker* corner_ = nullptr;
  SliderRow* corners_ = nullptr;
  QWidget* side_ = nullptr;
};

}  // namespace qv
