/*
 * Shows one output's state as a clickable card with a child knob. setContent() is the entry for
 * new state: it updates the button's text, accessible name and enabled flag, dims the knob and
 * schedules a paint. paintEvent() then draws background, title, state, detail and shortcut from
 * the stored content. Horizontal places are computed from the left and mirrored at the end, and
 * the knob is moved again whenever the width or layout direction changes.
 */
#include "app/controls/OutputCard.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LeadingEdge.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace qv {

namespace {
constexpr int cardHeight = 60;
constexpr double leadingPadding = 10;
constexpr double trailingPadding = 14;
constexpr double knobSize = 40;
constexpr double rowGap = 12;
constexpr double titleGap = 8;
constexpr double lineGap = 4;
constexpr double radius = 12;
constexpr double disabledOpacity = 0.5;
const ControlFont titleFont{13, QFont::DemiBold};
const ControlFont stateFont{12, QFont::Normal, true};
const ControlFont detailFont{11.5};
// A detail a little too long for a narrow card is set smaller, down to this, before it is cut.
constexpr double detailSmallest = 0.85;
const ControlFont shortcutFont{11, QFont::Normal, true};
constexpr double textLeft = leadingPadding + knobSize + rowGap;
}  // namespace

OutputCard::OutputCard(Content content, std::function<void()> action, QWidget* knob, QWidget* parent)
    : QAbstractButton(parent), content_(std::move(content)), action_(std::move(action)), knob_(knob) {
  installAccessibility();
  setFixedHeight(cardHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (knob_) {
    knob_->setParent(this);
    knob_->setFixedSize(static_cast<int>(knobSize), static_cast<int>(knobSize));
    placeKnob();
  }
  connect(this, &QAbstractButton::clicked, this, [this] {
    // A card may be built without an action; the click then does nothing.
    if (action_) action_();
  });
  // The parameter is taken by value, so passing the member itself hands over a copy before the
  // member is assigned.
  setContent(content_);
}

void OutputCard::setContent(Content content) {
  content_ = std::move(content);
  setText(content_.title);
  setAccessibleName(content_.title);
  setEnabled(!content_.disabled);
  // Qt sends EnabledChange only when the state really changes, so the knob's dimming is brought up
  // to date here as well.
  applyEnabled();
  update();
}

void OutputCard::changeEvent(QEvent* event) {
  QAbstractButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) applyEnabled();
  if (event->type() == QEvent::LayoutDirectionChange) placeKnob();
}

void OutputCard::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  placeKnob();
}

// At the leading edge: the right one in a right-to-left window.
void OutputCard::placeKnob() {
  if (!knob_) return;
  const int size = static_cast<int>(knobSize);
  // On a 320-wide card the knob sits at x = 10, or at 320 - 10 - 40 = 270 right to left; the
  // mirrored place depends on the width, hence the call on resize.
  knob_->move(visualRectI(*this, QRect(static_cast<int>(leadingPadding), (cardHeight - size) / 2, size, size)).topLeft());
}

// The knob is a child widget, so it is dimmed by its own effect; the card dims its
// own paint.
void OutputCard::applyEnabled() {
  if (!knob_) return;
  // Dimming follows the content's flag, not isEnabled(), so a card disabled through its parent is
  // not dimmed by this.
  if (content_.disabled) {
    if (knob_->graphicsEffect()) return;
    auto* effect = new QGraphicsOpacityEffect(knob_);
    effect->setOpacity(disabledOpacity);
    knob_->setGraphicsEffect(effect);
  } else {
    // The widget owns its effect, so clearing it also deletes it.
    knob_->setGraphicsEffect(nullptr);
  }
}

double OutputCard::shortcutLeft() const {
  const double w = QFontMetricsF(shortcutFont.font()).horizontalAdvance(localized(content_.shortcut));
  // On a 320-wide card a 70-wide hint starts at 320 - 14 - 70 = 236, and mirrored at 14.
  return visualLeft(*this, width() - trailingPadding - w, w);
}

