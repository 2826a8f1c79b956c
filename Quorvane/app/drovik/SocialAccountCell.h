#pragma once
// One linked account in the posting sheet's grid: a rounded cell that ticks
// and unticks the account when clicked anywhere on it. It shows the tick (a
// filled accent check or an empty circle), the platform's symbol, the title
// over the platform's name. An account that needs reconnecting is drawn at
// 45 % opacity and takes no clicks.
//
// Thread: main.

#include "drovik/DrovikRecords.h"

#include <QAbstractButton>

namespace qv {

class SocialAccountCell : public QAbstractButton {
 public:
  static constexpr int cellHeight = 36;
  static constexpr double inactiveOpacity = 0.45;

  SocialAccountCell(DrovikAccount account, QWidget* parent = nullptr);

  const DrovikAccount& account() const { return account_; }
  // Shows the account as it is now and whether it is ticked; `locked` while
  // the sheet is sending or done.
  void present(const DrovikAccount& account, bool ticked, bool locked);
  bool isTicked() const { return ticked_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrovikAccount account_;
  bool ticked_ = false;
};

}  // namespace qv
