#include "app/library/CardGrid.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// The time spent making cards in this turn of the event loop, shared by every
// grid: a turn that lays out a page of grids, each passing over its cards as
// it is resized, moved and scrolled, still makes cards for one budget.
struct TurnBudget {
  QElapsedTimer spent;
  bool open = false;
};

TurnBudget& turnBudget() {
  static TurnBudget budget;
  return budget;
}

// Whether another card may be made in this turn; the first always may, so
// every turn makes progress.
bool mayMakeCard() {
  TurnBudget& budget = turnBudget();
  if (!budget.open) {
    budget.open = true;
    budget.spent.start();
    QTimer::singleShot(0, [] { turnBudget().open = false; });
    return true;
  }
  return budget.spent.elapsed() < CardGrid::cardBudgetMs;
}

}  // namespace

CardGrid::CardGrid(int count, MakeCard make, MeasureCard measure, QWidget* viewport, QWidget* parent)
    : QWidget(parent), count_(count), make_(std::move(make)), measure_(std::move(measure)), viewport_(viewport) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int CardGrid::columnsFor(int width) { return std::max(1, (width + spacing) / (minimumColumn + spacing)); }

CardGrid::Rows CardGrid::rowsFor(int width) const {
  Rows rows;
  rows.columns = columnsFor(width);
  rows.cardWidth = std::max(1, (width - (rows.columns - 1) * spacing) / rows.columns);
  int y = 0;
  for (int first = 0; first < count_; first += rows.columns) {
    int height = 0;
    for (int i = first; i < std::min(count_, first + rows.columns); ++i)
      height = std::max(height, measure_(i, rows.cardWidth));
    rows.top.push_back(y);
    rows.height.push_back(height);
    y += height + spacing;
  }
  rows.bottom = std::max(0, y - spacing);
  return rows;
}

std::vector<QWidget*> CardGrid::cards() const {
  std::vector<QWidget*> out;
  for (const auto& [index, card] : live_) out.push_back(card);
  return out;
}

void CardGrid::updateCards() {
  if (!viewport_ || width() <= 0) return;
  const Rows rows = rowsFor(width());
  // What of the grid the viewport shows, reached one row further each way so
  // a slow scroll never uncovers an empty cell.
  const QRect seen = QRect(mapFrom(viewport_, QPoint(0, 0)), viewport_->size()).intersected(rect());
  const int reach = rows.height.empty() ? 0 : rows.height.front() + spacing;
  const QRect reached = seen.isEmpty() ? QRect() : seen.adjusted(0, -reach, 0, reach);
  const auto within = [&rows](size_t row, const QRect& area) {
    return !area.isEmpty() && rows.top[row] + rows.height[row] >= area.top() && rows.top[row] <= area.bottom();
  };
  // The rows in view first, then those a row away.
  std::vector<size_t> order;
  for (size_t row = 0; row < rows.top.size(); ++row)
    if (within(row, seen)) order.push_back(row);
  for (size_t row = 0; row < rows.top.size(); ++row)
    if (!within(row, seen) && within(row, reached)) order.push_back(row);
  bool unmade = false;
  std::map<int, QWidget*> kept;
  for (const size_t row : order) {
    for (int i = int(row) * rows.columns; i < std::min(count_, int(row + 1) * rows.columns); ++i) {
      const auto found = live_.find(i);
      QWidget* card = nullptr;
      if (found != live_.end()) {
        card = found->second;
        live_.erase(found);
      } else if (mayMakeCard()) {
        card = make_(i, this);
      } else {
        unmade = true;
        continue;
      }
      card->setGeometry((i - int(row) * rows.columns) * (rows.cardWidth + spacing), rows.top[row], rows.cardWidth,
                        rows.height[row]);
      card->show();
      kept.emplace(i, card);
    }
  }
  // Out of reach: gone, after the event that scrolled them away.
  for (const auto& [index, card] : live_) {
    card->hide();
    card->deleteLater();
  }
  live_ = std::move(kept);
  if (unmade) updateCardsLater();
}

void CardGrid::updateCardsLater() {
  if (continuing_) return;
  continuing_ = true;
  QTimer::singleShot(0, this, [this] {
    continuing_ = false;
    updateCards();
  });
}

void CardGrid::remeasure() {
  updateGeometry();
  updateCards();
}

int CardGrid::heightForWidth(int width) const { return rowsFor(width).bottom; }
QSize CardGrid::sizeHint() const { return {minimumColumn, heightForWidth(minimumColumn)}; }
QSize CardGrid::minimumSizeHint() const { return {minimumColumn, 0}; }
// A page's layout resizes and moves its grids several times in one turn: the
// cards follow once it has settled.
void CardGrid::resizeEvent(QResizeEvent*) { updateCardsLater(); }
void CardGrid::moveEvent(QMoveEvent*) { updateCardsLater(); }

}  // namespace qv
