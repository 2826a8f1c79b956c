#pragma once
// The placeholder card while the first listing runs: shimmering blocks in the
// shape of a card (poster, title, facts) on the card's panel. Not a button.
//
// Thread: main.

#include <QWidget>

namespace qv {

class RYSkeletonBlock;

class RYSkeletonCard : public QWidget {
 public:
  explicit RYSkeletonCard(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  RYSkeletonBlock* poster_;
  RYSkeletonBlock* title_;
  RYSkeletonBlock* facts_;
};

// The rounded panel behind a card, hovered or not.
void paintCardPanel(QWidget& card, bool hovering);

}  // namespace qv
