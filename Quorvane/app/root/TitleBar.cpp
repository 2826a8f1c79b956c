/*
 * Builds the bar as one horizontal layout with a left group, the tab chooser and a right group.
 * The chooser has a fixed width, and the two groups share the remaining space by equal stretch,
 * which keeps the chooser in the middle while neither group needs more than its share. The
 * settings button runs whatever callback is currently stored and is enabled only while there is
 * one.
 */
#include "app/root/TitleBar.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/library/ProjectMenu.h"
#include "app/root/ExtensionStatusPill.h"
#include "app/settings/NewsButton.h"
#include "platform/Localization.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <utility>
#include <vector>

namespace qv {

// `project` and `tab` are moved into the child widgets here, so the body must not read them. Each
// child gets the bar as its parent, which deletes it.
TitleBar::TitleBar(CameraExtensionManager& extensions, ProjectMenu::Parts project, Binding<MainTab> tab,
                   QWidget* parent)
    : SurfacePanel(Qt::BottomEdge, parent),
      chooser_(new Segmented<MainTab>(std::vector<MainTab>(allMainTabs.begin(), allMainTabs.end()), std::move(tab),
                                      [](const MainTab& t) { return rawValue(t); }, false, 28,
                                      [](const MainTab& t) { return helpKey(t); }, this)),
      pill_(new ExtensionStatusPill(extensions, this)),
      projectMenu_(new ProjectMenu(std::move(project), this)),
      settings_(new QToolButton(this)) {
  setObjectName(QStringLiteral("titleBar"));
  setFixedHeight(barHeight);
  auto* bar = new QHBoxLayout(this);
  bar->setContentsMargins(16, 0, 16, 0);
  bar->setSpacing(16);

  auto* left = new QHBoxLayout;
  left->setSpacing(8);
  // Lifts the bottom-aligned icon, name and menu off the bar's edge: in a bar 52 high their
  // bottoms sit at 52 - 6 = 46.
  left->setContentsMargins(0, 0, 0, 6);
  auto* icon = new QLabel(this);
  icon->setFixedSize(20, 20);
  icon->setScaledContents(true);
  icon->setPixmap(QApplication::windowIcon().pixmap(20, 20));
  auto* name = new ToneLabel(Palette::textPrimary, {14, QFont::DemiBold}, this);
  name->setWordWrap(false);
  name->setText(QStringLiteral("Quorvane"));
  left->addWidget(icon, 0, Qt::AlignBottom);
  left->addWidget(name, 0, Qt::AlignBottom);
  left->addWidget(projectMenu_, 0, Qt::AlignBottom);
  left->addStretch(1);
  bar->addLayout(left, 1);

  chooser_->setFixedWidth(chooserWidth);
  bar->addWidget(chooser_, 0, Qt::AlignVCenter);

  auto* right = new QHBoxLayout;
  right->setSpacing(10);
  right->addStretch(1);
  right->addWidget(new NewsButton(this));
  right->addWidget(pill_);
  settings_->setObjectName(QStringLiteral("settingsButton"));
  settings_->setAutoRaise(true);
  settings_->setFixedSize(32, 32);
  tintSettingsSymbol();
  settings_->setFont(ControlFont{14}.font());
  settings_->setAccessibleName(localized(QStringLiteral("Settings")));
  // Starts with an empty callback, which disables the button and sets its tooltip.
  setOpenSettings({});
  connect(settings_, &QToolButton::clicked, this, [this] {
    if (openSettings_) openSettings_();
  });
  right->addWidget(settings_);
  bar->addLayout(right, 1);
}

void TitleBar::changeEvent(QEvent* event) {
  SurfacePanel::changeEvent(event);
  // The symbol is a pixmap with its colour already drawn in, so a new palette reaches it only by
  // drawing it again.
  if (event->type() == QEvent::PaletteChange) tintSettingsSymbol();
}

void TitleBar::tintSettingsSymbol() {
  settings_->setIcon(QIcon(symbolPixmap(QStringLiteral("gearshape"), 14, Palette::textSecondary.resolve(*this),
                                        devicePixelRatioF())));
  settings_->setIconSize(QSize(14, 14));
}

void TitleBar::setOpenSettings(std::function<void()> open) {
  openSettings_ = std::move(open);
  // An empty std::function converts to false, so passing one disables the button again.
  settings_->setEnabled(static_cast<bool>(openSettings_));
  settings_->setToolTip(localized(QStringLiteral("Open Settings (Ctrl+,)")));
}

}  // namespace qv
