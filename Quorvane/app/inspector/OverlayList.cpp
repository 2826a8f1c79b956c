/*
 * Keeps a column of row widgets in step with a vector of overlays. showOverlays condenses its
 * input into one string, stops if that string matches the last one shown, and otherwise retires
 * the old rows and builds new ones from the end of the vector.
 */
#include "app/inspector/OverlayList.h"

#include "app/controls/InlineRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/OverlayRow.h"
#include "inspector/OverlayTexts.h"

#include <QVBoxLayout>

#include <ranges>

namespace qv {

namespace {

// Everything a row draws, in list order.
QString signature(const std::vector<StageOverlay>& overlays, const std::optional<QUuid>& selected) {
  QString s;
  // The two control characters close the name and the text, so name "ab" with text "c" differs
  // from "a" with "bc".
  for (const StageOverlay& o : overlays | std::views::reverse)
    s += o.id.toString() + QString::number(int(o.kind)) + QLatin1Char(o.visible ? 'v' : 'h') +
         QLatin1Char(selected == o.id ? 's' : '-') + o.name + QChar(0) + o.text + QChar(1);
  return s;
}

}  // namespace

OverlayList::OverlayList(StageDocument& document, bool global, const QString& empty, QWidget* parent)
    : QWidget(parent), document_(document), global_(global), column_(new QVBoxLayout(this)) {
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  hint_ = makeHint(empty, this);
  column_->addWidget(hint_);
}

void OverlayList::showOverlays(const std::vector<StageOverlay>& overlays, const std::optional<QUuid>& selected) {
  const QString now = signature(overlays, selected);
  // An empty first list matches the empty shown_, and the hint stays as the constructor left it.
  if (now == shown_) return;
  shown_ = now;
  // A row may be the one whose click led here: it goes once its event is over.
  for (OverlayRow* row : rows_) {
    // Hidden now, since deleteLater leaves the old row in the layout until control is back in the
    // event loop.
    row->hide();
    row->deleteLater();
  }
  rows_.clear();
  hint_->setVisible(overlays.empty());
  for (const StageOverlay& o : overlays | std::views::reverse) {
    auto* row = new OverlayRow(document_, o, global_, selected == o.id, this);
    column_->addWidget(row);
    rows_.push_back(row);
  }
}

}  // namespace qv
