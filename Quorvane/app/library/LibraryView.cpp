#include "app/library/LibraryView.h"

#include "app/controls/PlaceholderPage.h"

#include <QVBoxLayout>

#include <utility>

namespace qv {

LibraryView::LibraryView(std::function<void(const TakeSummary&)> onEdit, std::function<void()> onChanged,
                         QWidget* parent)
    : QWidget(parent), onEdit_(std::move(onEdit)), onChanged_(std::move(onChanged)) {
  setObjectName(QStringLiteral("library"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(new PlaceholderPage(QStringLiteral("Library"),
                                        QStringLiteral("Every take of every project will be listed here, to play "
                                                       "and to open in the editor."),
                                        this));
}

}  // namespace qv
