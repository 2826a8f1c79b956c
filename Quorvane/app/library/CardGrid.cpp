#include "app/library/CardGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// The time spent making cards in this turn of the event loop: a turn that
// passes over the cards several times as the page is resized, moved and
// scrolled still makes cards for one budget.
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

// Keeps `kept` in place of `live`; the widgets not kept go, after the event
// that scrolled them away.
template <typename Key> void replaceLive(std::map<Key, QWidget*>& live, std::map<Key, QWidget*>&& kept) {
  for (const auto& [key, widget] : live) {
    widget->hide();
    widget->deleteLater();
  }
  live = std::move(kept);
}

bool overlaps(int top, int height, const QRect& area) {
  return !area.isEmpty() && top + height >= area.top() && top <= area.bottom();
}

}  // namespace

CardGrid::CardGrid(Sections sections, QWidget* viewport, QWidget* parent)
    : QWidget(parent), sections_(std::move(sections)), viewport_(viewport) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  // A timer rather than a posted call: posted events run back to back with the
  // page's first paint, while timers take turns with the application's others.
  later_.setSingleShot(true);
  later_.setInterval(0);
  connect(&later_, &QTimer::timeout, this, [this] {
    continuing_ = false;
    updateCards();
  });
}

int CardGrid::columnsFor(int width) { return std::max(1, (width + spacing) / (minimumColumn + spacing)); }

const CardGrid::Placement& CardGrid::placementFor(int width) const {
  if (placed_ && placed_->first == width) return placed_->second;
  Placement p;
  const int inner = std::max(1, width - 2 * margin);
  p.columns = columnsFor(inner);
  p.cardWidth = std::max(1, (inner - (p.columns - 1) * spacing) / p.columns);
  int y = margin;
  for (int s = 0; s < int(sections_.counts.size()); ++s) {
    if (s > 0) y += sectionSpacing;
    p.headerTop.push_back(y);
    y += sections_.headerHeight + headerGap;
    const int count = sections_.counts[size_t(s)];
    int bottom = y;
    for (int first = 0; first < count; first += p.columns) {
      int height = 0;
      for (int i = first; i < std::min(count, first + p.columns); ++i)
        height = std::max(height, sections_.measure(s, i, p.cardWidth));
      p.rows.push_back({s, first, y, height});
      bottom = y + height;
      y += height + spacing;
    }
    y = bottom;
  }
  p.bottom = y + margin;
  placed_.emplace(width, std::move(p));
  return placed_->second;
}

QRect CardGrid::cardRect(const Placement& placement, const Row& row, int index) const {
  const int x = margin + (index - row.first) * (placement.cardWidth + spacing);
  const QRect r(x, row.top, placement.cardWidth, row.height);
  return isRightToLeft() ? QRect(width() - r.right() - 1, r.top(), r.width(), r.height()) : r;
}

std::vector<QWidget*> CardGrid::cards() const {
  std::vector<QWidget*> out;
  for (const auto& [index, card] : live_) out.push_back(card);
  return out;
}

void CardGrid::placeHeaders(const Placement& placement, const QRect& reached) {
  std::map<int, QWidget*> kept;
  for (int s = 0; s < int(placement.headerTop.size()); ++s) {
    if (!overlaps(placement.headerTop[size_t(s)], sections_.headerHeight, reached)) continue;
    const auto found = headers_.find(s);
    QWidget* header = found != headers_.end() ? found->second : sections_.header(s, this);
    if (found != headers_.end()) headers_.erase(found);
    header->setGeometry(margin, placement.headerTop[size_t(s)], std::max(1, width() - 2 * margin),
                        sections_.headerHeight);
    header->show();
    kept.emplace(s, header);
  }
  replaceLive(headers_, std::move(kept));
}

void CardGrid::updateCards() {
  // Until the scroll area has taken the page in (it scrolls to the top on the
  // way), there is no view to map from: the page's move then asks again.
  if (!viewport_ || width() <= 0 || !viewport_->isAncestorOf(this)) return;
  const Placement& placement = placementFor(width());
  // What of the page the viewport shows, reached one row further each way so
  // a slow scroll never uncovers an empty cell.
  const QRect seen = QRect(mapFrom(viewport_, QPoint(0, 0)), viewport_->size()).intersected(rect());
  const int reach = (placement.rows.empty() ? 0 : placement.rows.front().height) + spacing;
  const QRect reached = seen.isEmpty() ? QRect() : seen.adjusted(0, -reach, 0, reach);
  placeHeaders(placement, reached);
  // The rows in view first, then those a row away.
  std::vector<const Row*> order;
  for (const Row& row : placement.rows)
    if (overlaps(row.top, row.height, seen)) order.push_back(&row);
  for (const Row& row : placement.rows)
    if (!overlaps(row.top, row.height, seen) && overlaps(row.top, row.height, reached)) order.push_back(&row);
  bool unmade = false;
  std::map<std::pair<int, int>, QWidget*> kept;
  for (const Row* row : order) {
    const int end = std::min(sections_.counts[size_t(row->section)], row->first + placement.columns);
    for (int i = row->first; i < end; ++i) {
      const auto key = std::make_pair(row->section, i);
      const auto found = live_.find(key);
      QWidget* card = nullptr;
      if (found != live_.end()) {
        card = found->second;
        live_.erase(found);
      } else if (mayMakeCard()) {
        card = sections_.card(row->section, i, this);
      } else {
        unmade = true;
        continue;
      }
      card->setGeometry(cardRect(placement, *row, i));
      card->show();
      kept.emplace(key, card);
    }
  }
  replaceLive(live_, std::move(kept));
  if (unmade) updateCardsLater();
}

void CardGrid::updateCardsLater() {
  if (continuing_) return;
  continuing_ = true;
  later_.start();
}

void CardGrid::remeasure() {
  placed_.reset();
  updateGeometry();
  // The viewport takes no layout request: the scroll area itself sizes the page again.
  if (viewport_ && viewport_->parentWidget())
    QCoreApplication::postEvent(viewport_->parentWidget(), new QEvent(QEvent::LayoutRequest));
  updateCards();
}

int CardGrid::heightForWidth(int width) const { return placementFor(width).bottom; }
QSize CardGrid::sizeHint() const {
  const int width = minimumColumn + 2 * margin;
  return {width, heightForWidth(width)};
}
QSize CardGrid::minimumSizeHint() const { return {minimumColumn + 2 * margin, 0}; }
// The scroll area resizes and moves the page several times in one turn: the
// cards follow once it has settled.
void CardGrid::resizeEvent(QResizeEvent*) { updateCardsLater(); }
void CardGrid::moveEvent(QMoveEvent*) { updateCardsLater(); }
void CardGrid::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) updateCardsLater();
}

}  // namespace qv
