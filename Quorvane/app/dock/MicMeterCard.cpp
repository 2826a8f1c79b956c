/*
 * Paints a rounded card with a microphone symbol and the device name, and lays a child level meter
 * under the name. Changes of the device list or the settings pass through refresh(), while level
 * changes go straight to the meter. Painting and meter placement share blockTop() and textLeft(),
 * which keeps the name and the meter aligned.
 */
#include "app/dock/MicMeterCard.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LeadingEdge.h"
#include "app/controls/LevelMeter.h"
#include "app/controls/Palette.h"
#include "app/dock/DockSymbol.h"
#include "engine/SourceCatalog.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {
constexpr int cardHeight = 60;
constexpr double padding = 12;
constexpr double symbolWidth = 16;
constexpr double symbolPoints = 16;
constexpr double rowGap = 10;
constexpr double lineGap = 7;
constexpr double meterHeight = 5;
constexpr double radius = 12;
constexpr int meterSegments = 12;
const ControlFont nameFont{12};

// Top of the name and meter taken as one block, centred in the card. With a text height of 16 the
// block is 16 + 7 + 5 = 28 high and starts at (60 - 28) / 2 = 16.
double blockTop() {
  const QFontMetricsF metrics(nameFont.font());
  return (cardHeight - (metrics.height() + lineGap + meterHeight)) / 2;
}
}  // namespace

MicMeterCard::MicMeterCard(const StudioStatus& status, const SourceCatalog& sources, const StageDocument& document,
                           QWidget* parent)
    : QWidget(parent),
      sources_(sources),
      document_(document),
      meter_(new LevelMeter(status.micLevel(), meterSegments, this)) {
  setFixedHeight(cardHeight);
  setToolTip(localized(
      QStringLiteral("Live input level of your microphone. Pick a different mic in the inspector's Audio settings")));
  connect(&sources_, &SourceCatalog::devicesChanged, this, &MicMeterCard::refresh);
  connect(&document_, &StageDocument::changed, this, &MicMeterCard::refresh);
  connect(&status, &StudioStatus::micLevelChanged, meter_, &LevelMeter::setLevel);
  refresh();
}

QString MicMeterCard::microphoneName(const std::vector<MediaDeviceInfo>& microphones,
                                     const std::optional<QString>& chosenID) {
  if (microphones.empty()) return QStringLiteral(QV_TEXT("No microphone"));
  if (chosenID) {
    for (const MediaDeviceInfo& microphone : microphones)
      if (microphone.id == *chosenID) return microphone.name;
  }
  return microphones.front().name;
}

QString MicMeterCard::shownName() const {
  return localizedName(microphoneName(sources_.microphones(), document_.settings().microphoneID));
}

void MicMeterCard::refresh() {
  setAccessibleName(shownName());
  update();
}

QSize MicMeterCard::sizeHint() const { return {216, cardHeight}; }

// 12 + 16 + 10 = 38, measured from the leading edge; callers mirror it for right-to-left.
double MicMeterCard::textLeft() const { return padding + symbolWidth + rowGap; }

void MicMeterCard::resizeEvent(QResizeEvent*) { placeMeter(); }

void MicMeterCard::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A flip of direction leaves the size as it was, so no resize event would move the meter.
  if (event->type() == QEvent::LayoutDirectionChange) placeMeter();
}

// Under the name, from the text's leading edge to the card's trailing padding.
void MicMeterCard::placeMeter() {
  const double top = blockTop() + QFontMetricsF(nameFont.font()).height() + lineGap;
  // At a width of 216 the meter gets 216 - 12 - 38 = 166; below 50 the difference would be
  // negative and is held at 0.
  const QRectF area(textLeft(), top, std::max(0.0, width() - padding - textLeft()), meterHeight);
  meter_->setGeometry(visualRectF(*this, area).toRect());
}

void MicMeterCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // Half a pixel in on each side, so the 1-pixel outline, which straddles its path, stays within
  // the widget.
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.fillPath(shape, Palette::surface.resolve(*this));
  painter.strokePath(shape, QPen(Palette::line.resolve(*this), 1));

  // The symbol at the leading edge; the picture itself is not mirrored.
  const double symbolLeft = visualLeft(*this, padding, symbolWidth);
  drawDockSymbol(painter, DockSymbol::microphone, QPointF(symbolLeft + symbolWidth / 2, height() / 2.0), symbolPoints,
                 Palette::textSecondary.resolve(*this));

  const QFontMetricsF metrics(nameFont.font());
  const double room = std::max(0.0, width() - padding - textLeft());
  painter.setFont(nameFont.font());
  painter.setPen(palette().color(QPalette::WindowText));
  // A line break in a device name becomes a space so that the name stays on one line.
  const QString name = metrics.elidedText(shownName().replace(QLatin1Char('\n'), QLatin1Char(' ')), Qt::ElideRight, room);
  // Mirroring uses the width of the cut text, so a short name still starts beside the symbol in a
  // right-to-left window. drawText() takes the baseline, hence the added ascent.
  painter.drawText(QPointF(visualLeft(*this, textLeft(), metrics.horizontalAdvance(name)), blockTop() + metrics.ascent()),
                   name);
}

}  // namespace qv
