#include "app/editorui/EditorView.h"

#include "app/controls/PlaceholderPage.h"

#include <QVBoxLayout>

namespace qv {

EditorView::EditorView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("editor"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(new PlaceholderPage(
      QStringLiteral("Edit"),
      QStringLiteral("Takes will open here to trim, zoom and caption, and to export."), this));
}

}  // namespace qv
