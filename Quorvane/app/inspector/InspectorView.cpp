#include "app/inspector/InspectorView.h"

#include "app/controls/Segmented.h"
#include "platform/UserDefaults.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include <vector>

namespace qv {

InspectorView::InspectorView(QWidget* parent)
    : SurfacePanel(Qt::LeftEdge, parent), pages_(new QStackedWidget(this)) {
  setObjectName(QStringLiteral("inspector"));
  setFixedWidth(inspectorWidth);
  Binding<InspectorTab> stored{[] { return storedInspectorTab(UserDefaults::standard()); },
                               [](const InspectorTab& tab) { storeInspectorTab(UserDefaults::standard(), tab); }};
  chooser_ = new Segmented<InspectorTab>(std::vector<InspectorTab>(allInspectorTabs.begin(), allInspectorTabs.end()),
                                         stored, [](const InspectorTab& tab) { return rawValue(tab); }, false, 28,
                                         std::nullopt, this);
  for (InspectorTab tab : allInspectorTabs) {
    auto* page = new QWidget(pages_);
    page->setObjectName(rawValue(tab));
    pages_->addWidget(page);
  }
  auto* column = new QVBoxLayout(this);
  // The rule on the leading edge stays clear of the content.
  column->setContentsMargins(13, 14, 12, 14);
  column->setSpacing(12);
  column->addWidget(chooser_);
  column->addWidget(pages_, 1);
  connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
    if (key == inspectorTabKey) showStoredTab();
  });
  showStoredTab();
}

InspectorTab InspectorView::tab() const { return storedInspectorTab(UserDefaults::standard()); }

QWidget* InspectorView::currentPage() const { return pages_->currentWidget(); }

void InspectorView::showStoredTab() {
  const InspectorTab current = tab();
  for (size_t i = 0; i < allInspectorTabs.size(); ++i)
    if (allInspectorTabs[i] == current) pages_->setCurrentIndex(static_cast<int>(i));
  chooser_->update();
}

}  // namespace qv
