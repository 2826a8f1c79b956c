#include "app/controls/Segmented.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LeadingEdge.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

namespace {

constexpr double trackPadding = 3;
constexpr double segmentGap = 2;
constexpr double labelPadding = 10;
constexpr double minimumLabelPadding = 3;
constexpr double trackRadius = 8;
constexpr double chipRadius = 6;

ControlFont segmentFont(bool mono, bool selected) {
  if (mono) return {11.5, QFont::Normal, true};
  return {12, selected ? QFont::DemiBold : QFont::Normal};
}

// One option's plain button: no bezel, the chip when selected, the whole padded
// rectangle as its hit area.
class Segment : public QAbstractButton, public AccessibleControl {
 public:
  Segment(SegmentedTrack& track, int index, const QString& label)
      : QAbstractButton(&track), track_(track), index_(index), label_(label) {
    installAccessibility();
    setText(label);
    setAccessibleName(localized(label));
    setFocusPolicy(Qt::TabFocus);
  }

  bool isSelected() const { return track_.selectedIndex() == index_; }
  bool accessibleSelected() const override { return isSelected(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

  double labelWidth(bool selected) const {
    return QFontMetricsF(segmentFont(track_.isMono(), selected).font()).horizontalAdvance(localized(label_));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const bool selected = isSelected();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (selected) {
      QPainterPath chip;
      chip.addRoundedRect(QRectF(rect()), chipRadius, chipRadius);
      painter.fillPath(chip, Palette::segmentSelected.resolve(*this));
    }
    QFont font = segmentFont(track_.isMono(), selected).font();
    painter.setPen((selected ? Palette::textPrimary : Palette::textSecondary).resolve(*this));
    // A label wider than the padded share takes some of its padding first,
    // then sets itself up to a tenth smaller before it is elided.
    const double padding =
        std::clamp((width() - std::ceil(labelWidth(selected)) - 1) / 2, minimumLabelPadding, labelPadding);
    const QRectF area = QRectF(rect()).adjusted(padding, 0, -padding, 0);
    const double natural = font.pointSizeF();
    while (font.pointSizeF() > natural * 0.9 &&
           QFontMetricsF(font).horizontalAdvance(localized(label_)) > area.width())
      font.setPointSizeF(font.pointSizeF() - 0.25);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(localized(label_), Qt::ElideRight, int(std::ceil(area.width()))));
  }

 private:
  SegmentedTrack& track_;
  int index_;
  QString label_;  // the key; text() holds it too
};

}  // namespace

SegmentedTrack::SegmentedTrack(bool mono, double height, QWidget* parent)
    : QWidget(parent), mono_(mono), height_(std::isfinite(height) && height > 0 ? height : 26) {
  setSizePolicy(mono_ ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SegmentedTrack::buildSegments(const std::vector<QString>& labels, const std::vector<QString>& help) {
  for (size_t i = 0; i < labels.size(); ++i) {
    auto* segment = new Segment(*this, static_cast<int>(i), labels[i]);
    segment->setToolTip(localized(help[i]));
    connect(segment, &QAbstractButton::clicked, this, [this, i] { choose(static_cast<int>(i)); });
    segments_.push_back(segment);
  }
  setFixedHeight(heightFor(1));
  layoutSegments();
}

QSize SegmentedTrack::sizeHint() const {
  double width = 2 * trackPadding + segmentGap * std::max(0, segmentCount() - 1);
  for (QAbstractButton* s : segments_) {
    // Wide enough for the bolder selected font, so choosing never crowds a label.
    width += static_cast<Segment*>(s)->labelWidth(true) + 2 * labelPadding;
  }
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height_ + 2 * trackPadding))};
}

QSize SegmentedTrack::minimumSizeHint() const { return mono_ ? sizeHint() : QSize(0, sizeHint().height()); }

void SegmentedTrack::resizeEvent(QResizeEvent*) { layoutSegments(); }

void SegmentedTrack::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) layoutSegments();
}

// How many rows the segments need at `width`: one while every label fits with
// the least padding, else as few as let each row's labels fit, so a long
// translation moves to a second row rather than being cut.
int SegmentedTrack::rowsAt(int width) const {
  const int n = segmentCount();
  if (mono_ || n < 2) return 1;
  for (int rows = 1; rows < n; ++rows) {
    const int per = (n + rows - 1) / rows;
    bool fits = true;
    for (int first = 0; first < n && fits; first += per) {
      const int count = std::min(per, n - first);
      double tight = segmentGap * (count - 1);
      for (int i = first; i < first + count; ++i)
        tight += static_cast<Segment*>(segments_[static_cast<size_t>(i)])->labelWidth(true) + 2 * minimumLabelPadding;
      fits = tight <= width - 2 * trackPadding;
    }
    if (fits) return rows;
  }
  return n;
}

int SegmentedTrack::heightFor(int rows) const {
  return static_cast<int>(std::ceil(rows * height_ + (rows - 1) * segmentGap + 2 * trackPadding));
}

void SegmentedTrack::layoutSegments() {
  const int n = segmentCount();
  if (n == 0) return;
  const int rows = rowsAt(width());
  if (height() != heightFor(rows)) setFixedHeight(heightFor(rows));
  const int per = (n + rows - 1) / rows;
  for (int first = 0, row = 0; first < n; first += per, ++row)
    layoutRow(first, std::min(per, n - first), trackPadding + row * (height_ + segmentGap));
}

void SegmentedTrack::layoutRow(int first, int n, double top) {
  const double inner = width() - 2 * trackPadding - segmentGap * (n - 1);
  // The others share the track equally while every label fits its share;
  // otherwise each takes its label's width and an equal part of the rest.
  // Short of room, every label keeps its width and the least padding, and
  // what is left is shared equally, so the longest label isn't the one cut.
  std::vector<double> needs;
  std::vector<double> tight;
  double needed = 0;
  double tightNeeded = 0;
  bool equalFits = true;
  for (int i = first; i < first + n; ++i) {
    const double label = static_cast<Segment*>(segments_[static_cast<size_t>(i)])->labelWidth(true);
    needs.push_back(label + 2 * labelPadding);
    tight.push_back(label + 2 * minimumLabelPadding);
    needed += needs.back();
    tightNeeded += tight.back();
    equalFits = equalFits && needs.back() <= inner / n;
  }
  double x = trackPadding;
  for (int k = 0; k < n; ++k) {
    auto* s = static_cast<Segment*>(segments_[static_cast<size_t>(first + k)]);
    const double need = needs[static_cast<size_t>(k)];
    // Mono segments keep their text's width.
    const double w = mono_        ? s->labelWidth(false) + 2 * labelPadding
                     : equalFits  ? inner / n
                     : needed < inner ? need + (inner - needed) / n
                     : tightNeeded < inner ? tight[static_cast<size_t>(k)] + (inner - tightNeeded) / n
                                      : need * inner / needed;
    const int left = static_cast<int>(std::round(x));
    // The first option at the leading edge: the right one in a right-to-left window.
    s->setGeometry(visualRectI(*this, QRect(left, static_cast<int>(std::round(top)),
                                            static_cast<int>(std::round(x + w)) - left,
                                            static_cast<int>(std::round(height_)))));
    x += w + segmentGap;
  }
}

void SegmentedTrack::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath track;
  track.addRoundedRect(QRectF(rect()), trackRadius, trackRadius);
  painter.fillPath(track, Palette::sunken.resolve(*this));
}

}  // namespace qv
