#pragma once
// The frame around one block of the project screen: its content padded on
// every side, the full width, on a rounded panel fill with a 1-point outline.
// Its layout is a vertical stack aligned to the leading edge.
//
// Thread: main.

#include <QWidget>

class QVBoxLayout;

namespace qv {

class RYSectionPanel : public QWidget {
 public:
  RYSectionPanel(int padding, int spacing, QWidget* parent = nullptr);
  QVBoxLayout* column() const { return column_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* column_;
};

}  // namespace qv
