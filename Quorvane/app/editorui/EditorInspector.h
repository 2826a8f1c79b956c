#pragma once
// The editor's right-hand column: a row of five text tabs over a scrolling
// area with the view of the chosen tab, made when its tab is chosen and
// dropped when another is. A block becoming selected on the timeline turns
// to "Selection"; clearing the selection, or the selection the inspector
// found when it was made, turns nothing.
//
// Thread: main.

#include "app/editorui/EditorInspectorTab.h"
#include "editor/EditorSelection.h"

#include <QWidget>

#include <optional>

class QAbstractButton;
class QScrollArea;

namespace qv {

class EditorModel;

class EditorInspector : public QWidget {
  Q_OBJECT
 public:
  static constexpr int inspectorWidth = 292;
  static constexpr int barHeight = 42;

  EditorInspector(EditorModel& model, EditorInspectorTab tab = EditorInspectorTab::selection,
                  QWidget* parent = nullptr);

  EditorInspectorTab tab() const { return tab_; }
  void setTab(EditorInspectorTab tab);
  QAbstractButton* tabButton(EditorInspectorTab tab) const;
  // The view of the current tab (the only one that exists).
  QWidget* tabView() const;

 private:
  void selectionChanged();
  void showTab();

  EditorModel& model_;
  EditorInspectorTab tab_;
  std::optional<EditorSelection> seenSelection_;
  QWidget* bar_;
  QScrollArea* scroll_;
};

}  // namespace qv
