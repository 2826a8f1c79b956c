#pragma once
// "Scene layout": the layout of one scene block of the open edit as the
// block's own layout, the layout form of its scene kind (the one the studio's
// Scene tab shows, on the block's layout) or the away card's note, the drag
// hint, and "Reset positions" / "Use in all scenes" under their conditions. The block is found anew for every read and write, so
// a list reordered meanwhile never sends a change to another block.
//
// Thread: main.

#include "app/controls/SliderRow.h"
#include "app/inspector/LayoutForm.h"
#include "model/StageLayout.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace qv {

class EditorModel;
class InspectorSection;

class SceneLayoutSection : public QWidget {
 public:
  // `index`: the block's place in the document's scenes now (outside the list
  // when it is gone).
  SceneLayoutSection(EditorModel& model, std::function<int()> index, SliderRow::Format pct, QWidget* parent = nullptr);

  // Shows the document as it is: the rows of the block's kind, values in place.
  void refresh();

  InspectorSection* section() const { return section_; }
  QPushButton* resetPositionsButton() const { return reset_; }
  QPushButton* useEverywhereButton() const { return everywhere_; }
  QLabel* dragHint() const { return hint_; }

 private:
  struct Shape {
    StageScene scene = StageScene::screenAndCamera;
    bool vertical = false;
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  Shape currentShape() const;
  void buildRows(Shape shape);
  QWidget* awayRows();
  // The block's own layout, found anew for each read and write.
  LayoutFormSource blockLayout();

  EditorModel& model_;
  std::function<int()> index_;
  SliderRow::Format pct_;
  InspectorSection* section_;
  QWidget* rowsHolder_;
  QWidget* rows_ = nullptr;
  std::optional<Shape> shape_;
  std::function<void()> rowsRefresh_;
  QLabel* hint_;
  QPushButton* reset_;
  QPushButton* everywhere_;
};

}  // namespace qv
