/*
 * Builds the card for one take: a thumbnail that can be scrubbed, titles, an optional transcript
 * excerpt and the action buttons. Pointer moves over the thumbnail go through setScrub(), which
 * updates the frame, the time badge and the progress bar together, while hovering the card as a
 * whole changes its face and the play symbol. Buttons and menu entries all end in run(), which
 * hands the card's take to the matching callback. A hidden card measures heights for all the
 * others, so those must not depend on a take's text.
 */
#include "app/library/TakeCard.h"

#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/library/ThumbnailImage.h"
#include "platform/DateText.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/LibraryQuery.h"
#include "takes/TakeFiles.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>

namespace qv {

namespace {

// The margin on all four sides: a card 274 wide leaves 274 - 24 = 250 for the thumbnail, the width
// in its size hint.
constexpr int inset = 12;
// The place in the movie whose frame shows while the pointer is elsewhere. The badge doesn't
// follow it: at rest it gives the full length.
constexpr double restingFraction = 0.08;

// The style's play symbol, loaded from its files once rather than for every
// card (kept to the end of the process, past the application object).
const QIcon& playIcon(const QStyle* style) {
  // Made with the first caller's style; the argument is ignored after that.
  static const QIcon* icon = new QIcon(style->standardIcon(QStyle::SP_MediaPlay));
  return *icon;
}

// The card's rounded face and edge, drawn once per size, colours and scale:
// stroking an antialiased rounded rectangle for every card on every scroll
// step is most of a pass's painting.
QPixmap cardFace(QSize size, const QColor& fill, const QColor& stroke, qreal scale) {
  // Everything that affects the pixels has to be in the key; a value left out would let one card
  // take a face drawn for another size, colour or scale.
  const QString key = QStringLiteral("takeCard:%1x%2:%3:%4:%5")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(fill.rgba())
                          .arg(stroke.rgba())
                          .arg(scale);
  QPixmap face;
  // The cache may drop entries at any time, so a miss is normal and the face is simply drawn
  // again.
  if (QPixmapCache::find(key, &face)) return face;
  // The pixmap is sized in device pixels while the painting below stays in logical units: a 274 x
  // 300 card at scale 2 gets 548 x 600 pixels.
  face = QPixmap(size * scale);
  face.setDevicePixelRatio(scale);
  // A new pixmap's contents are undefined; clearing it keeps the area outside the rounded corners
  // see-through.
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(stroke, 1));
  painter.setBrush(fill);
  // The pen is 1 wide and centred on the path, so pulling the path in by half a unit keeps the
  // whole edge inside the pixmap.
  painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  // The painter has to let go of the pixmap before it is shared with the cache.
  painter.end();
  QPixmapCache::insert(key, face);
  return face;
}

}  // namespace

// Drawn over the thumbnail's image: the time badge, the progress bar while
// scrubbing and the play symbol while the card (not the thumbnail) is hovered.
// A child painted after the image, taking no pointer events.
class TakeThumbnailOverlay : public QWidget {
 public:
  explicit TakeThumbnailOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  // TakeThumbnailArea writes these three fields directly and has to call update() afterwards; the
  // overlay doesn't notice changes itself.
  std::optional<double> scrub;
  bool cardHovered = false;
  QString badge;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Three units high along the bottom edge: a scrub of 0.25 on a width of 250 fills 62.5.
    if (scrub) painter.fillRect(QRectF(0, height() - 3, *scrub * width(), 3), Palette::accent.resolve(*this));
    // In a fixed-width font the digits are equally wide, so the badge doesn't jitter while the
    // time runs.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    painter.setFont(font);
    const int textWidth = QFontMetrics(font).horizontalAdvance(badge);
    // Sits 8 from the left and bottom edges with 6 of padding on each side of the text: text 30
    // wide gives a pill of 42, and in a thumbnail 140 high it starts at 112.
    const QRectF pill(8, height() - 8 - 20, textWidth + 12, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 153));
    painter.drawRoundedRect(pill, 10, 10);
    painter.setPen(Qt::white);
    painter.drawText(pill, Qt::AlignCenter, badge);
    // The play symbol gives way while scrubbing, so that it doesn't cover the frame being
    // previewed.
    if (cardHovered && !scrub) {
      // A white disc with the play triangle cut out, over a soft shadow.
      const QPointF c(width() / 2.0, height() / 2.0);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 0, 0, 84));
      painter.drawEllipse(c + QPointF(0, 1), 19, 19);
      QPainterPath disc;
      disc.addEllipse(c, 17, 17);
      QPainterPath triangle;
      // The tip reaches further right than the base does left, 9 against 5, so the triangle's
      // weight lies almost at the centre.
      triangle.moveTo(c + QPointF(-5, -8));
      triangle.lineTo(c + QPointF(9, 0));
      triangle.lineTo(c + QPointF(-5, 8));
      triangle.closeSubpath();
      // Subtracting the path leaves a real hole, through which the image shows, darkened by the
      // shadow.
      painter.fillPath(disc.subtracted(triangle), QColor(255, 255, 255, 235));
    }
  }
};