QString OutputCard::detailLine() const {
  QString line = localized(content_.detail);
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

// The keyboard hint shares the title's line, so the detail has the card's width.
double OutputCard::detailRoom() const { return std::max(0.0, width() - trailingPadding - textLeft); }

QFont OutputCard::shownDetailFont() const {
  const double natural = QFontMetricsF(detailFont.font()).horizontalAdvance(detailLine());
  const double room = detailRoom();
  if (natural <= room || natural <= 0) return detailFont.font();
  // A 305-wide detail in 244 would need a factor of 0.8; the floor of 0.85 wins, giving 9.775
  // points, and shownDetail() cuts the rest.
  return ControlFont{detailFont.points * std::max(detailSmallest, room / natural)}.font();
}

QString OutputCard::shownDetail() const {
  // Measured in the font that is drawn; the full-size font would cut text that fits once shrunk.
  return QFontMetricsF(shownDetailFont()).elidedText(detailLine(), Qt::ElideRight, detailRoom());
}

QSize OutputCard::sizeHint() const { return {320, cardHeight}; }
QSize OutputCard::minimumSizeHint() const { return {static_cast<int>(textLeft + trailingPadding), cardHeight}; }

void OutputCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (content_.disabled) painter.setOpacity(disabledOpacity);

  const bool active = content_.active;
  QPainterPath shape;
  // Inset by half a point so that the one-point border, centred on the path, stays inside the
  // widget.
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  QColor fill = active ? content_.accent.resolve(*this) : Palette::surface.resolve(*this);
  if (active) fill.setAlphaF(fill.alphaF() * 0.12f);
  painter.fillPath(shape, fill);
  QColor border = active ? content_.accent.resolve(*this) : Palette::line.resolve(*this);
  if (active) border.setAlphaF(border.alphaF() * 0.6f);
  painter.strokePath(shape, QPen(border, 1));

  // Title and state share the first baseline; the detail sits 4 points below.
  const QFontMetricsF titleMetrics(titleFont.font());
  const QFontMetricsF detailMetrics(detailFont.font());
  // Uses the full-size detail font even when the detail is drawn smaller, so the title and both
  // baselines stay put as the text shrinks.
  const double blockHeight = titleMetrics.height() + lineGap + detailMetrics.height();
  const double top = (height() - blockHeight) / 2;
  const double baseline = top + titleMetrics.ascent();
  const QString title = content_.title;

  // Each run is placed from the left as left to right, then mirrored as a whole.
  const auto run = [this](double left, const QFontMetricsF& metrics, const QString& text) {
    return visualLeft(*this, left, metrics.horizontalAdvance(text));
  };
  painter.setFont(titleFont.font());
  painter.setPen(active ? content_.accentSoft.resolve(*this) : Palette::textPrimary.resolve(*this));
  painter.drawText(QPointF(run(textLeft, titleMetrics, title), baseline), title);

  const QFontMetricsF stateMetrics(stateFont.font());
  const QString state = content_.state;
  painter.setFont(stateFont.font());
  painter.setPen(Palette::textBody.resolve(*this));
  // With an 80-wide title the state starts at 62 + 80 + 8 = 150; mirroring each run by its own
  // width keeps the same gap.
  painter.drawText(QPointF(run(textLeft + titleMetrics.horizontalAdvance(title) + titleGap, stateMetrics, state), baseline),
                   state);

  const QString detail = shownDetail();
  painter.setFont(shownDetailFont());
  painter.setPen(Palette::textTertiary.resolve(*this));
  painter.drawText(QPointF(run(textLeft, QFontMetricsF(painter.font()), detail),
                           top + titleMetrics.height() + lineGap + detailMetrics.ascent()),
                   detail);

  // The pen is still the detail's tertiary tone, which the hint shares.
  painter.setFont(shortcutFont.font());
  painter.drawText(QPointF(shortcutLeft(), baseline), localized(content_.shortcut));
}

}  // namespace qv
