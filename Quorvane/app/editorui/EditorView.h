#pragma once
// The page of the edit tab. The editor comes with its own model and views; until
// then the page says what will be here.
//
// Thread: main.

#include <QWidget>

namespace qv {

class EditorView : public QWidget {
 public:
  explicit EditorView(QWidget* parent = nullptr);
};

}  // namespace qv
