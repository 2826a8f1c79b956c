/*
 * Builds a collapsible form section and keeps it in step with the open state stored in the user
 * defaults. A click on the header only writes the opposite state; the widgets change when the
 * defaults report the section's key as changed and showState() reads it back. So a click, a write
 * from elsewhere and another section with the same title share one path. The header button holds a
 * copy of the state for its chevron, tooltip and accessible name, and paints itself.
 */
#include "app/controls/InspectorSection.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "inspector/SectionOpenState.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QEvent>
#include <QPen>
#include <QHBoxLayout>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>

#include <cmath>

namespace qv {

namespace {
const ControlFont titleFont{12.5, QFont::DemiBold};
constexpr int chevronBox = 10;
constexpr int gap = 6;
// The section rule: fainter than the line between panels.
constexpr DynamicColor sectionRule{0x0B1020, 0.09, 0xFFFFFF, 0.06};

// The chevron in the symbol's bold weight: the icon theme's drawing is a hairline
// at 9 points, too faint to tell open from closed (under 3:1 on the panel).
QPixmap boldChevron(int side, const QColor& ink, qreal devicePixelRatio) {
  // Rounded up to whole device pixels so the drawing is not clipped: side 9 at ratio 1.5 gives
  // 13.5, hence 14.
  QPixmap chevron(int(std::ceil(side * devicePixelRatio)), int(std::ceil(side * devicePixelRatio)));
  chevron.fill(Qt::transparent);
  QPainter painter(&chevron);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(devicePixelRatio, devicePixelRatio);
  painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Points right as drawn; for side 9 the tip is at (6.12, 4.5), halfway down.
  painter.drawPolyline(QPolygonF({{side * 0.36, side * 0.18}, {side * 0.68, side * 0.5}, {side * 0.36, side * 0.82}}));
  painter.end();
  // Set after painting: a painter opened on a pixmap that already has a ratio scales by it, which
  // would add to the explicit scale above.
  chevron.setDevicePixelRatio(devicePixelRatio);
  return chevron;
}
}  // namespace

void SectionHeaderButton::setOpen(bool open) {
  open_ = open;
  setToolTip(localized(open ? QStringLiteral("Collapse this section") : QStringLiteral("Expand this section")));
  // Said in the language it is shown in.
  setAccessibleName(sectionAccessibleName(shownTitle(), open));
  update();
}

QString SectionHeaderButton::shownTitle() const { return shown_ ? shown_() : localized(key_); }

void SectionHeaderButton::setShownTitle(std::function<QString()> shown) {
  shown_ = std::move(shown);
  // The size hint is measured from the title, so the layout has to ask for it again.
  updateGeometry();
  update();
}

QSize SectionHeaderButton::sizeHint() const {
  const QFontMetrics metrics(titleFont.font());
  return {chevronBox + gap + metrics.horizontalAdvance(shownTitle()), InspectorSection::headerHeight};
}

void SectionHeaderButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int chevronSide = 9;
  const QPixmap chevron = boldChevron(chevronSide, Palette::textTertiary.resolve(*this), devicePixelRatioF());
  painter.save();
  // Open points down: a quarter turn clockwise about the chevron's centre.
  painter.translate(chevronBox / 2.0, height() / 2.0);
  if (open_) painter.rotate(90);
  painter.drawPixmap(QPointF(-chevronSide / 2.0, -chevronSide / 2.0), chevron);
  painter.restore();
  painter.setFont(titleFont.font());
  painter.setPen(Palette::textPrimary.resolve(*this));
  const QRectF titleArea(chevronBox + gap, 0, width() - chevronBox - gap, height());
  painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(shownTitle(), Qt::ElideRight, int(titleArea.width())));
}

InspectorSection::InspectorSection(QString title, bool startsOpen, QWidget* content, QWidget* trailing,
                                   QWidget* parent)
    : QWidget(parent),
      title_(std::move(title)),
      startsOpen_(startsOpen),
      header_(new SectionHeaderButton(this)),
      body_(new QWidget(this)),
      content_(content) {
  setObjectName(QStringLiteral("section ") + title_);
  header_->setTitleKey(title_);
  header_->setCursor(Qt::PointingHandCursor);
  header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* headerRow = new QHBoxLayout;
  headerRow->setContentsMargins(0, 0, 0, 0);
  headerRow->setSpacing(gap);
  headerRow->addWidget(header_, 1);
  if (trailing) headerRow->addWidget(trailing, 0, Qt::AlignVCenter);
  auto* headerBox = new QWidget(this);
  headerBox->setLayout(headerRow);
  headerBox->setFixedHeight(headerHeight);

  auto* bodyColumn = new QVBoxLayout(body_);
  bodyColumn->setContentsMargins(0, 0, 0, 14);
  bodyColumn->setSpacing(10);
  // The content must not be null; from here it belongs to the body and is hidden and deleted with
  // it.
  content_->setParent(body_);
  bodyColumn->addWidget(content_);

  auto* column = new QVBoxLayout(this);
  // The one-point bottom margin keeps the children off the row where paintEvent() draws the rule;
  // the rule spans the full width, past the side insets.
  column->setContentsMargins(sideInset, 0, sideInset, 1);
  column->setSpacing(0);
  column->addWidget(headerBox);
  column->addWidget(body_);

  connect(header_, &QAbstractButton::clicked, this,
          [this] { storeSectionOpen(UserDefaults::standard(), title_, !isOpen()); });
  connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
    if (key == sectionOpenKey(title_)) showState();
  });
  showState();
}

bool InspectorSection::isOpen() const { return sectionIsOpen(UserDefaults::standard(), title_, startsOpen_); }

void InspectorSection::showState() {
  const bool open = isOpen();
  header_->setOpen(open);
  // A hidden body takes no room in the column, so a closed section is 36 + 1 = 37 points high.
  body_->setVisible(open);
}

void InspectorSection::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(QRect(0, height() - 1, width(), 1), sectionRule.resolve(*this));
}

void InspectorSection::changeEvent(QEvent* event) {
  // The state stays the same; setting it again rebuilds the tooltip and accessible name in the new
  // language.
  if (event->type() == QEvent::LanguageChange) header_->setOpen(header_->isOpen());
  QWidget::changeEvent(event);
}

}  // namespace qv
