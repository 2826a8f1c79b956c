/*
 * Assembles a clickable project card from child widgets that are positioned by hand rather than by
 * a Qt layout. The constructor fills in what follows from the project alone, and setSummary adds
 * the facts that may come later; both it and a resize end in layoutPoster, which places
 * everything. Hovering goes through setHovering to the overlay's fade and the card's own panel.
 * Mouse, keyboard and context menu all lead to the same onOpen_ callback, which may be empty.
 */
#include "app/reelyard/RYProjectCard.h"

#include "app/controls/LeadingEdge.h"
#include "app/controls/LiteralText.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/reelyard/RYChip.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYPlainText.h"
#include "app/reelyard/RYPoster.h"
#include "app/reelyard/RYShimmer.h"
#include "app/reelyard/RYSkeletonCard.h"
#include "app/reelyard/RYStatusBadge.h"
#include "app/shell/ServiceAddressOpen.h"
#include "platform/Localization.h"
#include "reelyard/RYCardText.h"
#include "reelyard/RYSite.h"
#include "reelyard/RYStatusWords.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <utility>

namespace qv {

namespace {
// heightFor and layoutPoster both build on these sizes and on the same literal gaps, so a change
// to one must be matched in the other or the text is cut off or left floating.
constexpr int padding = 10;
constexpr int titleHeight = 18;
constexpr int subtitleHeight = 15;
constexpr int posterInset = 8;
constexpr int chevronSide = 34;

// A 16:9 picture inside the padding. A card 260 wide leaves 240, and 240 * 9 / 16 = 135;
// multiplying before dividing keeps the integer result from losing more than the last fraction.
int posterHeightFor(int width) { return (width - 2 * padding) * 9 / 16; }
}  // namespace

// Over the poster: the activity bar and the hover chevron.
class RYProjectCard::Overlay : public QWidget {
 public:
  explicit Overlay(QWidget* parent) : QWidget(parent), shimmer_(new RYShimmer(this)), fade_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fade_->setDuration(120);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    // The animated value is the chevron's opacity, from 0 to 1, and each step repaints the
    // overlay.
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
      chevron_ = v.toDouble();
      update();
    });
  }
  void setBusy(bool busy) {
    busy_ = busy;
    update();
  }
  void setChevron(bool shown) {
    // The fade starts from the opacity reached so far, so a pointer that leaves halfway through
    // reverses it without a jump.
    fade_->stop();
    fade_->setStartValue(chevron_);
    fade_->setEndValue(shown ? 1.0 : 0.0);
    fade_->start();
  }
  bool busy() const { return busy_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (busy_) {
      const QRectF bar(0, height() - 3, width(), 3);
      QColor blue = RYPalette::accentBlue.resolve(*this);
      blue.setAlphaF(0.5f);
      painter.fillRect(bar, blue);
      // The clip holds the shimmer inside the 3-pixel bar; restoring lifts it again, as the
      // chevron below is drawn outside the bar.
      painter.save();
      painter.setClipRect(bar);
      shimmer_->paint(painter, bar);
      painter.restore();
    }
    if (chevron_ <= 0) return;
    // Applies to shadow and symbol alike, so the two fade together.
    painter.setOpacity(chevron_);
    const QPointF centre = QRectF(rect()).center();
    // A soft shadow under the symbol.
    QRadialGradient shade(centre, chevronSide / 2.0 + 6);
    // The gradient's radius is 34 / 2 + 6 = 23. Up to 0.6 of it, about 14 from the centre, the
    // shade is even; from there it thins out to nothing at 23, which leaves a soft rim around the
    // symbol's radius of 17.
    shade.setColorAt(0.6, QColor(0, 0, 0, int(0.33 * 255)));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, chevronSide / 2.0 + 6, chevronSide / 2.0 + 6);
    painter.drawPixmap(QPointF(centre.x() - chevronSide / 2.0, centre.y() - chevronSide / 2.0),
                       symbolPixmap(QStringLiteral("chevron.right.circle.fill"), chevronSide,
                                    QColor(255, 255, 255, int(0.92 * 255)), devicePixelRatioF()));
  }

 private:
  RYShimmer* shimmer_;
  QVariantAnimation* fade_;
  double chevron_ = 0;
  bool busy_ = false;
};

// The initialisers after the first read project_, not the parameter, which has been moved from by
// then. This relies on project_ being declared before the child widgets.
RYProjectCard::RYProjectCard(RYProject project, std::function<void()> onOpen, QWidget* parent)
    : QWidget(parent),
      project_(std::move(project)),
      onOpen_(std::move(onOpen)),
      poster_(new RYPoster(RYPalette::posterBackground, QStringLiteral("No preview yet"), false, this)),
      overlay_(new Overlay(this)),
      badge_(new RYStatusBadge(project_.status, true, this)),
      chip_(new RYChip(QString(), std::nullopt, this)),
      title_(verbatim(new ToneLabel(RYPalette::primaryText, {13.5, QFont::DemiBold}, this))),
      subtitle_(verbatim(new ToneLabel(RYPalette::secondaryText, {11.5}, this))) {
  setObjectName(QStringLiteral("reelyardCard"));
  installAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // Labels pass clicks on to the card; the title keeps its hover help.
  title_->setWordWrap(false);
  subtitle_->setWordWrap(false);
  subtitle_->setAttribute(Qt::WA_TransparentForMouseEvents);
  title_->setText(cardTitle(project_));
  // A long name is cut at the card's edge; the whole of it shows on hover, as written.
  title_->setToolTip(verbatimToolTip(cardTitle(project_)));
  overlay_->setBusy(isBusyStatus(project_.status));
  poster_->setSource(httpURL(project_.thumbnailURL), std::nullopt, 0);
  setAccessibleName(cardAccessibleLabel(project_));
  setAccessibleDescription(localized(QStringLiteral("Opens the project")));
  setToolTip(localized(QStringLiteral("Open this project")));
  // Starts the card without facts: this sets the subtitle, hides the chip and does the first
  // placing, so it has to come after the children are set up.
  setSummary(std::nullopt);
}

