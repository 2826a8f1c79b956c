/*
 * Follows the news service and hosts the popup with the list. Each change of the service runs
 * follow(), while the badge is worked out from the service whenever size or painting needs it, so
 * no count is cached here. openPopup() puts a list into a frame that deletes itself on closing;
 * the QPointer members then turn null, which is what lets the next click open a fresh one.
 */
#include "app/settings/NewsButton.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LeadingEdge.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/settings/NewsList.h"
#include "app/settings/NewsService.h"
#include "platform/Localization.h"

#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

namespace qv {
namespace {

// The popup: closing it in any way (Esc, a click outside) marks the news seen.
class NewsPopup : public QFrame {
 public:
  NewsPopup(NewsService& news, QWidget* parent) : QFrame(parent, Qt::Popup), news_(news) {
    setObjectName(QStringLiteral("newsPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
  }

 protected:
  // Each way of closing ends in a hide event, so one handler is enough. The flag limits the
  // marking to once per popup, even if it is hidden again.
  void hideEvent(QHideEvent* event) override {
    QFrame::hideEvent(event);
    if (!marked_) news_.markAllSeen();
    marked_ = true;
  }

 private:
  NewsService& news_;
  bool marked_ = false;
};

}  // namespace

NewsButton::NewsButton(QWidget* parent) : NewsButton(NewsService::shared(), {}, parent) {}

NewsButton::NewsButton(NewsService& news, std::function<bool(const QUrl&)> openURL, QWidget* parent)
    : QAbstractButton(parent), news_(news), openURL_(std::move(openURL)) {
  setObjectName(QStringLiteral("news"));
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(localized(QStringLiteral("News")));
  connect(this, &QAbstractButton::clicked, this, &NewsButton::openPopup);
  connect(&news_, &NewsService::changed, this, &NewsButton::follow);
  follow();
}

QString NewsButton::badgeText() const {
  const int unread = news_.unreadCount();
  return unread > 0 ? localized(localizedFormat(QStringLiteral("%1$@"), {QString::number(unread)})) : QString();
}

void NewsButton::follow() {
  setVisible(!news_.items().empty());
  const int unread = news_.unreadCount();
  QString help = localized(QStringLiteral("News from the Quorvane team"));
  if (unread > 0) help += localizedFormat(QStringLiteral(" (%1$@)"), {QString::number(unread)});
  setToolTip(localized(help));
  // The badge may have appeared, grown or gone, so the layout has to ask for the size again; a
  // repaint alone would keep the old width.
  updateGeometry();
  update();
}

void NewsButton::openPopup() {
  if (popup_) return;
  auto* popup = new NewsPopup(news_, this);
  auto* column = new QVBoxLayout(popup);
  column->setContentsMargins(0, 0, 0, 0);
  list_ = new NewsList(news_, openURL_, popup);
  column->addWidget(list_);
  // Has to come before the placing below, which uses the popup's width.
  popup->adjustSize();
  // Below the bell, its right edge under the bell's, kept on the screen.
  // Right to left, its left edge under the bell's.
  QPoint at = mapToGlobal(QPoint(static_cast<int>(visualLeft(*this, width() - popup->width(), popup->width())), height() + 4));
  at.setX(std::max(at.x(), 0));
  popup->move(at);
  popup_ = popup;
  popup->show();
}

QSize NewsButton::sizeHint() const {
  const QString badge = badgeText();
  // Must stay the same formula as in paintEvent(), or the capsule wouldn't fit the reserved width.
  // At the smallest badge, 15, the button is 14 + 15 = 29 wide; without one it is 28.
  const int badgeWidth = badge.isEmpty() ? 0 : std::max(15, QFontMetrics(ControlFont{9, QFont::Bold}.font()).horizontalAdvance(badge) + 8);
  return {std::max(28, 14 + badgeWidth), 28};
}

void NewsButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The bell leads and the count sits at its trailing top corner, both mirrored
  // in a right-to-left window.
  const QRect bell = visualRectI(*this, QRect(0, 0, 28, 28));
  const QPixmap symbol = symbolPixmap(QStringLiteral("bell"), 16, Palette::textSecondary.resolve(*this), devicePixelRatioF());
  // QRect's centre rounds down, to 13 for a 28-wide square, hence the + 1: 13 - 8 + 1 = 6, which
  // leaves 6 pixels on both sides of the 16-pixel symbol.
  p.drawPixmap(bell.center().x() - 8 + 1, bell.center().y() - 8 + 1, symbol);
  const QString badge = badgeText();
  if (badge.isEmpty()) return;
  const QFont font = ControlFont{9, QFont::Bold}.font();
  // The minimum equals the height of 15, so a narrow count sits in a circle of radius 7.5. Wider
  // ones get 4 pixels on each side.
  const int w = std::max(15, QFontMetrics(font).horizontalAdvance(badge) + 8);
  const QRectF capsule = visualRectF(*this, QRectF(width() - w, 0, w, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::red.resolve(*this));
  p.drawRoundedRect(capsule, 7.5, 7.5);
  p.setPen(Qt::white);
  p.setFont(font);
  p.drawText(capsule, Qt::AlignCenter, badge);
}

}  // namespace qv
