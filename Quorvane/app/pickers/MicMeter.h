#pragma once
// The thin microphone meter of the audio section: a capsule track in the well
// colour and, from the leading edge, a capsule fill as wide as the level (0…1,
// clamped) of the width and never narrower than 2 points. The fill is the
// muted colour while muted (at any level), the danger colour above 0.85, else
// the accent.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QWidget>

namespace qv {

class MicMeter : public QWidget {
 public:
  static constexpr double height = 6;
  static constexpr double minimumFill = 2;
  static constexpr float loud = 0.85f;

  explicit MicMeter(QWidget* parent = nullptr);

  void setLevel(float level, bool muted);
  float level() const { return level_; }
  bool muted() const { return muted_; }

  // The fill's colour and width (points) in a meter `width` points wide.
  static DynamicColor fillColour(float level, bool muted);
  static double fillWidth(float level, double width);

  QSize sizeHint() const override { return {200, int(height)}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  float level_ = 0;
  bool muted_ = false;
};

}  // namespace qv
