/*
 * Draws an account cell entirely from the record, tick and enabled state that `present` last
 * stored. The constructor calls `present` once, so a new cell is already named, enabled or
 * disabled and ready to paint. Later calls replace those values together and ask for a repaint;
 * `paintEvent` only reads them and the palette. A click doesn't change `ticked_` here: the owner
 * of the selection decides and calls `present` again.
 */
#include "app/drovik/SocialAccountCell.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "drovik/SocialPostForm.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace qv {

namespace {

// The tick starts at x = 8, the platform symbol at 8 + 15 + 7 = 30 and the text at 30 + 11 + 7 =
// 48.
constexpr int kInset = 8, kGap = 7, kTick = 15, kPlatform = 11;
constexpr double kRadius = 7;

}  // namespace

SocialAccountCell::SocialAccountCell(DrovikAccount account, QWidget* parent)
    : QAbstractButton(parent), account_(std::move(account)) {
  setObjectName(QStringLiteral("accountCell"));
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  present(account_, false, false);
}

void SocialAccountCell::present(const DrovikAccount& account, bool ticked, bool locked) {
  account_ = account;
  ticked_ = ticked;
  const bool active = isActiveAccount(account_);
  // Both cases stop clicks, but painting dims only an inactive account; a locked cell keeps its
  // full opacity.
  setEnabled(active && !locked);
  setAccessibleName(account_.title());
  setToolTip(active ? localizedFormat(QStringLiteral("Post to %1$@ on %2$@"), {account_.title(), account_.platformName()})
                    : localized(QStringLiteral("This account needs reconnecting in Drovik")));
  update();
}

QSize SocialAccountCell::sizeHint() const { return {200, cellHeight}; }

void SocialAccountCell::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Set before the first fill, so background, symbols and both texts fade alike.
  if (!isActiveAccount(account_)) p.setOpacity(inactiveOpacity);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
  p.fillPath(shape, (ticked_ ? Palette::control : Palette::sunken).resolve(*this));

  const qreal dpr = devicePixelRatioF();
  int x = kInset;
  const QPixmap tick = ticked_ ? symbolPixmap(QStringLiteral("checkmark.circle.fill"), kTick,
                                              Palette::accent.resolve(*this), dpr)
                               : symbolPixmap(QStringLiteral("circle"), kTick, Palette::textTertiary.resolve(*this), dpr);
  p.drawPixmap(x, (height() - kTick) / 2, tick);
  x += kTick + kGap;
  const QPixmap platform =
      symbolPixmap(account_.symbolName(), kPlatform, Palette::textSecondary.resolve(*this), dpr);
  p.drawPixmap(x, (height() - kPlatform) / 2, platform);
  x += kPlatform + kGap;

  const QFont titleFont = ControlFont{12}.font(), nameFont = ControlFont{10}.font();
  const QFontMetrics titleMetrics(titleFont), nameMetrics(nameFont);
  // In a cell 200 wide the text gets 200 - 48 - 8 = 144. The floor of 0 keeps a very narrow cell
  // from eliding to a negative width.
  const int width = std::max(0, this->width() - x - kInset);
  const int top = (height() - titleMetrics.height() - nameMetrics.height()) / 2;
  p.setFont(titleFont);
  p.setPen(Palette::textPrimary.resolve(*this));
  p.drawText(QRect(x, top, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
             titleMetrics.elidedText(account_.title(), Qt::ElideRight, width));
  p.setFont(nameFont);
  p.setPen(Palette::textTertiary.resolve(*this));
  p.drawText(QRect(x, top + titleMetrics.height(), width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
             nameMetrics.elidedText(account_.platformName(), Qt::ElideRight, width));
}

}  // namespace qv
