#pragma once
// A grid of adaptive columns, each at least `minimumColumn` wide, the cards
// filling the width in order, each row as tall as its tallest card. Cards are
// made only for the rows within a row's reach of the viewport and dropped when
// they scroll away, so a library of hundreds of takes keeps a screenful of
// card widgets. Row heights come from the host's measure, so the grid's height
// is known without any card. Its height follows its width, so a scroll area
// can size it. Making a card takes a millisecond or more, so all grids
// together make cards for at most `cardBudgetMs` in one turn of the event
// loop (the rows in view first) and the rest on later turns, which paint and
// keep their timers in between. A resize or move makes no card itself: the
// cards follow on the next turn, once the layout has settled.
//
// Thread: main.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace qv {

class CardGrid : public QWidget {
 public:
  // Makes the card for item `index`, parented to the grid.
  using MakeCard = std::function<QWidget*(int index, QWidget* grid)>;
  // The height item `index` needs at `width`.
  using MeasureCard = std::function<int(int index, int width)>;

  // `viewport` is the scroll area's viewport the grid lies in.
  CardGrid(int count, MakeCard make, MeasureCard measure, QWidget* viewport, QWidget* parent = nullptr);

  static constexpr int minimumColumn = 250;
  static constexpr int spacing = 16;
  static constexpr int cardBudgetMs = 8;

  int count() const { return count_; }
  // The cards alive now, in order.
  std::vector<QWidget*> cards() const;
  // How many columns fit in `width`.
  static int columnsFor(int width);
  // Makes the cards that came into reach of the viewport (within the budget;
  // the rest follow on later turns) and drops the others.
  void updateCards();
  // False while cards in reach are still to be made.
  bool complete() const { return !continuing_; }
  // The measures changed (another search): rows are sized again.
  void remeasure();

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Row tops and heights at `width`, and the last row's bottom.
  struct Rows {
    int columns = 1;
    int cardWidth = 1;
    std::vector<int> top, height;
    int bottom = 0;
  };
  Rows rowsFor(int width) const;
  // Runs updateCards on the next turn (once, however often asked).
  void updateCardsLater();

  int count_;
  MakeCard make_;
  MeasureCard measure_;
  QPointer<QWidget> viewport_;
  std::map<int, QWidget*> live_;  // item index → its card
  bool continuing_ = false;       // a pass is queued for the next turn
};

}  // namespace qv
