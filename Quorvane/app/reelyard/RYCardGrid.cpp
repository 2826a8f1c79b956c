/*
 * Lays out equal cards in as many columns as fit and keeps widgets only for the rows near the
 * viewport. The work is in place: it derives the layout from the viewport's width, sizes the
 * canvas to the height of all rows so that the scroll bar has its full range, drops cells outside
 * the wanted indices and makes the missing ones. Scrolling, resizing, showing and reset each run
 * it, so repeating it must change nothing when nothing moved.
 */
#include "app/reelyard/RYCardGrid.h"

#include "app/controls/LeadingEdge.h"

#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace qv {

RYCardGrid::Layout RYCardGrid::layoutFor(int width, const std::function<int(int)>& heightFor) {
  Layout l;
  const int inner = std::max(0, width - 2 * padding);
  // The added spacing makes up for the gap the last column lacks. A width of 900 leaves 852
  // inside: 870 / 268 gives 3 columns, each (852 - 36) / 3 = 272 wide.
  l.columns = std::max(1, (inner + spacing) / (minimumColumn + spacing));
  l.columnWidth = std::min(maximumColumn, std::max(1, (inner - spacing * (l.columns - 1)) / l.columns));
  const int used = l.columns * l.columnWidth + spacing * (l.columns - 1);
  l.left = padding + std::max(0, (inner - used) / 2);
  l.cardHeight = heightFor(l.columnWidth);
  return l;
}

std::pair<int, int> RYCardGrid::rowsNear(int top, int height, const Layout& layout, int rows) {
  // An empty range, which place turns into no indices at all.
  if (rows <= 0) return {0, -1};
  const int step = std::max(1, layout.rowHeight());
  // With rows 300 apart, top 624 and height 600, the rows in view are 2 and 3, so the result is 1
  // to 4, clamped to the rows there are.
  const int first = (std::max(0, top - padding)) / step - 1;
  const int last = (std::max(0, top + height - 1 - padding)) / step + 1;
  return {std::clamp(first, 0, rows - 1), std::clamp(last, 0, rows - 1)};
}

RYCardGrid::RYCardGrid(std::function<int(int)> heightFor, QWidget* parent)
    : QScrollArea(parent), heightFor_(std::move(heightFor)), canvas_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(canvas_);
  canvas_->setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &RYCardGrid::place);
}

void RYCardGrid::reset(std::size_t count, MakeCell make) {
  // Old cells must go before place runs, as it keeps any cell whose index is still in range.
  for (auto& [index, cell] : cells_) delete cell;
  cells_.clear();
  count_ = count;
  make_ = std::move(make);
  place();
}

RYCardGrid::Layout RYCardGrid::currentLayout() const { return layoutFor(viewport()->width(), heightFor_); }

void RYCardGrid::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  place();
}

void RYCardGrid::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  place();
}

void RYCardGrid::place() {
  const Layout l = currentLayout();
  // Rounds up, so a partly filled row counts: 7 cards in 3 columns make 3 rows.
  const int rows = int((count_ + std::size_t(l.columns) - 1) / std::size_t(l.columns));
  const int height = rows == 0 ? 0 : 2 * padding + rows * l.cardHeight + (rows - 1) * spacing;
  canvas_->resize(viewport()->width(), std::max(height, viewport()->height()));
  if (!isVisible()) return;  // cells are made only once there is a viewport to be near
  const auto [first, last] = rowsNear(verticalScrollBar()->value(), viewport()->height(), l, rows);
  const std::size_t from = std::size_t(first) * std::size_t(l.columns);
  const std::size_t to = std::min(count_, std::size_t(last + 1) * std::size_t(l.columns));
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (it->first < from || it->first >= to) {
      delete it->second;
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
  for (std::size_t i = from; i < to; ++i) {
    // Looking up a missing index inserts a null pointer, which the next lines fill through the
    // reference.
    QWidget*& cell = cells_[i];
    if (!cell) {
      cell = make_(i, canvas_);
      // A child added to a parent already on screen stays hidden until it is shown.
      cell->show();
    }
    const int row = int(i / std::size_t(l.columns));
    const int column = int(i % std::size_t(l.columns));
    // Right to left, the first column is the rightmost.
    cell->setGeometry(visualRectI(*canvas_, QRect(l.left + column * (l.columnWidth + spacing), padding + row * l.rowHeight(),
                                                  l.columnWidth, l.cardHeight)));
  }
}

}  // namespace qv