// The 16:9 thumbnail: the pointer's place across it picks the frame and the
// time shown; a click plays the take.
class TakeThumbnailArea : public QWidget {
 public:
  // The image is created before the overlay, and siblings stack in creation order, so the badge
  // and symbols lie on top. Both ignore the mouse, so this widget receives every move and click in
  // its own coordinates.
  TakeThumbnailArea(const TakeSummary& take, std::function<void()> play, QWidget* parent)
      : QWidget(parent),
        duration_(take.duration),
        play_(std::move(play)),
        image_(new ThumbnailImage(takeMoviePath(take.folder, TakeMovie::program), take.duration, this)),
        overlay_(new TakeThumbnailOverlay(this)) {
    setObjectName(QStringLiteral("takeThumbnail"));
    // Without tracking, moves would arrive only while a button is held, and hovering wouldn't
    // scrub.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(localized(QStringLiteral("Move across to preview the take; click to play it")));
    image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image_->setFraction(restingFraction);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Puts the full length in the badge before the first paint.
    setScrub(std::nullopt);
  }

  bool hasHeightForWidth() const override { return true; }
  // Whole-number division rounds down: a width of 250 gives 2250 / 16 = 140.
  int heightForWidth(int width) const override { return width * 9 / 16; }
  QSize sizeHint() const override { return {250, heightForWidth(250)}; }

  ThumbnailImage* image() const { return image_; }
  std::optional<double> scrub() const { return scrub_; }
  void setCardHovered(bool hovered) {
    overlay_->cardHovered = hovered;
    overlay_->update();
  }
  // Full length at rest, otherwise the time under the pointer: an 80-second take scrubbed to 0.25
  // gives the text for 20 seconds.
  QString badgeText() const { return clockText(duration_ * scrub_.value_or(1.0)); }

 protected:
  void resizeEvent(QResizeEvent*) override {
    image_->setGeometry(rect());
    overlay_->setGeometry(rect());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const double x = event->position().x();
    // Guards against dividing by zero before the widget has a width. With a button held, moves
    // also arrive from outside the widget, hence the clamp below: at a width of 250, x = 125 gives
    // 0.5 and x = 300 gives 1.
    const double f = width() >= 1 ? x / width() : x;
    setScrub(std::clamp(f, 0.0, 1.0));
  }
  void leaveEvent(QEvent*) override { setScrub(std::nullopt); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Dragging off the thumbnail before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) play_();
  }

 private:
  // The single place where the scrub changes; the image, the overlay and the badge take their
  // values from here and so can't drift apart. scrub_ has to be set first because badgeText()
  // reads it.
  void setScrub(std::optional<double> scrub) {
    scrub_ = scrub;
    image_->setFraction(scrub.value_or(restingFraction));
    overlay_->scrub = scrub;
    overlay_->badge = badgeText();
    overlay_->update();
  }

  double duration_;
  std::function<void()> play_;
  ThumbnailImage* image_;
  TakeThumbnailOverlay* overlay_;
  std::optional<double> scrub_;
};

