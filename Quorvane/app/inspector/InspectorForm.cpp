/*
 * Gives the inspector's forms their stack of sections and a single way to refresh. Changes of the
 * document or the live side lead to `refresh`, where the subclass first corrects its rows and then
 * every descendant is asked to repaint. The constructor doesn't refresh, since a virtual
 * `showState` would still resolve to the empty base version there.
 */
#include "app/inspector/InspectorForm.h"

#include "app/controls/InspectorSection.h"
#include "app/controls/LiveSide.h"
#include "model/StageDocument.h"

#include <QVBoxLayout>

namespace qv {

InspectorForm::InspectorForm(StageDocument& document, LiveSide& live, QWidget* parent)
    : QWidget(parent), document_(document), live_(live), bind_(document), column_(new QVBoxLayout(this)) {
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  connect(&document_, &StageDocument::changed, this, &InspectorForm::refresh);
  connect(&live_, &LiveSide::changed, this, &InspectorForm::refresh);
}

// Titles must match exactly; of two equal ones the first added wins.
InspectorSection* InspectorForm::section(const QString& title) const {
  for (InspectorSection* s : sections_)
    if (s->title() == title) return s;
  return nullptr;
}

InspectorSection* InspectorForm::addSection(const QString& title, bool startsOpen, QWidget* content,
                                            QWidget* trailing) {
  auto* s = new InspectorSection(title, startsOpen, content, trailing, this);
  sections_.push_back(s);
  column_->addWidget(s);
  return s;
}

void InspectorForm::addBelow(QWidget* widget) { column_->addWidget(widget); }

void InspectorForm::refresh() {
  showState();
  // `update` only schedules, so several signals in a row merge into one paint.
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

QVBoxLayout* formColumn(QWidget* widget) {
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  return column;
}

QWidget* sectionContent(QVBoxLayout*& column) {
  // Has no parent yet: the caller must hand it to a section or layout that takes it over.
  auto* content = new QWidget;
  column = formColumn(content);
  return content;
}

}  // namespace qv
