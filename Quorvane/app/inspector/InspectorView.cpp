#include "app/inspector/InspectorView.h"

#include "app/controls/Hairline.h"
#include "app/controls/InlineRow.h"
#include "app/controls/PanelWheel.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/InspectorTabButton.h"
#include "app/inspector/CameraInspector.h"
#include "app/inspector/LayoutInspector.h"
#include "app/inspector/OverlayInspector.h"
#include "app/inspector/PointerInspector.h"
#include "app/inspector/PresenterInspector.h"
#include "app/inspector/ScreenInspector.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qv {

InspectorView::InspectorView(StudioEngine& engine, QWidget* parent)
    : SurfacePanel(Qt::LeftEdge, parent), engine_(engine), scroll_(new QScrollArea(this)) {
  setObjectName(QStringLiteral("inspector"));
  setFixedWidth(inspectorWidth);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(barInset, barInset, barInset, barInset);
  bar->setSpacing(2);
  for (size_t i = 0; i < allInspectorTabs.size(); ++i) {
    const InspectorTab tab = allInspectorTabs[i];
    buttons_[i] = new InspectorTabButton(tab, [this, tab] { return this->tab() == tab; }, this);
    connect(buttons_[i], &QAbstractButton::clicked, this,
            [tab] { storeInspectorTab(UserDefaults::standard(), tab); });
    bar->addWidget(buttons_[i], 1);
  }
  scroll_->setWidgetResizable(true);
  keepWheelForScrolling(*scroll_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The panel paints the surface; the scrolling area shows it through.
  scroll_->setAutoFillBackground(false);
  scroll_->viewport()->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(bar);
  column->addWidget(new Hairline(this));
  column->addWidget(scroll_, 1);
  connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
    if (key == inspectorTabKey) showStoredTab();
  });
  showStoredTab();
}

InspectorTab InspectorView::tab() const { return storedInspectorTab(UserDefaults::standard()); }

InspectorTabButton* InspectorView::tabButton(InspectorTab tab) const {
  for (InspectorTabButton* button : buttons_)
    if (button->tab() == tab) return button;
  return nullptr;
}

QWidget* InspectorView::makeForm(InspectorTab tab) {
  switch (tab) {
    case InspectorTab::look: return new LayoutInspector(engine_);
    case InspectorTab::screen: return new ScreenInspector(engine_);
    case InspectorTab::camera: return new CameraInspector(engine_);
    case InspectorTab::pointer: return new PointerInspector(engine_);
    case InspectorTab::presenter: return new PresenterInspector(engine_);
    case InspectorTab::overlays: return new OverlayInspector(engine_);
  }
  return new LayoutInspector(engine_);
}

void InspectorView::showStoredTab() {
  const InspectorTab current = tab();
  for (InspectorTabButton* button : buttons_) button->update();
  if (shown_ == current) return;
  shown_ = current;
  auto* page = new QWidget;
  page->setAutoFillBackground(false);
  auto* stack = new QVBoxLayout(page);
  stack->setContentsMargins(0, 0, 0, 12);
  stack->setSpacing(0);
  form_ = makeForm(current);
  form_->setObjectName(rawValue(current));
  stack->addWidget(form_);
  stack->addStretch(1);
  // Replacing the scroll area's widget deletes the old form with its view state.
  scroll_->setWidget(page);
  // setWidget fills the page's background; the panel's surface shows through instead.
  page->setAutoFillBackground(false);
}

}  // namespace qv
