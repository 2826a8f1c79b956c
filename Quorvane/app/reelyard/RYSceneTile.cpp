/*
 * Shows one entry as a fixed-width button made of a poster, an overlay with badges and outline, a
 * length chip and a title. setEntry and setState store what they are given and call refresh(),
 * which derives the title, height, tooltip, chip and accessible name from it. The overlay reads
 * the tile's entry, selection and hover state while painting, so hovering needs only an overlay
 * repaint. The child widgets let the mouse through, and the clicks are QAbstractButton's own.
 */
#include "app/reelyard/RYSceneTile.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LeadingEdge.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/reelyard/RYChip.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYPlainText.h"
#include "app/reelyard/RYPoster.h"
#include "reelyard/RYStatusWords.h"
#include "platform/Localization.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

constexpr double posterRadius = 8;
constexpr int inset = 6;

void drawCapsule(QPainter& p, const QRectF& box, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  // A corner radius of half the height makes the ends half circles; a box as wide as it is high
  // becomes a circle.
  p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

}  // namespace

// Everything over the poster: badges, the play mark, the rounded corners and
// the outline. Clicks and hovering go through to the tile.
class RYSceneTile::Overlay : public QWidget {
 public:
  // The tile is both parent and referenced object, so the reference lasts as long as the overlay
  // does.
  explicit Overlay(RYSceneTile& tile) : QWidget(&tile), tile_(tile) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const RYEntry& entry = tile_.entry_;
    const bool selected = tile_.selected_;
    const QColor badgeInk = selected ? RYPalette::textOnAccent.resolve(*this) : QColor(Qt::white);
    const QColor badgeFill = selected ? RYPalette::accentBlue.resolve(*this) : QColor::fromRgbF(0, 0, 0, 0.62);
    if (entry.kind == RYEntry::Kind::scene) {
      p.setFont(ControlFont{11, QFont::Bold, true}.font());
      const QString digits = QString::number(entry.number);
      // At least as wide as high, with 3 to spare on either side of longer numbers: digits 7 wide
      // give 13, raised to 20, while digits 21 wide give 27.
      const double w = std::max(20.0, p.fontMetrics().horizontalAdvance(digits) + 6.0);
      // The number in the leading top corner, the length in the trailing bottom one.
      const QRectF box = visualRectF(*this, QRectF(inset, inset, w, 20));
      drawCapsule(p, box, badgeFill);
      p.setPen(badgeInk);
      p.drawText(box, Qt::AlignCenter, digits);
    } else {
      const QRectF box = visualRectF(*this, QRectF(inset, inset, 24, 20));
      drawCapsule(p, box, badgeFill);
      p.drawPixmap(box.center() - QPointF(5, 5), symbolPixmap(QStringLiteral("film.fill"), 10, badgeInk, devicePixelRatioF()));
    }
    if (const QString mark = tile_.playMark(); !mark.isEmpty()) {
      const QPixmap glyph = symbolPixmap(mark, 28, QColor::fromRgbF(1, 1, 1, 0.92), devicePixelRatioF());
      const QPointF at = QRectF(rect()).center() - QPointF(14, 14);
      // A black copy one pixel lower serves as the mark's shadow. The opacity has to go back to 1
      // before the mark, the corners and the outline are drawn.
      p.setOpacity(0.33);
      p.drawPixmap(at + QPointF(0, 1), symbolPixmap(mark, 28, Qt::black, devicePixelRatioF()));
      p.setOpacity(1);
      p.drawPixmap(at, glyph);
    }
    // Rounded corners on the strip's background, then the outline.
    QPainterPath outside;
    // The poster itself stays rectangular: the area between its rectangle and the rounded shape is
    // painted over in the window colour. On a ground of another colour the corners would show.
    outside.addRect(QRectF(rect()));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), posterRadius, posterRadius);
    p.fillPath(outside.subtracted(shape), tile_.palette().window());
    const double width = selected ? selectedOutline : 1.0;
    const QColor ink = selected ? RYPalette::accentBlue.resolve(*this)
                       : tile_.hovering_ ? RYPalette::tileHoverOutline.resolve(*this)
                                         : RYPalette::panelOutline.resolve(*this);
    p.setPen(QPen(ink, width));
    p.setBrush(Qt::NoBrush);
    // A pen draws half its width to each side of the path. Moving the path in by that half keeps
    // the line inside the overlay, and taking it off the radius keeps the outer edge on the
    // poster's curve: a width of 1 means an inset of 0.5 and a radius of 7.5.
    const double half = width / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), posterRadius - half, posterRadius - half);
  }

 private:
  RYSceneTile& tile_;
};

