/*
 * Builds the column of footage cards and keeps it in step with the store. display() reads the
 * store, picks the sentence for an empty list, and rebuilds the cards only when the footage
 * differs from the copy kept from the last call. row() makes one card and ties its buttons to the
 * callbacks given at construction, each click handing over a copy of the item the card was made
 * for. rows_ and shown_ have to change together, since the next comparison relies on both.
 */
#include "app/reelyard/RYFootageList.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ElidedLabel.h"
#include "app/reelyard/RYPalette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "platform/DateText.h"
#include "platform/Localization.h"
#include "reelyard/RYCardText.h"
#include "reelyard/DrovikFactoryStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// A raised rounded card with a one-point outline.
class FootageCard : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(RYPalette::panelOutline.resolve(*this), 1));
    p.setBrush(RYPalette::raisedFill.resolve(*this));
    // The half-point inset keeps the whole pen stroke inside the widget: on a card 100 wide the
    // sides run from 0 to 1 and from 99 to 100. Without it the outer half of the line would be
    // clipped away.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  }
};

}  // namespace

RYFootageList::RYFootageList(std::function<void(const TakeSummary&)> onEdit,
                             std::function<void(const RYFootage&)> onSend, QWidget* parent)
    : QWidget(parent), onEdit_(std::move(onEdit)), onSend_(std::move(onSend)) {
  setObjectName(QStringLiteral("footage"));
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(9);
  column_->addWidget(new SectionLabel(QStringLiteral("Footage"), this));
  empty_ = new ToneLabel(RYPalette::bodyText, {12}, this);
  empty_->setObjectName(QStringLiteral("footageEmpty"));
  empty_->setTextFormat(Qt::PlainText);
  empty_->setWordWrap(true);
  column_->addWidget(empty_);
}

QString RYFootageList::metaText(const RYFootage& item) {
  return localized(item.isTake() ? QStringLiteral("Take") : QStringLiteral("Export")) + QStringLiteral(" \u00B7 ") +
         abbreviatedDateTimeText(item.date);
}

void RYFootageList::display(const DrovikFactoryStore& store) {
  const bool linked = store.linkedLocalProject().has_value();
  // Without a linked project the list counts as empty whatever the store holds, so cards left from
  // an earlier project are removed below. The conditional yields a temporary vector, which the
  // reference keeps alive to the end of the function.
  const auto& footage = linked ? store.footage() : std::vector<RYFootage>{};
  if (!linked)
    empty_->setText(localized(
        QStringLiteral("Record for this project to link a Quorvane project. Its takes and exports will appear here.")));
  else
    empty_->setText(localized(QStringLiteral("No takes or exports in the linked project yet.")));
  empty_->setVisible(footage.empty());
  // Its wrapped lines at the side column's inner width, so a squeezed page never cuts them.
  empty_->setMinimumHeight(empty_->heightForWidth(292));
  // Same footage as last time: the cards stay as they are. This comes after the sentence is set,
  // because an unlinked project and a linked one without footage compare equal here yet need
  // different sentences.
  if (footage == shown_ && rows_.size() == footage.size()) return;
  shown_ = footage;
  // Deleting a card also takes it out of the layout and ends its button connections.
  for (QWidget* r : rows_) delete r;
  rows_.clear();
  for (const RYFootage& item : footage) {
    rows_.push_back(row(item));
    column_->addWidget(rows_.back());
    // A child made after its parent is on screen does not appear with it, so each card is shown
    // explicitly.
    rows_.back()->show();
  }
}

QWidget* RYFootageList::row(const RYFootage& item) {
  auto* card = new FootageCard(this);
  card->setObjectName(QStringLiteral("footageRow"));
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(6);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(8);
  auto* icon = new QLabel(card);
  icon->setFixedWidth(16);
  const QString symbol = item.isTake() ? QStringLiteral("video.fill") : QStringLiteral("square.and.arrow.up.fill");
  // The pixmap has its colour drawn in, so the drawing is a callback that takes the appearance,
  // not a single call made here.
  followAppearance(*icon, [icon, symbol](Appearance appearance) {
    icon->setPixmap(symbolPixmap(symbol, 11, RYPalette::faintText.resolve(appearance), icon->devicePixelRatioF()));
  });
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  auto* title = new ElidedLabel(RYPalette::primaryText, {12.5, QFont::DemiBold}, Qt::ElideRight, card);
  title->setObjectName(QStringLiteral("footageTitle"));
  title->setText(shownFootageTitle(item));
  auto* meta = new ElidedLabel(RYPalette::secondaryText, {11}, Qt::ElideRight, card);
  meta->setObjectName(QStringLiteral("footageMeta"));
  meta->setText(metaText(item));
  titles->addWidget(title);
  titles->addWidget(meta);
  heading->addWidget(icon);
  heading->addLayout(titles, 1);
  auto* actions = new QHBoxLayout;
  actions->setSpacing(8);
  // Only a take gets an Edit button, and this test is also what makes reading *item.take below
  // valid.
  if (item.take) {
    auto* edit = new QPushButton(localized(QStringLiteral("Edit")), card);
    edit->setObjectName(QStringLiteral("footageEdit"));
    edit->setToolTip(localized(QStringLiteral("Open this take in the editor to trim, zoom and caption it")));
    // The take is captured by value: `item` refers to an element of display()'s local list, which
    // is gone by the time anyone clicks.
    connect(edit, &QPushButton::clicked, this, [this, take = *item.take] { onEdit_(take); });
    actions->addWidget(edit);
  }
  auto* send = new QPushButton(localized(QStringLiteral("Send to Drovik…")), card);
  send->setObjectName(QStringLiteral("footageSend"));
  send->setToolTip(localized(QStringLiteral("Upload this video to Drovik and attach it to a scene or the project")));
  connect(send, &QPushButton::clicked, this, [this, item] { onSend_(item); });
  actions->addWidget(send);
  actions->addStretch(1);
  column->addLayout(heading);
  column->addLayout(actions);
  return card;
}

}  // namespace qv
