/*
 * Stacks the layers of the large picture and decides which of them show. Each change of input,
 * from display() or from the player's changed signal, ends in apply(), which asks lookFor() for
 * the set of layers, makes or deletes the player view, feeds the poster, message and badge, and
 * then calls place(). There is no layout, so place() sets the geometry by hand and also runs on a
 * resize. The message and badge take their width from their text, so the text has to be set before
 * place() runs.
 */
#include "app/reelyard/RYHero.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LeadingEdge.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYPoster.h"
#include "app/reelyard/RYSkeletonBlock.h"
#include "app/shell/ApplicationAppearance.h"
#include "app/stage/MoviePlayerView.h"
#include "media/RYHeroPlayer.h"
#include "platform/Localization.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace qv {

namespace {

constexpr double cornerRadius = 12;
constexpr int playSide = 72;

}  // namespace

// The round play button: the symbol on a dark disc that darkens and grows a
// little under the pointer.
class RYHero::PlayButton : public QAbstractButton {
 public:
  explicit PlayButton(QWidget* parent) : QAbstractButton(parent), grow_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("heroPlay"));
    // At full growth the disc is 72 * 1.06 = 76.3 points across, inside the 80 of the widget; a
    // larger growth needs a larger margin, or the disc is clipped.
    setFixedSize(playSide + 8, playSide + 8);  // room for the 1.06 growth
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(localized(QStringLiteral("Play")));
    setToolTip(localized(QStringLiteral("Play (Space)")));
    grow_->setDuration(120);
    grow_->setEasingCurve(QEasingCurve::OutCubic);
    // The animation's value lands in hover_, from 0 at rest to 1 under the pointer, and
    // paintEvent() derives both size and darkness from it.
    connect(grow_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
      hover_ = v.toDouble();
      update();
    });
  }
  // Animates from wherever hover_ is now, not from 0 or 1: a pointer that leaves when the growth
  // is at 0.4 shrinks it from 0.4, without a jump. The duration is 120 ms whatever distance is
  // left.
  void setHovering(bool hovering) {
    grow_->stop();
    grow_->setStartValue(hover_);
    grow_->setEndValue(hovering ? 1.0 : 0.0);
    grow_->start();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the middle before scaling, so the disc and its symbol grow evenly around
    // the centre and not away from the top left corner.
    p.translate(rect().center() + QPointF(0.5, 0.5));
    p.scale(1 + 0.06 * hover_, 1 + 0.06 * hover_);
    const QRectF disc(-playSide / 2.0, -playSide / 2.0, playSide, playSide);
    p.setPen(Qt::NoPen);
    // Opacity runs from 0.58 to 0.75 with the hover value; halfway, at 0.5, it is 0.665.
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.58 + (0.75 - 0.58) * hover_));
    p.drawEllipse(disc);
    p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.25), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPixmap glyph = symbolPixmap(QStringLiteral("play.fill"), 26, Qt::white, devicePixelRatioF());
    p.drawPixmap(QPointF(-13 + 2, -13), glyph);  // the triangle's weight sits left of its box
  }

 private:
  QVariantAnimation* grow_;
  double hover_ = 0;
};

// A capsule of white text on black at 0.6: the message pill and the kind badge.
class RYHero::Pill : public QWidget {
 public:
  Pill(const char* name, ControlFont font, int padding, int height, QWidget* parent)
      : QWidget(parent), font_(font), padding_(padding), height_(height) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The font goes on the widget itself because setText() measures with the widget's
    // fontMetrics().
    setFont(font_.font());
  }
  // Fits the width to the text: with a padding of 12, a text 100 wide gives a pill of 124. The top
  // left corner stays where it was, so the caller has to position the pill again afterwards, as
  // apply() does through place().
  void setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    resize(fontMetrics().horizontalAdvance(text_) + 2 * padding_, height_);
    update();
  }
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.6));
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text_);
  }

 private:
  ControlFont font_;
  int padding_;
  int height_;
  QString text_;
};

