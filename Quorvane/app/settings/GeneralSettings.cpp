/*
 * Lays out the page's groups from top to bottom and lets each control write its own choice. The
 * theme goes through a binding whose write stores the mode's raw text in the user defaults and
 * then reapplies the appearance. A language pick is handed to apply() and uncovers a row that is
 * hidden until then; its button runs reopen(), which shows a failure line if the new start didn't
 * succeed. The language menu shows the value read while the page was built, as nothing here
 * follows later changes to it.
 */
#include "app/settings/GeneralSettings.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/ToneLabel.h"
#include "app/settings/SettingsGroup.h"
#include "app/settings/UpdatesSection.h"
#include "app/shell/ApplicationAppearance.h"
#include "app/shell/ApplicationLanguage.h"
#include "model/Appearance.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// The switch has no default, so a compiler can warn when a mode is added without a label. The last
// return only covers a value outside the enum.
QString modeLabel(AppearanceMode mode) {
  switch (mode) {
    case AppearanceMode::system: return localized(QStringLiteral("System"));
    case AppearanceMode::light: return localized(QStringLiteral("Light"));
    case AppearanceMode::dark: return localized(QStringLiteral("Dark"));
  }
  return {};
}

QString modeHelp(AppearanceMode mode) {
  switch (mode) {
    case AppearanceMode::system: return localized(QStringLiteral("Match the desktop's light or dark appearance"));
    case AppearanceMode::light: return localized(QStringLiteral("Always use the light interface"));
    case AppearanceMode::dark: return localized(QStringLiteral("Always use the dark interface"));
  }
  return {};
}

// The read half is the function itself, called anew each time, so the control isn't tied to a
// value captured when the page was built.
Binding<AppearanceMode> storedAppearance() {
  return {storedAppearanceMode, [](const AppearanceMode& mode) {
            // The length is passed along with the pointer, so the raw text needs no terminating
            // null.
            const auto raw = rawValue(mode);
            UserDefaults::standard().setString(appearanceModeKey, QString::fromLatin1(raw.data(), qsizetype(raw.size())));
            // At once, not only through the defaults' observer.
            reapplyIfChanged();
          }};
}

QString languageEntry(AppLanguage language) { return displayName(language); }

}  // namespace

// Unlike the other pieces of the environment used here, the relaunch callback is needed long after
// construction, so the page keeps its own copy of the whole environment.
GeneralSettings::GeneralSettings(const SettingsEnvironment& environment, QWidget* parent)
    : QWidget(parent), environment_(environment) {
  QVBoxLayout* column = makePageColumn(this);
  auto* updates = new SettingsGroup(QStringLiteral(QV_TEXT("Updates")), std::nullopt, this);
  updates_ = new UpdatesSection(environment.checkForUpdates);
  updates->addRow(updates_);
  column->addWidget(updates);
  buildAppearance();
  buildLanguage();
}

void GeneralSettings::buildAppearance() {
  auto* group = new SettingsGroup(QStringLiteral(QV_TEXT("Appearance")),
                                  QStringLiteral(QV_TEXT("System follows your desktop's light or dark setting. The change "
                                                 "applies right away, in every window.")),
                                  this);
  auto* theme = new Segmented<AppearanceMode>({AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark},
                                              storedAppearance(), modeLabel, false, 24, modeHelp);
  theme->setFixedWidth(240);
  // The member holds the control by its base, which doesn't depend on the value type, so users of
  // theme() needn't know the template.
  theme_ = theme;
  group->addRow(new InlineRow(QStringLiteral(QV_TEXT("Theme")), QStringLiteral(QV_TEXT("Use a light or dark interface, or follow your desktop")),
                              theme));
  layout()->addWidget(group);
}

void GeneralSettings::buildLanguage() {
  auto* group = new SettingsGroup(QStringLiteral(QV_TEXT("Language")),
                                  QStringLiteral(QV_TEXT("Quorvane follows your system's language unless you pick one here. "
                                                 "The change applies when the app reopens.")),
                                  this);
  language_ = new QComboBox;
  language_->setFixedWidth(220);
  for (const auto& c : EnumTraits<AppLanguage>::cases) language_->addItem(languageEntry(c.value), int(c.value));
  // Selecting the current language here neither applies it nor shows the reopen row, because
  // activated reports only the user's picks.
  language_->setCurrentIndex(language_->findData(int(currentAppLanguage())));
  group->addRow(new InlineRow(QStringLiteral(QV_TEXT("Language")), QStringLiteral(QV_TEXT("The language of Quorvane's menus and controls")),
                              language_));
  group->addRow(makeHint(QStringLiteral(QV_TEXT("Translations were AI generated and may contain mistakes."))));

  // The row is built complete but hidden, so a pick only has to show it. It then stays, even if
  // the user goes back to the earlier language.
  reopenRow_ = new QWidget;
  auto* row = new QHBoxLayout(reopenRow_);
  row->setContentsMargins(0, 0, 0, 0);
  auto* text = new ToneLabel(Palette::textSecondary, {12}, reopenRow_);
  text->setWordWrap(false);
  text->setText(localized(QStringLiteral("Reopen Quorvane to switch the language.")));
  row->addWidget(text);
  row->addStretch(1);
  reopen_ = new QPushButton(localized(QStringLiteral("Reopen Now")), reopenRow_);
  reopen_->setFont(ControlFont{11}.font());
  reopen_->setToolTip(localized(QStringLiteral("Quit and reopen Quorvane in the new language")));
  connect(reopen_, &QPushButton::clicked, this, &GeneralSettings::reopen);
  row->addWidget(reopen_);
  reopenRow_->hide();
  group->addRow(reopenRow_);
  // Has its final text from the start; reopen() only switches its visibility.
  failure_ = new ToneLabel(Palette::red, {11.5}, group);
  failure_->setWordWrap(true);
  failure_->setText(localized(QStringLiteral("Quorvane couldn't be started again. Quit it and open it yourself.")));
  failure_->hide();
  group->addRow(failure_);

  // Every pick shows the row, also the language already in force.
  connect(language_, &QComboBox::activated, this, [this](int index) {
    apply(AppLanguage(language_->itemData(index).toInt()));
    reopenRow_->show();
  });
  layout()->addWidget(group);
}

// A relaunch function in the environment takes the place of the built-in one. The result is
// applied both ways, so a successful try also clears the failure left by an earlier one.
void GeneralSettings::reopen() {
  const bool started = environment_.relaunch ? environment_.relaunch() : relaunchApplication();
  failure_->setVisible(!started);
}

}  // namespace qv
