#pragma once
// "STREAMING" in small bold accent letters inside an accent outline: the stage
// header's mark of a live stream.
//
// Thread: main.

#include <QWidget>

namespace qv {

class StreamingMark : public QWidget {
 public:
  explicit StreamingMark(QWidget* parent = nullptr);
  QString text() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qv
