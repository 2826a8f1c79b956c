/*
 * Turns the newest performance snapshot into three or four lines of text on a rounded plate. Both
 * the status and the document signal run refresh, which reads the snapshot and the frame rate
 * afresh and rewrites every label. The line functions are static and work from the snapshot alone,
 * so they give the same text without a widget.
 */
#include "app/stage/PerformanceHUD.h"

#include "app/controls/Palette.h"
#include "app/shell/ApplicationAppearance.h"
#include "app/stage/StageLabel.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {
const ControlFont lineFont{10.5, QFont::Normal, true};
constexpr int padding = 8;
constexpr double cornerRadius = 6;
constexpr double plateOpacity = 0.7;
// At 50 fps the budget is 20 ms, so the render line turns red above 17 ms.
constexpr double lateShare = 0.85;
}  // namespace

PerformanceHUD::PerformanceHUD(const StudioStatus& status, const StageDocument& document, QWidget* parent)
    : QWidget(parent),
      status_(status),
      document_(document),
      fps_(new StageLabel(lineFont, std::nullopt, this)),
      render_(new StageLabel(lineFont, std::nullopt, this)),
      late_(new StageLabel(lineFont, std::nullopt, this)),
      outputDrops_(new StageLabel(lineFont, std::nullopt, this)) {
  // Its own dark palette: the read-out sits on video and keeps its look whatever
  // the application's appearance.
  setPalette(darkPalette());
  // Clicks go on to whatever lies beneath the read-out.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(padding, padding, padding, padding);
  layout->setSpacing(2);
  for (StageLabel* label : {fps_, render_, late_, outputDrops_}) layout->addWidget(label);
  // Ties the widget's size to the layout's size hint, so the plate grows and shrinks with its
  // text.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(&status_, &StudioStatus::performanceChanged, this, &PerformanceHUD::refresh);
  // The frame rate is a document setting and decides the budget, so editing it can change the
  // render line's colour without a new snapshot.
  connect(&document_, &StageDocument::changed, this, &PerformanceHUD::refresh);
  refresh();
}

// Zero and negative rates also count as 1, which keeps the division defined: 0 gives 1000 ms, 50
// gives 20 ms.
double PerformanceHUD::frameBudgetMs(int64_t fps) { return 1000.0 / double(fps < 2 ? 1 : fps); }

bool PerformanceHUD::renderLineIsLate(double p95Ms, int64_t fps) { return p95Ms > lateShare * frameBudgetMs(fps); }

QString PerformanceHUD::fpsLine(const PerformanceMonitor::Snapshot& snapshot) {
  return localizedFormat(QStringLiteral("%1$@ fps"), {QString::number(snapshot.fps, 'f', 0)});
}

QString PerformanceHUD::renderLine(const PerformanceMonitor::Snapshot& snapshot) {
  return localizedFormat(QString::fromUtf8("render %1$@ ms · p95 %2$@"),
                         {QString::number(snapshot.avgMs, 'f', 1), QString::number(snapshot.p95Ms, 'f', 1)});
}

QString PerformanceHUD::lateFramesLine(const PerformanceMonitor::Snapshot& snapshot) {
  return localized(localizedFormat(QStringLiteral("late frames %1$@"), {QString::number(snapshot.dropped)}));
}

QString PerformanceHUD::outputDropsLine(const PerformanceMonitor::Snapshot& snapshot) {
  // Outputs come first, then sources, each in the snapshot's order. Entries aren't filtered by
  // their count, so the line is empty only when both lists are.
  QStringList parts;
  for (const OutputDrops& d : snapshot.outputDrops)
    parts << localizedFormat(QStringLiteral("%1$@ %2$@"), {localizedName(d.name), QString::number(d.dropped)});
  for (const SourceDrops& d : snapshot.sourceDrops)
    parts << localizedFormat(QStringLiteral("%1$@ %2$@"), {localizedName(d.name), QString::number(d.dropped)});
  if (parts.isEmpty()) return {};
  return localizedFormat(QStringLiteral("dropped: %1$@"), {parts.join(QStringLiteral(" · "))});
}

QStringList PerformanceHUD::lines() const {
  QStringList shown{fps_->text(), render_->text(), late_->text()};
  // Tests the text rather than the visibility, so the result is the same while the read-out itself
  // is hidden.
  if (!outputDrops_->text().isEmpty()) shown << outputDrops_->text();
  return shown;
}

void PerformanceHUD::refresh() {
  const PerformanceMonitor::Snapshot& snapshot = status_.performance();
  fps_->setText(fpsLine(snapshot));
  render_->setText(renderLine(snapshot));
  late_->setText(lateFramesLine(snapshot));
  outputDrops_->setText(outputDropsLine(snapshot));
  // A hidden label takes no room in the layout, so no blank row is left at the bottom of the
  // plate.
  outputDrops_->setVisible(!outputDrops_->text().isEmpty());
  render_->setColour(renderLineIsLate(snapshot.p95Ms, document_.settings().fps) ? std::optional(Palette::red)
                                                                              : std::optional(Palette::textPrimary));
}

void PerformanceHUD::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath plate;
  plate.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
  // Adding 0.5 rounds to the nearest step: 0.7 gives an alpha of 179 out of 255.
  painter.fillPath(plate, QColor(0, 0, 0, int(plateOpacity * 255 + 0.5)));
}

}  // namespace qv
