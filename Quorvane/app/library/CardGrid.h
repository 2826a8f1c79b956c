#pragma once
// The library's page of sections (one per project), each a header over a grid
// of adaptive columns, each at least `minimumColumn` wide, the cards filling
// the width in order, each row as tall as its tallest card. It is one widget
// without layouts: the whole page is placed by arithmetic, so a library of
// hundreds of takes in dozens of projects costs no layout pass over them.
// Headers and cards are made only for what lies within a row's reach of the
// viewport and dropped when they scroll away, so the page keeps a screenful of
// widgets. Row heights come from the host's measure, so the page's height is
// known without any card. Its height follows its width, so a scroll area can
// size it. Making a card takes a millisecond or more, so cards are made for at
// most `cardBudgetMs` in one turn of the event loop (the rows in view first)
// and the rest on later turns, which paint and keep their timers in between.
// A resize or move makes no card itself: the cards follow on the next turn,
// once the geometry has settled.
//
// Thread: main.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace qv {

class CardGrid : public QWidget {
 public:
  // Makes the card for item `index` of `section`, parented to the grid.
  using MakeCard = std::function<QWidget*(int section, int index, QWidget* grid)>;
  // The height item `index` of `section` needs at `width`.
  using MeasureCard = std::function<int(int section, int index, int width)>;
  // Makes the header of `section`, parented to the grid.
  using MakeHeader = std::function<QWidget*(int section, QWidget* grid)>;

  struct Sections {
    std::vector<int> counts;  // items per section
    int headerHeight = 0;
    MakeHeader header;
    MakeCard card;
    MeasureCard measure;
  };

  // `viewport` is the scroll area's viewport the grid lies in.
  CardGrid(Sections sections, QWidget* viewport, QWidget* parent = nullptr);

  static constexpr int minimumColumn = 250;
  static constexpr int spacing = 16;
  static constexpr int margin = 24;
  static constexpr int sectionSpacing = 28;
  static constexpr int headerGap = 12;
  static constexpr int cardBudgetMs = 8;

  // The cards alive now, in order.
  std::vector<QWidget*> cards() const;
  // How many columns fit in `width` of cards.
  static int columnsFor(int width);
  // Makes the headers and cards that came into reach of the viewport (the
  // cards within the budget; the rest follow on later turns) and drops the others.
  void updateCards();
  // False while cards in reach are still to be made.
  bool complete() const { return !continuing_; }
  // The measures changed (another search): rows are sized again, and so is
  // the page in its scroll area.
  void remeasure();

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Row {
    int section = 0;
    int first = 0;  // the section's index of the row's first item
    int top = 0;
    int height = 0;
  };
  // Where everything goes at one width.
  struct Placement {
    int columns = 1;
    int cardWidth = 1;
    std::vector<int> headerTop;  // per section
    std::vector<Row> rows;
    int bottom = 0;  // the page's height
  };
  const Placement& placementFor(int width) const;
  // The card's place, mirrored when the page reads right to left.
  QRect cardRect(const Placement& placement, const Row& row, int index) const;
  void placeHeaders(const Placement& placement, const QRect& reached);
  // Runs updateCards on the next turn (once, however often asked).
  void updateCardsLater();

  Sections sections_;
  QPointer<QWidget> viewport_;
  mutable std::optional<std::pair<int, Placement>> placed_;  // the last width asked and its placement
  std::map<int, QWidget*> headers_;                 // section → its header
  std::map<std::pair<int, int>, QWidget*> live_;    // (section, index) → its card
  bool continuing_ = false;                         // a pass is queued for the next turn
  QTimer later_;
};

}  // namespace qv
