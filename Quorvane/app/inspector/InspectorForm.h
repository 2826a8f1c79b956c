#pragma once
// What the Camera, Screen, Pointer and Presenter forms share: a column of
// collapsible sections over the engine, refreshed whenever the engine publishes
// anything. Bound controls repaint from their bindings; `showState` adds what
// painting can't show (which rows are present, titles of buttons).
//
// Thread: main.

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace qv {

class InspectorSection;
class StudioEngine;

class InspectorForm : public QWidget {
 public:
  InspectorSection* section(const QString& title) const;
  const std::vector<InspectorSection*>& sections() const { return sections_; }
  // Re-reads the engine: what shows, then a repaint of every bound control.
  void refresh();

 protected:
  InspectorForm(StudioEngine& engine, QWidget* parent);
  InspectorSection* addSection(const QString& title, bool startsOpen, QWidget* content, QWidget* trailing = nullptr);
  void addBelow(QWidget* widget);
  virtual void showState() {}

  StudioEngine& engine_;

 private:
  QVBoxLayout* column_;
  std::vector<InspectorSection*> sections_;
};

// The column of a form's rows on `widget`: no margins, rows 10 points apart.
QVBoxLayout* formColumn(QWidget* widget);
// An empty section body with such a column.
QWidget* sectionContent(QVBoxLayout*& column);

}  // namespace qv
