#pragma once
// A one-point separator as wide as its space, in the line colour.
//
// Thread: main.

#include <QWidget>

namespace qv {

class Hairline : public QWidget {
 public:
  explicit Hairline(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {1, 1}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qv
