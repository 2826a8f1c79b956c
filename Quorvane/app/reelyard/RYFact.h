#pragma once
// One line of a project's facts: the label in the secondary tone, at least 8
// points of space, then the value (service or disk text, shown as it is),
// its wrapped lines aligned to the trailing edge.
//
// Thread: main.

#include <QWidget>

namespace qv {

class ToneLabel;

class RYFact : public QWidget {
 public:
  // `label` is looked up; `value` is not.
  RYFact(const QString& label, const QString& value, QWidget* parent = nullptr);
  QString labelText() const;
  QString valueText() const;

 private:
  ToneLabel* label_;
  ToneLabel* value_;
};

}  // namespace qv
