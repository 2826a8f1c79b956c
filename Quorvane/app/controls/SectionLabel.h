#pragma once
// A section caption: the translation of its key in upper case, small and tertiary.
// No padding of its own; the form around it spaces it.
//
// Thread: main.

#include <QWidget>

#include <utility>

namespace qv {

class SectionLabel : public QWidget {
 public:
  explicit SectionLabel(QString text, QWidget* parent = nullptr);

  // What is drawn: the translation, upper-cased (not the key).
  QString shownText() const;
  void setText(QString text) {
    text_ = std::move(text);
    updateGeometry();
    update();
  }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace qv
