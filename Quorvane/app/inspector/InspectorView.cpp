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
  for (size_t row = 0; row < choosers_.size(); ++row) {
    // A row whose options don't hold the stored tab shows no segment selected.
    const auto first = allInspectorTabs.begin() + static_cast<std::ptrdiff_t>(3 * row);
    choosers_[row] = new Segmented<InspectorTab>(std::vector<InspectorTab>(first, first + 3), stored,
                                                 [](const InspectorTab& tab) { return rawValue(tab); }, false, 28,
                                                 std::nullopt, this);
  }
  for (InspectorTab tab : allInspectorTabs) {
    auto* page = new QWidget(pages_);
    page->setObjectName(rawValue(tab));
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(14);
    rows->addStretch(1);
    pages_->addWidget(page);
  }
  auto* column = new QVBoxLayout(this);
  // The rule on the leading edge stays clear of the content.
  column->setContentsMargins(13, 14, 12, 14);
  column->setSpacing(6);
  for (SegmentedTrack* chooser : choosers_) column->addWidget(chooser);
  column->addSpacing(6);
  column->addWidget(pages_, 1);
  connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
    if (key == inspectorTabKey) showStoredTab();
  });
  showStoredTab();
}

InspectorTab InspectorView::tab() const { return storedInspectorTab(UserDefaults::standard()); }

QWidget* InspectorView::currentPage() const { return pages_->currentWidget(); }

void InspectorView::addToPage(InspectorTab tab, QWidget* content) {
  for (size_t i = 0; i < allInspectorTabs.size(); ++i) {
    if (allInspectorTabs[i] != tab) continue;
    auto* rows = static_cast<QVBoxLayout*>(pages_->widget(static_cast<int>(i))->layout());
    rows->insertWidget(rows->count() - 1, content);  // above the closing stretch
  }
}

void InspectorView::showStoredTab() {
  const InspectorTab current = tab();
  for (size_t i = 0; i < allInspectorTabs.size(); ++i)
    if (allInspectorTabs[i] == current) pages_->setCurrentIndex(static_cast<int>(i));
  for (SegmentedTrack* chooser : choosers_) chooser->update();
}

}  // namespace qv