// The frame's rounded corners and its one-point outline, over everything.
class RYHero::Outline : public QWidget {
 public:
  explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The layers beneath are not clipped here. The four corners outside the rounded frame are
    // painted over them, which works only while this widget is on top; place() sees to that.
    QPainterPath outside;
    outside.addRect(QRectF(rect()));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    p.fillPath(outside.subtracted(frame), palette().window());  // the page behind the corners
    p.setPen(QPen(RYPalette::panelOutline.resolve(*this), 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
  }
};

// The order of the tests is the precedence. A player hides everything else, and the skeleton shows
// only while loading with no entry yet. An entry without a video gets its message only once
// loading is over. For example, no player, no entry, not loading but busy gives the poster with
// the "still producing" message and no badge.
RYHero::Look RYHero::lookFor(bool hasPlayer, const std::optional<RYEntry>& entry, bool isLoading, bool isBusy) {
  Look look;
  if (hasPlayer) {
    look.player = true;
    return look;
  }
  if (isLoading && !entry) {
    look.skeleton = true;
    return look;
  }
  look.poster = true;
  look.badge = entry.has_value();
  if (entry && entry->hasVideo()) look.playButton = true;
  else if (!isLoading) look.message = emptyMessage(entry.has_value(), isBusy);
  return look;
}

// With an entry present isBusy makes no difference; it only chooses between the two sentences for
// a project without one.
QString RYHero::emptyMessage(bool hasEntry, bool isBusy) {
  if (hasEntry) return localized(QStringLiteral("This scene has no video yet."));
  return localized(isBusy ? QStringLiteral("Drovik is still producing this video.")
                          : QStringLiteral("No video has been rendered yet."));
}

// The order in which the children are made is their stacking order, since a later child lies over
// its earlier siblings: skeleton, poster, play button, message, badge, outline.
RYHero::RYHero(RYHeroPlayer& hero, std::function<void()> onPlay, QWidget* parent)
    : QWidget(parent),
      hero_(hero),
      skeleton_(new RYSkeletonBlock(0, this)),
      poster_(new RYPoster(DynamicColor{0x000000, 1, 0x000000, 1}, QStringLiteral("No preview yet"), true, this)),
      play_(new PlayButton(this)),
      pill_(new Pill("heroMessage", {12}, 12, 28, this)),
      badge_(new Pill("heroBadge", {10, QFont::Bold, false, 0.6}, 8, 22, this)),
      outline_(new Outline(this)) {
  setObjectName(QStringLiteral("hero"));
  // Tells Qt not to clear the background first, so paintEvent() has to go on filling the whole
  // rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(506);
  skeleton_->setObjectName(QStringLiteral("heroSkeleton"));
  poster_->setObjectName(QStringLiteral("heroPoster"));
  poster_->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(play_, &QAbstractButton::clicked, this, [onPlay = std::move(onPlay)] { onPlay(); });
  connect(&hero_, &RYHeroPlayer::changed, this, &RYHero::apply);
  // isLoading_ starts true and there is no entry yet, so this first call shows the skeleton until
  // display() runs, unless a player already exists.
  apply();
}

RYHero::~RYHero() = default;

void RYHero::display(const std::optional<RYEntry>& entry, const std::optional<QUrl>& fallbackImage, bool isBusy,
                  bool isLoading) {
  entry_ = entry;
  fallbackImage_ = fallbackImage;
  isBusy_ = isBusy;
  isLoading_ = isLoading;
  apply();
}

void RYHero::apply() {
  look_ = lookFor(hero_.player() != nullptr, entry_, isLoading_, isBusy_);
  if (look_.player && !playerView_) {
    playerView_ = new MoviePlayerView(*hero_.player(), this, true);
    playerView_->setObjectName(QStringLiteral("heroPlayer"));
    // Its bar lies on the movie's black in either appearance: light on dark.
    playerView_->setPalette(darkPalette());
    playerView_->show();
  } else if (!look_.player && playerView_) {
    delete playerView_;  // before the player it shows is released
    playerView_ = nullptr;
  }
  skeleton_->setVisible(look_.skeleton);
  poster_->setVisible(look_.poster);
  if (look_.poster) {
    // An entry without a picture gets no fallback.
    const std::optional<QUrl> image = entry_ ? entry_->image : fallbackImage_;
    const std::optional<QString> video =
        entry_ && entry_->video ? std::optional<QString>(entry_->video->toString()) : std::nullopt;
    // The poster gets a new source only when picture, video or start time differs from what it was
    // last given, so a call caused by the player's signal leaves an unchanged poster alone. With
    // neither entry nor fallback at first, the values equal the initial ones and the poster stays
    // as constructed.
    if (image != shownImage_ || video != shownVideo_ || (entry_ ? entry_->start : 0) != shownStart_) {
      shownImage_ = image;
      shownVideo_ = video;
      shownStart_ = entry_ ? entry_->start : 0;
      poster_->setSource(image, video, shownStart_);
    }
  }
  play_->setVisible(look_.playButton);
  pill_->setText(look_.message);
  pill_->setVisible(!look_.message.isEmpty());
  badge_->setText(entry_ ? entry_->kindLabel().toUpper() : QString());
  badge_->setVisible(look_.badge);
  place();
}

void RYHero::place() {
  const QRect area = rect();
  skeleton_->setGeometry(area);
  poster_->setGeometry(area);
  if (playerView_) playerView_->setGeometry(area);
  play_->move(area.center() - QPoint(play_->width() / 2, play_->height() / 2));
  // Centred, 14 points above the lower edge: in a 900 by 506 picture a message 200 wide and 28
  // high goes to x 350, y 464.
  pill_->move((area.width() - pill_->width()) / 2, area.height() - 14 - pill_->height());
  badge_->move(visualRectI(*this, QRect(QPoint(12, 12), badge_->size())).topLeft());
  outline_->setGeometry(area);
  // The player view is made later than the outline and would otherwise cover it, rounded corners
  // included.
  outline_->raise();
}

// Ties the height to the width in whole points: 900 gives 506, 320 gives 180. Setting the height
// brings another resize event, in which h already equals height(), so the adjusting ends there.
void RYHero::resizeEvent(QResizeEvent*) {
  // 16:9 at whatever width the column gives.
  if (const int h = width() * 9 / 16; h != height()) setFixedHeight(h);
  place();
}

void RYHero::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
}

// Hover counts for the whole picture, not only the disc. Moving onto the button sends the hero no
// leave event, as the button is its child.
void RYHero::enterEvent(QEnterEvent*) { play_->setHovering(true); }

void RYHero::leaveEvent(QEvent*) { play_->setHovering(false); }

}  // namespace qv