// The thumbnail is built from the member take_, not from the parameter, which has been moved from
// by then; take_ therefore has to be declared before area_. The play callback is looked up when
// the click comes.
TakeCard::TakeCard(TakeSummary take, const QString& query, const QString& transcript, TakeCardActions actions,
                   QWidget* parent)
    : QWidget(parent),
      take_(std::move(take)),
      actions_(std::move(actions)),
      area_(new TakeThumbnailArea(take_, [this] { run(actions_.play); }, this)),
      title_(new ToneLabel(Palette::textPrimary, {13, QFont::DemiBold}, this)),
      subtitle_(new ToneLabel(Palette::textTertiary, {11.5}, this)),
      excerpt_(new ToneLabel(Palette::textSecondary, {11.5}, this)),
      more_(new QMenu(this)) {
  setObjectName(QStringLiteral("takeCard"));
  setAccessibleName(shownTakeName(take_));
  setAttribute(Qt::WA_Hover);

  title_->setText(shownTakeName(take_));
  title_->setObjectName(QStringLiteral("takeTitle"));
  subtitle_->setText(takeSubtitle(take_, abbreviatedDateTimeText(take_.createdAt)));
  subtitle_->setObjectName(QStringLiteral("takeSubtitle"));
  // Single lines with an ignored width hint: a long name is not allowed to widen the card, and the
  // height stays the same for every take.
  for (ToneLabel* line : {title_, subtitle_}) {
    line->setWordWrap(false);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  }
  excerpt_->setObjectName(QStringLiteral("takeExcerpt"));
  excerpt_->setWordWrap(true);
  setSearch(query, transcript);
  // Two lines whenever there is an excerpt, so a row's height is known before
  // its cards are made.
  excerpt_->setFixedHeight(QFontMetrics(excerpt_->font()).lineSpacing() * 2);
  excerpt_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  auto* playButton = new QPushButton(playIcon(style()), localized(QStringLiteral("Play")), this);
  playButton->setObjectName(QStringLiteral("playTake"));
  playButton->setToolTip(localized(QStringLiteral("Watch this take")));
  connect(playButton, &QPushButton::clicked, this, [this] { run(actions_.play); });
  auto* editButton = new QPushButton(localized(QStringLiteral("Edit")), this);
  editButton->setObjectName(QStringLiteral("editTake"));
  editButton->setToolTip(localized(QStringLiteral("Open this take in the editor to trim, zoom and caption it")));
  connect(editButton, &QPushButton::clicked, this, [this] { run(actions_.edit); });

  // Filled when first opened: a page of cards makes no menu entries it may never show.
  more_->setToolTipsVisible(true);
  connect(more_, &QMenu::aboutToShow, this, &TakeCard::fillMoreMenu);
  auto* moreButton = new QToolButton(this);
  moreButton->setObjectName(QStringLiteral("moreActions"));
  moreButton->setAutoRaise(true);
  moreButton->setText(QStringLiteral("\u22EF"));
  moreButton->setAccessibleName(localized(QStringLiteral("More")));
  moreButton->setToolTip(localized(QStringLiteral("More actions for this take")));
  moreButton->setPopupMode(QToolButton::InstantPopup);
  moreButton->setMenu(more_);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(inset, inset, inset, inset);
  column->setSpacing(10);
  column->addWidget(area_);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(3);
  titles->addWidget(title_);
  titles->addWidget(subtitle_);
  column->addLayout(titles);
  // While hidden the excerpt takes neither height nor spacing, which gives the two heights that
  // heightFor() tells apart.
  column->addWidget(excerpt_);
  auto* actionRow = new QHBoxLayout;
  actionRow->setSpacing(8);
  actionRow->addWidget(playButton);
  actionRow->addWidget(editButton);
  actionRow->addStretch(1);
  actionRow->addWidget(moreButton);
  column->addLayout(actionRow);
}

// Reached both from aboutToShow and from moreMenu(); the first call fills the menu and later ones
// return at once, so entries aren't doubled.
void TakeCard::fillMoreMenu() const {
  if (!more_->isEmpty()) return;
  // Takes the callback by pointer into actions_, which lives as long as the card that handles the
  // action. An entry whose callback is empty is still shown, and run() then does nothing.
  const auto item = [this](const char* text, const std::function<void(const TakeSummary&)>* action, const char* help) {
    QAction* a = more_->addAction(localized(QString::fromUtf8(text)), this, [this, action] { run(*action); });
    if (help) a->setToolTip(localized(QString::fromUtf8(help)));
  };
  item("Rename…", &actions_.rename, QV_TEXT("Give this take a name"));
  item("Play into call", &actions_.playIntoCall, "Play this take through the virtual camera, as if you were live");
  item(QV_TEXT("Open in Default Player"), &actions_.openInPlayer, QV_TEXT("Watch the recording in your default video player"));
  item("Show in Folder", &actions_.reveal, QV_TEXT("Reveal the video file in the file manager"));
  item(QV_TEXT("Post to Social…"), &actions_.post, QV_TEXT("Upload this take to your social accounts through Drovik"));
  more_->addSeparator();
  item(QV_TEXT("Move to Trash…"), &actions_.trash, QV_TEXT("Delete this take; it goes to the Trash"));
}

