/*
 * Builds the page's groups once, in the constructor, and from then on keeps them current through a
 * single function, refresh(). The controls write to the document's settings or to the user
 * defaults, and new values come back through the change signals of the document, the live side and
 * the defaults, so no handler here sets another widget itself. The shortcut table comes from a
 * free function used both for building the rows and for refreshing their texts, matched by index.
 * Each widget refresh() touches must therefore exist before its first call.
 */
#include "app/settings/AutomationSettings.h"

#include "app/commands/StreamDeckInstall.h"

#include "app/commands/CommandTable.h"
#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LabeledField.h"
#include "app/controls/Palette.h"
#include "app/controls/StudioHints.h"
#include "app/controls/ToneLabel.h"
#include "app/controls/DocumentBinding.h"
#include "app/controls/LiveSide.h"
#include "app/settings/SettingsGroup.h"
#include "engine/DesktopInput.h"
#include "engine/LinkHandler.h"
#include "model/ChordClash.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// Takes the chord from the command table instead of spelling it here, so a chord changed there
// shows on this page too. A default state is enough because only the chord is read. A command that
// isn't in the table gives an empty text.
QString chordOf(Command command) {
  CommandState state;
  for (const CommandMenu& menu : commandTable(state))
    for (const CommandItem& item : menu.items)
      if (item.command == command) return item.chord.toString(QKeySequence::NativeText);
  return {};
}

