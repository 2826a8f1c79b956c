#pragma once
// The floating chooser of a source picker: a popup of a fixed size beside the
// tile that opened it (on the tile's leading side), holding a scrolling column
// inset 14 points with 10 between its rows. A click outside closes it, as does
// a choice; either way `onHidden` runs, so the picker's "choosing" follows.
//
// Thread: main.

#include <QFrame>

#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace qv {

class PickerPopover : public QFrame {
 public:
  explicit PickerPopover(QWidget* owner);

  // The column the caller fills; emptied by clear().
  QVBoxLayout* column() const { return column_; }
  // Deletes everything in the column.
  void clear();
  // Shows the popup `size` big beside `anchor`, kept on its screen.
  void showBeside(QWidget* anchor, QSize size);

  // Runs after every closing. Main thread.
  std::function<void()> onHidden;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QScrollArea* scroll_;
  QVBoxLayout* column_;
};

}  // namespace qv
