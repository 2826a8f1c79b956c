#pragma once
// The editor's left column: the caption "Takes", a hint while the project has
// none, and one row per take of the project, newest first. A row names the
// take by its title, else its folder's name, shows its length and is
// highlighted while that take is open; a click opens it in the editor.
//
// Thread: main.

#include "takes/TakeFolders.h"

#include <QScrollArea>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace qv {

class EditorModel;

class TakesList : public QScrollArea {
  Q_OBJECT
 public:
  static constexpr int listWidth = 220;
  static constexpr int rowHeight = 56;

  explicit TakesList(EditorModel& model, QWidget* parent = nullptr);

  QLabel* hint() const { return hint_; }
  // The rows in the order shown.
  QList<QAbstractButton*> rows() const;

 private:
  void rebuild();

  EditorModel& model_;
  QWidget* content_;
  QVBoxLayout* column_;
  QLabel* hint_;
  std::vector<TakeSummary> shown_;
};

}  // namespace qv
