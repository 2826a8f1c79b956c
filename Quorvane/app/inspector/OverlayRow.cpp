/*
 * Lays out one overlay as a line of widgets and turns mouse input into calls on the stage
 * document. The constructor takes the row's look from its arguments once and keeps the id. Nothing
 * here updates a row afterwards, so a change shows when a new row replaces this one. A click on
 * the body changes the selection, while the eye and the menu act on the overlay itself.
 */
#include "app/inspector/OverlayRow.h"

#include "app/controls/GlyphButton.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "inspector/OverlayAdding.h"
#include "inspector/OverlayTexts.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace qv {

namespace {

constexpr DynamicColor kindTone = Palette::textTertiary;
constexpr DynamicColor selectedOutline = Palette::dynamic(0x0B1020, 0.3, 0xFFFFFF, 0.2);

// Title and help are localization keys, translated here. The menu is the context of the
// connection, so the action goes when the menu does.
QAction* addItem(QMenu* menu, const QString& title, const QString& help, std::function<void()> action) {
  QAction* item = menu->addAction(literalText(localized(title)));
  item->setToolTip(localized(help));
  QObject::connect(item, &QAction::triggered, menu, std::move(action));
  return item;
}

}  // namespace

OverlayRow::OverlayRow(StageDocument& document, const StageOverlay& overlay, bool global, bool selected,
                       QWidget* parent)
    : QWidget(parent), document_(document), id_(overlay.id), global_(global), selected_(selected) {
  setFixedHeight(rowHeight);
  setToolTip(localized(QStringLiteral("Click to edit. Drag it on the preview to move it.")));
  setCursor(Qt::PointingHandCursor);
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(8, 0, 8, 0);
  line->setSpacing(8);
  eye_ = new GlyphButton(overlay.visible ? QStringLiteral("eye") : QStringLiteral("eye.slash"),
                         overlay.visible ? Palette::textSecondary : kindTone, 11, QSize(18, rowHeight), this);
  eye_->setToolTip(localized(overlay.visible ? QStringLiteral("Hide this overlay") : QStringLiteral("Show this overlay")));
  eye_->setAccessibleName(overlayEyeName(overlay));
  connect(eye_, &QAbstractButton::clicked, this, [this] { document_.toggleOverlayVisibility(id_); });
  // Drawn like the eye, so it follows a change of appearance; clicks go to the row.
  auto* kind = new GlyphButton(overlayKindSymbol(overlay.kind), kindTone, 11, QSize(16, rowHeight), this);
  kind->setAttribute(Qt::WA_TransparentForMouseEvents);
  kind->setFocusPolicy(Qt::NoFocus);
  label_ = new ToneLabel(Palette::textPrimary, ControlFont{12}, this);
  label_->setWordWrap(false);
  // One line: a text overlay's line breaks read as spaces.
  const QString words = overlayRowLabel(overlay).simplified();
  label_->setText(words);
  label_->setAccessibleName(words);
  // With an Ignored width the label's own size hint does not count, so a long name cannot push the
  // row wider. The stretch of 1 below then gives it whatever width the eye and the symbol leave.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  line->addWidget(eye_);
  line->addWidget(kind);
  line->addWidget(label_, 1);
}

QMenu* OverlayRow::makeMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  // QMenu does not show the tooltips of its actions unless told to, and addItem sets one on each
  // item.
  menu->setToolTipsVisible(true);
  // The entries that capture these two reach the document directly and do not go through the row.
  const QUuid id = id_;
  StageDocument& doc = document_;
  addItem(menu, QStringLiteral("Duplicate"), QStringLiteral(QV_TEXT("Make a copy of this overlay")), [this] { duplicate(); });
  addItem(menu, QStringLiteral(QV_TEXT("Bring Forward")), QStringLiteral(QV_TEXT("Draw it above the overlay in front of it")),
          [&doc, id] { doc.moveOverlay(id, 1); });
  addItem(menu, QStringLiteral(QV_TEXT("Send Backward")), QStringLiteral(QV_TEXT("Draw it below the overlay behind it")),
          [&doc, id] { doc.moveOverlay(id, -1); });
  // The entry offers the opposite of the list the row is in: a row with global_ true gets toEvery
  // false and reads "Only on This Scene".
  const bool toEvery = !global_;
  addItem(menu, toEvery ? QStringLiteral(QV_TEXT("Show on Every Scene")) : QStringLiteral(QV_TEXT("Only on This Scene")),
          toEvery ? QStringLiteral(QV_TEXT("Keep it on top of every scene, like a watermark"))
                  : QStringLiteral(QV_TEXT("Keep it only on the scene on stage")),
          [&doc, id, toEvery] { doc.setOverlay(id, toEvery); });
  menu->addSeparator();
  QAction* remove = addItem(menu, QStringLiteral("Delete"), QStringLiteral(QV_TEXT("Remove this overlay")),
                            [&doc, id] { doc.removeOverlay(id); });
  // A destructive item reads in red where the style allows.
  remove->setProperty("destructive", true);
  return menu;
}

// Copies the overlay as the document has it now, and asks the document again which list it is in
// rather than trusting global_. An overlay that has gone makes this a no-op.
void OverlayRow::duplicate() {
  // Looked up again: the row may show an overlay that has changed or gone.
  const std::optional<StageOverlay> current = document_.overlay(id_);
  if (!current) return;
  document_.addOverlay(duplicatedOverlay(*current), document_.isOnEveryScene(id_));
}

void OverlayRow::paintEvent(QPaintEvent*) {
  if (!selected_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath plate;
  // A pen one unit wide is centred on its path. Insetting by half a unit makes the left edge cover
  // 0 to 1, so the outline stays inside the widget and is not clipped.
  plate.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
  painter.fillPath(plate, Palette::control.resolve(*this));
  painter.setPen(QPen(selectedOutline.resolve(*this), 1));
  painter.drawPath(plate);
}

// Taken here, so the release that follows comes to the row.
void OverlayRow::mousePressEvent(QMouseEvent* event) { event->setAccepted(event->button() == Qt::LeftButton); }

// The accepted press makes this row the mouse grabber, so the release arrives even when the
// pointer has left. Letting go outside the row therefore cancels the click.
void OverlayRow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  // The row may be rebuilt by the selection it sets: nothing of it is used after.
  StageDocument& doc = document_;
  if (selected_) doc.setSelectedOverlayID(std::nullopt);
  else doc.setSelectedOverlayID(id_);
}

void OverlayRow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = makeMenu(this);
  // popup returns at once, so the menu has to outlive this function; closing it is what deletes
  // it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace qv
