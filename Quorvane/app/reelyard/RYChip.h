#pragma once
// A short text on a capsule, 20 points high: monospaced white on translucent
// black, or bold on a tint in the text-on-accent colour.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace qv {

class RYChip : public QWidget {
 public:
  RYChip(QString text, std::optional<DynamicColor> tint = std::nullopt, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  void setText(QString text);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  std::optional<DynamicColor> tint_;
};

}  // namespace qv
