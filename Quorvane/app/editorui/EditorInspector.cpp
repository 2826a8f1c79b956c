/*
 * Shows a row of tabs over a scroll area and builds a new form there for the chosen one. tab_ is
 * the single record of the choice: the tab buttons read it through a callback when they paint, so
 * showTab() has to repaint them after a change. Clicks and newly selected blocks both go through
 * setTab().
 */
#include "app/editorui/EditorInspector.h"

#include "app/controls/ControlFont.h"
#include "app/controls/FittedText.h"
#include "app/controls/Hairline.h"
#include "app/controls/PanelWheel.h"
#include "app/controls/Palette.h"
#include "app/editorui/AIInspector.h"
#include "app/editorui/CaptionsInspector.h"
#include "app/editorui/CleanupInspector.h"
#include "app/editorui/LookInspector.h"
#include "app/editorui/SelectionInspector.h"
#include "editor/EditorModel.h"
#include "pelmora/PelmoraService.h"
#include "platform/Localization.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace qv {

namespace {

constexpr int labelPadding = 12;
constexpr int underline = 2;

// One tab: its title, semibold and underlined while current.
class TabButton : public QAbstractButton {
 public:
  TabButton(EditorInspectorTab tab, std::function<bool()> current, QWidget* parent)
      : QAbstractButton(parent), current_(std::move(current)) {
    setText(localized(editorInspectorTabTitle(tab)));
    setToolTip(localized(editorInspectorTabHelp(tab)));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
  }
  QFont labelFont() const { return ControlFont{12, current_() ? QFont::DemiBold : QFont::Normal}.font(); }
  QSize sizeHint() const override {
    // Measured in the semibold font even while the tab isn't current, so the row doesn't shift
    // when the weight changes.
    const QFontMetrics metrics(ControlFont{12, QFont::DemiBold}.font());
    return {metrics.horizontalAdvance(text()) + 2, metrics.height() + 2 * labelPadding};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const bool current = current_();
    // A title wider than its share of a narrow bar shrinks, then narrows, rather than clips.
    QFont font = labelFont();
    const int needed = QFontMetrics(font).horizontalAdvance(text());
    // A title needing 100 pixels in a width of 80 gets 0.8 of its point size. In a width of 60 the
    // factor stops at 0.7, and drawFittedLine deals with the rest.
    if (needed > width() && needed > 0) font.setPointSizeF(font.pointSizeF() * std::max(0.7, double(width()) / needed));
    painter.setFont(font);
    painter.setPen((current ? Palette::textPrimary : Palette::textSecondary).resolve(*this));
    drawFittedLine(painter, QRectF(rect()), text());
    if (current) painter.fillRect(QRect(0, height() - underline, width(), underline), Palette::textPrimary.resolve(*this));
  }

 private:
  std::function<bool()> current_;
};

}  // namespace

EditorInspector::EditorInspector(EditorModel& model, EditorInspectorTab tab, QWidget* parent)
    : QWidget(parent),
      model_(model),
      tab_(tab),
      seenSelection_(model.selection()),
      bar_(new QWidget(this)),
      scroll_(new QScrollArea(this)) {
  setObjectName(QStringLiteral("editorInspector"));
  auto* tabs = new QHBoxLayout(bar_);
  tabs->setContentsMargins(16, 0, 16, 0);
  tabs->setSpacing(12);
  for (EditorInspectorTab t : allEditorInspectorTabs) {
    auto* button = new TabButton(t, [this, t] { return tab_ == t; }, bar_);
    // tabButton() finds the button by this name. It uses the title before localized(), so the
    // lookup doesn't depend on the interface language.
    button->setObjectName(QStringLiteral("tab.") + editorInspectorTabTitle(t));
    connect(button, &QAbstractButton::clicked, this, [this, t] { setTab(t); });
    tabs->addWidget(button, 0, Qt::AlignVCenter);
  }
  // The stretch takes the spare width, which keeps the tabs together at the leading edge.
  tabs->addStretch(1);
  bar_->setFixedHeight(barHeight);
  auto* rule = new Hairline(this);

  scroll_->setWidgetResizable(true);
  keepWheelForScrolling(*scroll_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->viewport()->setAutoFillBackground(false);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar_);
  column->addWidget(rule);
  column->addWidget(scroll_, 1);
  connect(&model_, &EditorModel::stateChanged, this, &EditorInspector::selectionChanged);
  // setTab() would return at once for the starting tab, so the first view is made directly.
  showTab();
}

QAbstractButton* EditorInspector::tabButton(EditorInspectorTab tab) const {
  return bar_->findChild<QAbstractButton*>(QStringLiteral("tab.") + editorInspectorTabTitle(tab));
}

QWidget* EditorInspector::tabView() const { return scroll_->widget(); }

void EditorInspector::setTab(EditorInspectorTab tab) {
  // A rebuild would throw away the view's scroll position, so choosing the current tab again
  // leaves it alone.
  if (tab == tab_) return;
  tab_ = tab;
  showTab();
}

void EditorInspector::selectionChanged() {
  // stateChanged also reports other things, hence the comparison. Say block A is selected and the
  // user opens Look: further reports with A leave Look open, while selecting B turns to Selection.
  // A cleared selection is recorded too, so selecting A after that counts as new.
  if (model_.selection() == seenSelection_) return;
  seenSelection_ = model_.selection();
  if (seenSelection_) setTab(EditorInspectorTab::selection);
}

void EditorInspector::showTab() {
  // The view of the tab left goes with it; the chosen one starts afresh.
  QWidget* view = nullptr;
  // The last branch takes whatever isn't named before it, which is now just the AI tab; a new tab
  // needs a branch of its own or it would get the AI view.
  if (tab_ == EditorInspectorTab::selection)
    view = new SelectionInspector(model_);
  else if (tab_ == EditorInspectorTab::look)
    view = new LookInspector(model_);
  else if (tab_ == EditorInspectorTab::cleanup)
    view = new CleanupInspector(model_);
  else if (tab_ == EditorInspectorTab::captions)
    view = new CaptionsInspector(model_);
  else
    view = new AIInspector(model_, PelmoraService::shared());
  view->setObjectName(QStringLiteral("tabView.") + editorInspectorTabTitle(tab_));
  // takeWidget() hands ownership of the old view back, so it is deleted here; setWidget() then
  // makes the scroll area the owner of the new one. The first call takes null, which delete
  // accepts.
  delete scroll_->takeWidget();
  scroll_->setWidget(view);
  bar_->update();
  for (QAbstractButton* b : bar_->findChildren<QAbstractButton*>()) b->update();
}

}  // namespace qv
