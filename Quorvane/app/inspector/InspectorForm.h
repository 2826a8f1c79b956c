#pragma once
// What the Camera, Screen, Pointer and Presenter forms share: a column of
// collapsible sections over the stage document, refreshed on every change of the
// document, its selection, or what the live side publishes. Bound controls repaint from their bindings; `showState` adds what
// painting can't show (which rows are present, titles of buttons).
//
// Thread: main.

#include "app/controls/DocumentBinding.h"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace qv {

class InspectorSection;
class LiveSide;
class StageDocument;

class InspectorForm : public QWidget {
 public:
  InspectorSection* section(const QString& title) const;
  const std::vector<InspectorSection*>& sections() const { return sections_; }
  // Re-reads the document and the live side: what shows, then a repaint of every bound control.
  void refresh();

 protected:
  InspectorForm(StageDocument& document, LiveSide& live, QWidget* parent);
  InspectorSection* addSection(const QString& title, bool startsOpen, QWidget* content, QWidget* trailing = nullptr);
  void addBelow(QWidget* widget);
  virtual void showState() {}

  StageDocument& document_;
  LiveSide& live_;
  // The form's controls: each write one commit of the document.
  const DocumentBinding bind_;

 private:
  QVBoxLayout* column_;
  std::vector<InspectorSection*> sections_;
};

// The column of a form's rows on `widget`: no margins, rows 10 points apart.
QVBoxLayout* formColumn(QWidget* widget);
// An empty section body with such a column.
QWidget* sectionContent(QVBoxLayout*& column);

}  // namespace qv