RYSceneTile::RYSceneTile(QWidget* parent)
    : QAbstractButton(parent),
      poster_(new RYPoster(RYPalette::posterBackground, QStringLiteral("No preview yet"), false, this)),
      overlay_(new Overlay(*this)),
      chip_(new RYChip(QString(), std::nullopt, this)),
      title_(new QLabel(this)) {
  setObjectName(QStringLiteral("sceneTile"));
  installAccessibility();
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setFixedWidth(tileWidth);
  poster_->setAttribute(Qt::WA_TransparentForMouseEvents);
  poster_->setGeometry(posterRect());
  overlay_->setGeometry(posterRect());
  chip_->setAttribute(Qt::WA_TransparentForMouseEvents);
  verbatim(title_);
  title_->setWordWrap(true);
  title_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  title_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Needs every child in place, so it comes last; it gives the tile a valid height even before an
  // entry is set.
  refresh();
}

QSize RYSceneTile::sizeHint() const { return {tileWidth, posterHeight + 7 + title_->height()}; }

void RYSceneTile::setEntry(const RYEntry& entry) {
  entry_ = entry;
  // The poster compares the new source with its present one, so setting an entry with the same
  // addresses loads nothing again.
  poster_->setSource(entry.image, entry.video ? std::optional<QString>(entry.video->toString()) : std::nullopt,
                     entry.start);
  refresh();
}

void RYSceneTile::setState(bool selected, bool playing) {
  // display() in the strip calls this for each tile every time, so unchanged tiles drop out here.
  if (selected == selected_ && playing == playing_) return;
  const bool newlySelected = selected != selected_;
  selected_ = selected;
  playing_ = playing;
  refresh();
  if (newlySelected && QAccessible::isActive()) {
    QAccessible::State changed;
    // In this event the flag says which state has changed, not its new value, so it is true for
    // deselecting as well.
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
}

// The speaker mark of the playing selection wins over the hover mark, so pointing at that tile
// doesn't swap it. Without a video there is no mark at all.
QString RYSceneTile::playMark() const {
  if (!entry_.hasVideo()) return {};
  if (selected_ && playing_) return QStringLiteral("speaker.wave.2.fill");
  return hovering_ ? QStringLiteral("play.circle.fill") : QString();
}

void RYSceneTile::refresh() {
  // The font is set first because the line count and height below are measured with it, and a
  // selected title is bolder and may wrap differently.
  title_->setFont(ControlFont{12, selected_ ? QFont::DemiBold : QFont::Medium}.font());
  QPalette ink = title_->palette();
  ink.setColor(QPalette::WindowText, (selected_ ? RYPalette::primaryText : RYPalette::bodyText).resolve(*this));
  title_->setPalette(ink);
  title_->setText(entry_.title);
  // Title lines, held between 1 and 2: with a line spacing of 15, a wrapped height of 30 gives 2
  // and one of 45 gives 3, cut to 2. The inner max avoids a division by zero, the outer one keeps
  // a line for an empty title.
  const int lines = std::min(2, std::max(1, title_->fontMetrics()
                                                .boundingRect(QRect(0, 0, tileWidth, 1000),
                                                              Qt::TextWordWrap, entry_.title)
                                                .height() / std::max(1, title_->fontMetrics().lineSpacing())));
  title_->setGeometry(0, posterHeight + 7, tileWidth, lines * title_->fontMetrics().lineSpacing());
  // Reads the title's height, so it must follow the line that sets it.
  setFixedHeight(posterHeight + 7 + title_->height());
  // Without a video the tooltip gives the whole title, which may be cut after two lines.
  setToolTip(entry_.hasVideo() ? localized(QStringLiteral("Click to play")) : verbatimToolTip(entry_.title));
  // The length only when there is one to tell.
  const bool timed = entry_.duration && *entry_.duration > 0;
  chip_->setVisible(timed);
  if (timed) {
    chip_->setText(durationText(*entry_.duration));
    // Sized before it is moved, as the place is counted back from the poster's far corner by the
    // chip's width and height.
    chip_->adjustSize();
    chip_->move(visualRectI(*this, QRect(QPoint(tileWidth - inset - chip_->width(), posterHeight - inset - chip_->height()),
                                         chip_->size()))
                    .topLeft());
  }
  // From bottom to top: poster, overlay, chip. Otherwise the overlay's corners and outline could
  // cover the length.
  overlay_->raise();
  chip_->raise();
  setAccessibleName(entry_.kindLabel() + QStringLiteral(", ") + entry_.title);
  overlay_->update();
  update();
}

// QAbstractButton leaves this pure, so it must be defined; the children do all the drawing.
void RYSceneTile::paintEvent(QPaintEvent*) {}

// Hovering affects only the play mark and the outline, both drawn by the overlay, so refresh()
// isn't needed.
void RYSceneTile::enterEvent(QEnterEvent*) {
  hovering_ = true;
  overlay_->update();
}

void RYSceneTile::leaveEvent(QEvent*) {
  hovering_ = false;
  overlay_->update();
}

}  // namespace qv