// Adds up the rows that layoutPoster places. For a width of 260: 10 + 135 + 10 + 18 + 3 + 15 + 2 +
// 10 = 203.
int RYProjectCard::heightFor(int width) {
  return padding + posterHeightFor(width) + 10 + titleHeight + 3 + subtitleHeight + 2 + padding;
}

bool RYProjectCard::showsActivity() const { return overlay_->busy(); }

void RYProjectCard::setSummary(std::optional<RYSummary> summary) {
  summary_ = std::move(summary);
  const auto subtitle = cardSubtitle(project_, summary_);
  subtitle_->setText(subtitle.value_or(QString()));
  subtitle_->setVisible(subtitle.has_value());
  // Tests from the outside in: no summary, no duration, and a duration of zero or less each hide
  // the chip.
  const bool timed = summary_ && summary_->duration && *summary_->duration > 0;
  chip_->setText(timed ? durationText(*summary_->duration) : QString());
  chip_->setVisible(timed);
  // The chip is as wide as its text and hangs from the poster's far corner, so a new length means
  // placing it again.
  layoutPoster();
}

void RYProjectCard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutPoster();
}

void RYProjectCard::layoutPoster() {
  const int w = width() - 2 * padding;
  const int h = posterHeightFor(width());
  const QRect poster(padding, padding, w, h);
  poster_->setGeometry(poster);
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(0, 0, w, h), 8, 8);
  // The mask is in the child's own coordinates, hence a shape starting at 0, 0 rather than at the
  // poster's place in the card. The overlay gets the same one so that its activity bar doesn't
  // stick out at the bottom corners.
  poster_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
  overlay_->setGeometry(poster);
  overlay_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
  // The badge in the poster's leading top corner, the chip in its trailing bottom one.
  badge_->move(visualRectI(*this, QRect(QPoint(poster.left() + posterInset, poster.top() + posterInset), badge_->size())).topLeft());
  chip_->resize(chip_->sizeHint());
  // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the edge. On a
  // card 260 wide the poster's edge is at 250, and a chip 40 wide starts at 250 - 8 - 40 = 202.
  // visualRectI then mirrors the place for right-to-left layouts.
  chip_->move(visualRectI(*this, QRect(QPoint(poster.right() + 1 - posterInset - chip_->width(),
                                              poster.bottom() + 1 - posterInset - chip_->height()),
                                       chip_->size()))
                  .topLeft());
  const int textTop = poster.bottom() + 1 + 10;
  title_->setGeometry(padding + 2, textTop, w - 4, titleHeight);
  subtitle_->setGeometry(padding + 2, textTop + titleHeight + 3, w - 4, subtitleHeight);
  // Badge and chip must lie above the overlay, which covers the whole poster.
  badge_->raise();
  chip_->raise();
}

void RYProjectCard::paintEvent(QPaintEvent*) { paintCardPanel(*this, hovering_); }

void RYProjectCard::setHovering(bool hovering) {
  // Without this a repeated call with the same value would restart the fade.
  if (hovering == hovering_) return;
  hovering_ = hovering;
  overlay_->setChevron(hovering);
  update();
}

void RYProjectCard::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  setHovering(true);
}

void RYProjectCard::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  setHovering(false);
}

void RYProjectCard::mouseReleaseEvent(QMouseEvent* event) {
  // Opens on release, and only inside the card, so dragging off it before letting go calls the
  // click off.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onOpen_) {
    onOpen_();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void RYProjectCard::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && onOpen_) {
    onOpen_();
    return;
  }
  // Other keys, and the opening keys when there is no callback, take QWidget's default way.
  QWidget::keyPressEvent(event);
}

// contextMenuEvent picks the entries by index, so their order here decides which title goes with
// which action.
QStringList RYProjectCard::menuTitles() {
  return {localized(QStringLiteral("Open")), localized(QStringLiteral("Open in Drovik"))};
}

void RYProjectCard::openInDrovik() {
  // A project without a web page makes this do nothing.
  if (const auto page = project_.webURL()) openServiceAddress(*page, this);
}

void RYProjectCard::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const QStringList titles = menuTitles();
  menu.addAction(literalText(titles[0]), this, [this] {
    if (onOpen_) onOpen_();
  });
  menu.addAction(literalText(titles[1]), this, &RYProjectCard::openInDrovik);
  menu.exec(event->globalPos());
}

}  // namespace qv