// The shared look of the red warnings. Text and visibility are left to others: refresh() sets both
// for the refused keys, but only the visibility for the laser clash, whose text never changes.
ToneLabel* warning(QWidget* parent) {
  auto* label = new ToneLabel(Palette::red, {11.5}, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The chord's text is made to be followed by a digit, so a label has to lose the last character:
// "Ctrl+" would become "Ctrl".
QString sceneChordMenuLabel(SceneHotkeyModifier chord) {
  QString keys = sceneChordText(chord);
  keys.chop(1);  // the "+" before the digit
  if (chord == SceneHotkeyModifier::control)
    return localizedFormat(QStringLiteral("%1$@ (clashes with the desktop's workspace switching)"), {keys});
  return keys;
}

// The number and order of the rows must not depend on `scenes`, because refresh() pairs them by
// index with labels made earlier. Only the first row's keys follow the chord: the text already
// ends in its "+", so "Ctrl+" would give "Ctrl+1 … Ctrl+9".
std::vector<std::pair<QString, QString>> globalShortcutRows(SceneHotkeyModifier scenes) {
  const QString s = sceneChordText(scenes);
  // The hold-to-zoom chord has no menu item; the engine holds it beside Spotlight's.
  const QString zoom = QKeySequence(QKeyCombination(Qt::MetaModifier | Qt::AltModifier, Qt::Key_Z))
                           .toString(QKeySequence::NativeText);
  return {
      {localized(QString::fromUtf8("Scenes 1–9")), s + QString::fromUtf8("1 … ") + s + QStringLiteral("9")},
      {localized(QStringLiteral("Record / stop")), chordOf(Command::recording)},
      {localized(QStringLiteral("Pause")), chordOf(Command::pause)},
      {localized(QStringLiteral("Virtual camera")), chordOf(Command::virtualCamera)},
      {localized(QStringLiteral("Stream")), chordOf(Command::streaming)},
      {localized(QStringLiteral("Draw on screen")), chordOf(Command::drawing)},
      {localized(QStringLiteral("Spotlight")), chordOf(Command::spotlight)},
      {localized(QStringLiteral("Hold zoom")), zoom},
      {localized(QStringLiteral("Teleprompter")), chordOf(Command::teleprompter)},
  };
}

QString refusedKeysText(int failures) {
  return localizedFormat(QStringLiteral("%1$@ of these are taken by another app. Try different keys."),
                         {QString::number(failures)});
}

// The document and the live side are held by reference and must outlive the page. bind_ is made
// from document_, and members initialise in declaration order, so document_ has to stay declared
// before it.
AutomationSettings::AutomationSettings(const SettingsEnvironment& environment, QWidget* parent)
    : QWidget(parent), document_(*environment.document),
      live_(*environment.live),
      hotkeyFailures_(environment.hotkeyFailures),
      bind_(document_, QV_TEXT("Change Settings")) {
  // Installs the layout that the build functions reach through layout(), so it comes first. The
  // order of the build calls is the order of the groups on the page.
  makePageColumn(this);
  buildScenes();
  buildShortcuts();
  buildFocus();
  buildStreamDeck(environment);
  // The refused-keys count comes from a callback that doesn't announce changes here, so it is
  // simply read again whenever one of these signals fires.
  connect(&live_, &LiveSide::changed, this, &AutomationSettings::refresh);
  connect(&document_, &StageDocument::changed, this, &AutomationSettings::refresh);
  // The signals only report later changes; the opening state is filled in by hand.
  refresh();
}

void AutomationSettings::buildScenes() {
  auto* group = new SettingsGroup(
      QStringLiteral(QV_TEXT("Switching scenes")),
      QString::fromUtf8(QV_TEXT("Hold these keys and press 1–9 to switch to that scene — from any app, while recording, "
                        "streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.")),
      this);
  chord_ = new QComboBox;
  chord_->setFixedWidth(240);
  chord_->setToolTip(localized(QStringLiteral("Keys held with a number to switch scenes")));
  // Each entry carries its enum value as item data, so reading and selecting go by value and the
  // entries' order is free to change.
  for (const auto& c : EnumTraits<SceneHotkeyModifier>::cases)
    chord_->addItem(sceneChordMenuLabel(c.value), int(c.value));
  // activated fires only for the user's own pick, not for setCurrentIndex(), so refresh() can
  // select an entry without causing another edit.
  connect(chord_, &QComboBox::activated, this, [this](int index) {
    const auto chord = SceneHotkeyModifier(chord_->itemData(index).toInt());
    bind_.edit([chord](StudioSettings& s) { s.sceneHotkeys = chord; });
  });
  group->addRow(new InlineRow(QStringLiteral(QV_TEXT("Scene keys")), QStringLiteral("Keys held with a number to switch scenes"),
                              chord_));
  refused_ = warning(group);
  group->addRow(refused_);
  clash_ = warning(group);
  clash_->setText(localized(QStringLiteral("These are also your laser pointer keys, so holding them shows the laser. "
                                           "Pick different ones here or in the Pointer tab.")));
  group->addRow(clash_);
  layout()->addWidget(group);
}

// The rows are made once. Their key labels are kept in table order, so refresh() can swap the
// texts without rebuilding the group.
void AutomationSettings::buildShortcuts() {
  auto* group = new SettingsGroup(QStringLiteral(QV_TEXT("Keyboard shortcuts")), QStringLiteral(QV_TEXT("These work from any app.")), this);
  for (const auto& [title, keys] : globalShortcutRows(document_.settings().sceneHotkeys)) {
    auto* text = new ToneLabel(Palette::textPrimary, {12, QFont::Normal, true});
    text->setWordWrap(false);  // a chord reads on one line
    text->setText(keys);
    keys_.push_back(text);
    // The title is already translated; a translation key that is itself is shown as it is.
    group->addRow(new InlineRow(title, std::nullopt, text));
  }
  layout()->addWidget(group);
}

// The fields read and write the settings through the binding; they are kept as members so that
// refresh() can make them read again after a change from elsewhere.
void AutomationSettings::buildFocus() {
  auto* group = new SettingsGroup(
      QStringLiteral(QV_TEXT("Focus when going live")),
      QStringLiteral(QV_TEXT("Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts "
                     "it directly, without a shell; put double quotes around a word that holds spaces.")),
      this);
  focusOn_ = new LabeledField(QStringLiteral(QV_TEXT("When going live")), bind_.field(&StudioSettings::focusOnShortcut),
                              localized(QStringLiteral("Command, e.g. notify-send \"On air\"")),
                              QStringLiteral(QV_TEXT("Command to run when you start recording or go on air")));
  focusOff_ = new LabeledField(QStringLiteral(QV_TEXT("When done")), bind_.field(&StudioSettings::focusOffShortcut),
                               localized(QStringLiteral("Command, e.g. notify-send \"Off air\"")),
                               QStringLiteral(QV_TEXT("Command to run when you finish")));
  group->addRow(focusOn_);
  group->addRow(focusOff_);
  layout()->addWidget(group);
}

void AutomationSettings::buildStreamDeck(const SettingsEnvironment& environment) {
  auto* group = new SettingsGroup(QStringLiteral(QV_TEXT("Stream Deck")),
                                  QStringLiteral(QV_TEXT("Or trigger anything with links like quorvane://record, /scene/2, /draw.")),
                                  this);
  install_ = new QPushButton(localized(QString::fromUtf8("Install…")));
  install_->setFont(ControlFont{11}.font());
  if (environment.installStreamDeckPlugin) {
    install_->setToolTip(localized(QStringLiteral("Install the Quorvane plugin into the Stream Deck app")));
    // Captures a copy of the callback, because `environment` is a reference that need not live
    // until the click. The lambda also drops the signal's checked argument.
    connect(install_, &QPushButton::clicked, this, [install = environment.installStreamDeckPlugin] { install(); });
  } else {
    // Without an installer the button stays in place, disabled, and its tooltip gives the reason.
    install_->setEnabled(false);
    install_->setToolTip(noStreamDeckPluginReason());
  }
  group->addRow(new InlineRow(QStringLiteral(QV_TEXT("Plugin")), std::nullopt, install_));
  // "Always Allow" for a link is stored; here it shows and can be taken back.
  linksAllowed_ = new QCheckBox(localized(QStringLiteral("Let links record, go live and turn on the camera without asking")));
  linksAllowed_->setToolTip(localized(QStringLiteral("On once you choose Always Allow for a link. Turn it off to be asked again.")));
  // clicked, unlike toggled, isn't emitted by setChecked(), so refresh() doesn't write the value
  // it has just read back to the defaults.
  connect(linksAllowed_, &QCheckBox::clicked, this,
          [](bool on) { UserDefaults::standard().setBool(LinkHandler::controlKey, on); });
  // The signal comes for every changed default; the key check keeps unrelated ones from refreshing
  // the whole page.
  connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
    if (key == LinkHandler::controlKey) refresh();
  });
  group->addRow(linksAllowed_);
  layout()->addWidget(group);
}

void AutomationSettings::refresh() {
  const StudioSettings& s = document_.settings();
  // A value without an entry makes findData() return -1, which leaves the menu with nothing
  // selected.
  chord_->setCurrentIndex(chord_->findData(int(s.sceneHotkeys)));
  // The callback is optional; without one the count is 0 and the warning stays hidden.
  const int failures = hotkeyFailures_ ? hotkeyFailures_() : 0;
  refused_->setText(failures > 0 ? refusedKeysText(failures) : QString());
  refused_->setVisible(failures > 0);
  clash_->setVisible(laserClashes(s.sceneHotkeys, s.laserKey));
  // Only the keys are replaced, not the titles. The double bound keeps the index inside the
  // shorter of the two lists.
  const auto rows = globalShortcutRows(s.sceneHotkeys);
  for (size_t i = 0; i < keys_.size() && i < rows.size(); ++i) keys_[i]->setText(rows[i].second);
  focusOn_->refresh();
  focusOff_->refresh();
  // A default that was never stored counts as off, so links ask first.
  linksAllowed_->setChecked(UserDefaults::standard().boolValue(LinkHandler::controlKey).value_or(false));
}

}  // namespace qv
