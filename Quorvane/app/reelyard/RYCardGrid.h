#pragma once
// A vertically scrolling grid of equal cards whose cells are made only near
// the viewport: the rows in view and one row either side. Cells scrolled
// further away are dropped and made again when they come back. Columns adapt
// to the width: at least 250 and at most 440 wide, 18 apart, 24 of padding,
// centred; the first on the leading side.
//
// Thread: main.

#include <QScrollArea>

#include <cstddef>
#include <functional>
#include <map>
#include <utility>

namespace qv {

class RYCardGrid : public QScrollArea {
 public:
  static constexpr int minimumColumn = 250;
  static constexpr int maximumColumn = 440;
  static constexpr int spacing = 18;
  static constexpr int padding = 24;

  struct Layout {
    int columns = 1;
    int columnWidth = minimumColumn;
    int left = padding;  // x of the first column
    int cardHeight = 0;
    int rowHeight() const { return cardHeight + spacing; }
  };
  // The grid for a viewport `width` wide whose cards are `heightFor(columnWidth)` high.
  static Layout layoutFor(int width, const std::function<int(int)>& heightFor);
  // The rows in [top, top + height) and one either side, clamped to [0, rows).
  static std::pair<int, int> rowsNear(int top, int height, const Layout& layout, int rows);

  using MakeCell = std::function<QWidget*(std::size_t index, QWidget* parent)>;
  // `heightFor` gives a card's height for a column width.
  RYCardGrid(std::function<int(int)> heightFor, QWidget* parent = nullptr);

  // Drops every cell and shows `count` cells made by `make` as they come near.
  void reset(std::size_t count, MakeCell make);
  std::size_t count() const { return count_; }
  // The cells made now, by index.
  const std::map<std::size_t, QWidget*>& cells() const { return cells_; }
  Layout currentLayout() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void place();

  std::function<int(int)> heightFor_;
  QWidget* canvas_;
  std::size_t count_ = 0;
  MakeCell make_;
  std::map<std::size_t, QWidget*> cells_;
};

}  // namespace qv