// Fills the menu first, so that a caller finds the entries without opening it.
QMenu* TakeCard::moreMenu() const {
  fillMoreMenu();
  return more_;
}

// Can be called again when the search changes. Showing or hiding the excerpt changes the card's
// height, so whoever lays cards out has to ask heightFor() with the matching flag.
void TakeCard::setSearch(const QString& query, const QString& transcript) {
  const auto snippet = transcriptExcerpt(take_.displayName(), query, transcript);
  excerpt_->setText(snippet ? localizedName(*snippet) : QString());
  excerpt_->setVisible(snippet.has_value());
}

std::optional<double> TakeCard::scrub() const { return area_->scrub(); }
ThumbnailImage* TakeCard::thumbnail() const { return area_->image(); }
QWidget* TakeCard::thumbnailArea() const { return area_; }
QLabel* TakeCard::titleLabel() const { return title_; }
QLabel* TakeCard::subtitleLabel() const { return subtitle_; }
QLabel* TakeCard::excerptLabel() const { return excerpt_; }
QString TakeCard::badgeText() const { return area_->badgeText(); }

int TakeCard::heightForWidth(int width) const { return layout()->totalHeightForWidth(width); }

// Lets a grid plan its rows before any card exists. This works because no text affects the height:
// titles keep to one line and a visible excerpt always has two.
int TakeCard::heightFor(int width, bool withExcerpt) {
  // One card, never shown, measures them all; its two heights per width kept.
  static TakeCard* probe = nullptr;
  static std::map<std::pair<int, bool>, int> measured;
  const auto known = measured.find({width, withExcerpt});
  if (known != measured.end()) return known->second;
  // Made at the first unknown width, so the application object has to exist by then; the made-up
  // take only fills the labels.
  if (!probe)
    probe = new TakeCard(TakeSummary{QStringLiteral("/"), QStringLiteral(QV_TEXT("Take 1")), QDateTime::currentDateTime(), 1,
                                     QStringLiteral("Take")},
                         {}, {}, {});
  // Must precede the measuring: the one probe serves both heights and still has the state of the
  // previous call.
  probe->excerpt_->setVisible(withExcerpt);
  return measured[{width, withExcerpt}] = probe->heightForWidth(width);
}
// 250 for the thumbnail plus 12 on either side.
QSize TakeCard::sizeHint() const { return {274, heightForWidth(274)}; }

void TakeCard::run(const std::function<void(const TakeSummary&)>& action) const {
  // Callbacks are optional; calling an empty std::function would throw.
  if (action) action(take_);
}

// Makes a new menu on each call, owned by `parent`. The card is the context of every action, so
// none can fire after the card is gone.
QMenu* TakeCard::makeContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  const auto add = [this, menu](const char* text, const std::function<void(const TakeSummary&)>* action) {
    menu->addAction(localized(QString::fromUtf8(text)), this, [this, action] { run(*action); });
  };
  add("Play", &actions_.play);
  add("Edit", &actions_.edit);
  add("Rename…", &actions_.rename);
  add("Show in Folder", &actions_.reveal);
  menu->addSeparator();
  add(QV_TEXT("Move to Trash…"), &actions_.trash);
  return menu;
}

void TakeCard::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = makeContextMenu(this);
  // Without this each right click would leave another menu behind as a child of the card.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // popup() returns at once, so the menu has to outlive this function and can't be a local object.
  menu->popup(event->globalPos());
}

// Passing onto a child such as the thumbnail or a button sends the card no leave event, so it
// stays hovered across its whole face.
void TakeCard::enterEvent(QEnterEvent*) {
  hovering_ = true;
  area_->setCardHovered(true);
  update();
}

void TakeCard::leaveEvent(QEvent*) {
  hovering_ = false;
  area_->setCardHovered(false);
  update();
}

void TakeCard::paintEvent(QPaintEvent*) {
  // Colours are resolved at each paint, so a change of appearance shows at the next one;
  // cardFace() has them in its key and draws a new face for them.
  const QColor fill = (hovering_ ? Palette::control : Palette::surface).resolve(*this);
  const QColor stroke = (hovering_ ? Palette::dynamic(0x0B1020, 0.27, 0xFFFFFF, 0.18) : Palette::line).resolve(*this);
  QPainter painter(this);
  painter.drawPixmap(0, 0, cardFace(size(), fill, stroke, devicePixelRatioF()));
}

}  // namespace qv
