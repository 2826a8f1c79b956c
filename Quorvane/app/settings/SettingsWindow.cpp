/*
 * Drives the window from one stored value. A click on a sidebar row just stores its page; the
 * defaults' change signal then leads to showStoredPage(), which selects the row and swaps the
 * view, and openOn() takes the same path. The sidebar and the page area must exist before the
 * first showStoredPage(), which uses the rows, the title and the scroll area.
 */
#include "app/settings/SettingsWindow.h"

#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "app/settings/SettingsPages.h"
#include "app/settings/SettingsSidebarRow.h"
#include "app/settings/VersionLineButton.h"
#include "app/shell/AboutPanel.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qv {
namespace {

// A plain area filled with one palette colour, resolved at paint time so a
// theme change repaints it at once.
class FilledArea : public QWidget {
 public:
  FilledArea(DynamicColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), fill_.resolve(*this)); }

 private:
  DynamicColor fill_;
};

}  // namespace

// The environment is kept for the window's lifetime, because each page switch builds a new view
// from it.
SettingsWindow::SettingsWindow(SettingsEnvironment environment, QWidget* parent)
    : QWidget(parent, Qt::Window), environment_(std::move(environment)), defaults_(UserDefaults::standard()) {
  setObjectName(QStringLiteral("settings"));
  setWindowTitle(localized(QStringLiteral("Settings")));
  setFixedSize(windowWidth, windowHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(makeSidebar());
  auto* rule = new FilledArea(Palette::line, this);
  rule->setFixedWidth(1);
  row->addWidget(rule);
  row->addWidget(makePageArea(), 1);
  // The signal carries the key that changed, and other settings share these defaults, so other
  // keys are ignored.
  connect(&defaults_, &UserDefaults::changed, this, [this](const QString& key) {
    if (key == settingsPageKey) showStoredPage();
  });
  // A value stored earlier sends no signal now, so the first page is shown by hand; shown_ is
  // still empty, so the view is built whichever page it is.
  showStoredPage();
}

QWidget* SettingsWindow::makeSidebar() {
  auto* sidebar = new FilledArea(Palette::sunken, this);
  sidebar->setFixedWidth(sidebarWidth);
  auto* column = new QVBoxLayout(sidebar);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(2);
  for (const auto& c : EnumTraits<SettingsPage>::cases) {
    auto* pageRow = new SettingsSidebarRow(c.value, sidebar);
    connect(pageRow, &QAbstractButton::clicked, this,
            [this, page = c.value] { storeSettingsPage(defaults_, page); });
    column->addWidget(pageRow);
    rows_.push_back(pageRow);
  }
  column->addStretch(1);
  version_ = new VersionLineButton(sidebar);
  connect(version_, &QAbstractButton::clicked, this, [this] { showAboutPanel(this); });
  column->addWidget(version_);
  return sidebar;
}

QWidget* SettingsWindow::makePageArea() {
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The content follows the viewport's width: 720 less the 210 sidebar and the 1 rule leaves 509,
  // and the 24 margins leave a page 461, less any room the vertical bar takes.
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* content = new FilledArea(Palette::canvas, scroll_);
  pageColumn_ = new QVBoxLayout(content);
  pageColumn_->setContentsMargins(24, 24, 24, 24);
  pageColumn_->setSpacing(18);
  auto* title = new ToneLabel(Palette::textPrimary, {20, QFont::DemiBold}, content);
  title_ = title;
  pageColumn_->addWidget(title_);
  pageColumn_->addStretch(1);
  scroll_->setWidget(content);
  return scroll_;
}

void SettingsWindow::showStoredPage() {
  const SettingsPage page = storedSettingsPage(defaults_);
  // Comes before the early return, so the selection is put right even when the page stays the
  // same: the rows are checkable, and a click toggles them.
  for (SettingsSidebarRow* pageRow : rows_) pageRow->setSelected(pageRow->page() == page);
  if (shown_ == page) return;
  shown_ = page;
  title_->setText(localized(QString::fromUtf8(settingsPageLook(page).title)));
  if (pageView_) {
    pageColumn_->removeWidget(pageView_);
    // Deleted later, not at once, since the switch may have been started from a handler of this
    // very view.
    pageView_->deleteLater();
  }
  pageView_ = makeSettingsPage(page, environment_);
  pageView_->setParent(scroll_->widget());
  // Index 1 lies between the title at 0 and the closing stretch, which keeps a short page at the
  // top.
  pageColumn_->insertWidget(1, pageView_);
  scroll_->verticalScrollBar()->setValue(0);
  emit pageShown(page);
}

void SettingsWindow::open() {
  version_->refresh();
  show();
  raise();
  activateWindow();
}

void SettingsWindow::openOn(SettingsPage page) {
  // Stored first, so the page is chosen before the window comes up.
  storeSettingsPage(defaults_, page);
  open();
}

}  // namespace qv
