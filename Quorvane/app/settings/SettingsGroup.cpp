/*
 * Stacks an optional caption, a painted card and a footer in one column. Rows go into a layout
 * inside the card, so enabling or disabling the card acts on the rows and leaves caption and
 * footer alone.
 */
#include "app/settings/SettingsGroup.h"

#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace qv {
namespace {

// The card's rounded surface with its hairline edge.
class GroupCard : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the pen's width so the edge is not clipped: on a card 100 wide the box runs
    // from 0.5 to 99.5, and the line covers 0 to 1 and 99 to 100.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(Palette::surface.resolve(*this));
    painter.setPen(QPen(Palette::line.resolve(*this), 1));
    painter.drawRoundedRect(box, 10, 10);
  }
};

}  // namespace

SettingsGroup::SettingsGroup(std::optional<QString> title, std::optional<QString> footer, QWidget* parent)
    : QWidget(parent), card_(new GroupCard(this)), rows_(new QVBoxLayout(card_)),
      footer_(new ToneLabel(Palette::textTertiary, {11}, this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  if (title) {
    auto* caption = new SectionLabel(*title, this);
    auto* padded = new QHBoxLayout;
    padded->setContentsMargins(4, 0, 0, 0);
    padded->addWidget(caption);
    padded->addStretch(1);
    column->addLayout(padded);
  }
  rows_->setContentsMargins(14, 14, 14, 14);
  rows_->setSpacing(12);
  column->addWidget(card_);
  footer_->setWordWrap(true);
  footer_->setContentsMargins(4, 0, 4, 0);
  column->addWidget(footer_);
  setFooter(footer);
}

void SettingsGroup::addRow(QWidget* row) { rows_->addWidget(row); }

void SettingsGroup::addLayout(QLayout* layout) { rows_->addLayout(layout); }

void SettingsGroup::setFooter(const std::optional<QString>& footer) {
  footer_->setText(footer ? localized(*footer) : QString());
  footer_->setVisible(footer.has_value());
}

// `page` must not have a layout yet, since a widget takes just one.
QVBoxLayout* makePageColumn(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(18);
  return column;
}

// Asks isHidden(), not isVisible(), so a footer that is set also reads correctly before its window
// is shown.
QString SettingsGroup::footerText() const { return footer_->isHidden() ? QString() : footer_->text(); }

}  // namespace qv
