/*
 * Builds the editor's column of takes and keeps it in step with the model. A state change leads to
 * a comparison of the model's takes with the list last shown: a different list replaces the rows,
 * an equal one repaints them. Rows hold no selected flag; while painting they ask the model which
 * take is open, so a repaint is enough to move the highlight. A click goes straight to the model,
 * and the column hears of the outcome through the model's signals.
 */
#include "app/editorui/TakesList.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "editor/EditorModel.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/LibraryQuery.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int thumbWidth = 64, thumbHeight = 36;

// One take: a thumbnail placeholder, the title over the length.
class TakeRow : public QAbstractButton {
 public:
  TakeRow(EditorModel& model, TakeSummary take, QWidget* parent)
      : QAbstractButton(parent), model_(model), take_(std::move(take)) {
    // The button's text doubles as the accessible name and as the title that paintEvent shortens
    // to fit.
    setText(shownTakeName(take_));
    setToolTip(localizedFormat(QStringLiteral("Open %1$@ in the editor"), {shownTakeName(take_)}));
    setAccessibleName(text());
    setFixedHeight(TakesList::rowHeight);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] { model_.open(take_); });
  }
  // Compared by folder, so other fields of the summary may differ from the open take's and the row
  // still counts as open. Without an open take no row is selected.
  bool isSelected() const { return model_.take() && model_.take()->folder == take_.folder; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isSelected()) {
      QPainterPath shape;
      // The half-point inset keeps the outline, one point wide and centred on its path, inside the
      // row's rectangle.
      shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
      painter.fillPath(shape, Palette::control.resolve(*this));
      painter.strokePath(shape, QPen(DynamicColor{0x0B1020, 0.33, 0xFFFFFF, 0.22}.resolve(*this), 1));
    }
    // Centred vertically: in a row 56 high the thumbnail starts at (56 - 36) / 2 = 10.
    const QRectF thumb(9, (height() - thumbHeight) / 2.0, thumbWidth, thumbHeight);
    QLinearGradient gradient(thumb.topLeft(), thumb.bottomRight());
    gradient.setColorAt(0, QColor(0x22, 0x34, 0x4A));
    gradient.setColorAt(1, QColor(0x2A, 0x2D, 0x52));
    QPainterPath thumbShape;
    thumbShape.addRoundedRect(thumb, 5, 5);
    painter.fillPath(thumbShape, gradient);

    // Ten points after the thumbnail: 9 + 64 + 10 = 83. The text area then ends 9 points before
    // the row's right edge, matching the margin on the left.
    const int textX = int(thumb.right()) + 10;
    const QRect textArea(textX, 0, width() - textX - 9, height());
    const QFont titleFont = ControlFont{13, QFont::Medium}.font();
    const QFont timeFont = ControlFont{11, QFont::Normal, true}.font();
    const int titleHeight = QFontMetrics(titleFont).height(), timeHeight = QFontMetrics(timeFont).height();
    // Centres the pair of lines as one group, with 3 points between the title and the length.
    const int top = (height() - titleHeight - 3 - timeHeight) / 2;
    painter.setFont(titleFont);
    painter.setPen(Palette::textPrimary.resolve(*this));
    painter.drawText(QRect(textArea.x(), top, textArea.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(titleFont).elidedText(text(), Qt::ElideRight, textArea.width()));
    painter.setFont(timeFont);
    painter.setPen(Palette::textTertiary.resolve(*this));
    painter.drawText(QRect(textArea.x(), top + titleHeight + 3, textArea.width(), timeHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, clockText(take_.duration));
  }

 private:
  EditorModel& model_;
  TakeSummary take_;
};

}  // namespace


TakesList::TakesList(EditorModel& model, QWidget* parent)
    : QScrollArea(parent), model_(model), content_(new QWidget), column_(new QVBoxLayout(content_)) {
  setObjectName(QStringLiteral("takesList"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
  content_->setAutoFillBackground(false);
  column_->setContentsMargins(12, 12, 12, 12);
  column_->setSpacing(6);
  auto* caption = new SectionLabel(QStringLiteral(QV_TEXT("Takes")), content_);
  column_->addWidget(caption);
  // Comes to 2, in addition to the column's own spacing of 6.
  column_->addSpacing(4 - 6 + 4);
  hint_ = new QLabel(localized(QStringLiteral("Record a take in Studio first.")), content_);
  hint_->setObjectName(QStringLiteral("takesHint"));
  hint_->setFont(ControlFont{12}.font());
  hint_->setContentsMargins(4, 0, 4, 0);
  keepTones(*hint_, {{QPalette::WindowText, Palette::textTertiary}});
  column_->addWidget(hint_);
  // The stretch has to remain the last item: it pushes the rows to the top, and rebuild finds its
  // insertion point by counting back from the end.
  column_->addStretch(1);
  setWidget(content_);
  connect(&model_, &EditorModel::stateChanged, this, &TakesList::rebuild);
  // Another document can mean another open take, so the highlight may have to move; the rows lie
  // inside content_ and are repainted with it.
  connect(&model_, &EditorModel::docChanged, content_, qOverload<>(&QWidget::update));
  // Fills the column with the takes the model has already, without waiting for a signal.
  rebuild();
}

// Reads the rows back from the layout, so no second list has to be kept in step. The hint is no
// button and the stretch has no widget, so both drop out.
QList<QAbstractButton*> TakesList::rows() const {
  QList<QAbstractButton*> found;
  for (int i = 0; i < column_->count(); ++i)
    if (auto* row = qobject_cast<QAbstractButton*>(column_->itemAt(i)->widget())) found.append(row);
  return found;
}

void TakesList::rebuild() {
  hint_->setVisible(model_.takes().empty());
  if (model_.takes() == shown_) {
    for (QAbstractButton* row : rows()) row->update();
    return;
  }
  shown_ = model_.takes();
  // rows() returns a list of its own, so taking rows out of the layout doesn't disturb the loop.
  // Deletion is deferred because a row's click calls into the model and may still be running when
  // the model's signal leads here.
  for (QAbstractButton* row : rows()) {
    column_->removeWidget(row);
    row->deleteLater();
  }
  // After the caption and the hint, before the stretch.
  int at = column_->count() - 1;
  // With the old rows gone the layout holds caption, spacing, hint and stretch, so the first row
  // goes in at index 3 and the stretch moves to 4. Counting up from there keeps the model's order.
  for (const TakeSummary& take : shown_) column_->insertWidget(at++, new TakeRow(model_, take, content_));
}

}  // namespace qv
