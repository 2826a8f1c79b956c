/*
 * Builds the form for the name card, the teleprompter, the logo overlay and the meeting timer.
 * Edits of settings go out through bind_, while the show, play and timer buttons call the
 * teleprompter controller or the timer directly. showState brings state back the other way,
 * walking the lists of widgets that the make functions fill, so those must run before the first
 * refresh. The teleprompter controller can be null, so it is fetched at each use and tested.
 */
#include "app/inspector/PresenterInspector.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ColorWell.h"
#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LabeledField.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/TimerUnitField.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/OverlayFileChooser.h"
#include "app/controls/DocumentBinding.h"
#include "app/inspector/TimerPositionPicker.h"
#include "app/stage/SmallButton.h"
#include "engine/MeetingTimer.h"
#include "app/controls/LiveSide.h"
#include "engine/TeleprompterController.h"
#include "inspector/TimerLength.h"
#include "inspector/ValueTexts.h"
#include "presenter/TimerFace.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

namespace {

// Holds the key and not a translation, because it is built during static initialization. showState
// translates it at the moment of use.
const QString noTeleprompter = QStringLiteral(QV_TEXT("The teleprompter isn't available in this window"));

QPushButton* headerButton() { return makePlainTextButton(Palette::accent); }

// The new line has no parent until addLayout gives it to the column. From then on, widgets added
// to it become children of the column's widget, if it has one.
QHBoxLayout* buttonLine(QVBoxLayout* column) {
  auto* line = new QHBoxLayout;
  line->setSpacing(6);
  column->addLayout(line);
  return line;
}

}  // namespace

// A null chooser is replaced by a DialogOverlayFileChooser, so the watermark button can
// dereference chooser_ without a check.
PresenterInspector::PresenterInspector(StageDocument& document, LiveSide& live, PresenterParts parts,
                                       std::shared_ptr<OverlayFileChooser> chooser, QWidget* parent)
    : InspectorForm(document, live, parent),
      presenter_(std::move(parts)),
      chooser_(chooser ? std::move(chooser) : std::make_shared<DialogOverlayFileChooser>()) {
  addSection(QStringLiteral(QV_TEXT("Name card")), true, makeNameCardContent());
  // Made before its section, because addSection takes the finished button as an argument. Its text
  // is set by showState, since it depends on whether the prompter is visible.
  show_ = headerButton();
  show_->setObjectName(QStringLiteral("teleprompter show"));
  connect(show_, &QPushButton::clicked, this, [this] {
    if (TeleprompterController* t = presenter_.teleprompter()) t->toggleVisibility();
    // Runs whether or not a controller was there, so the button's word and enabled state follow
    // the window's new state at once.
    refresh();
  });
  addSection(QStringLiteral("Teleprompter"), false, makeTeleprompterContent(), show_);
  addSection(QStringLiteral(QV_TEXT("Logo")), false, makeLogoContent());
  addSection(QStringLiteral(QV_TEXT("Meeting timer")), false, makeTimerContent());
  refresh();
}

// Finds a menu by the untranslated title that addMenu stored as its object name, so "Format" works
// in any language. An unknown title gives null, and if two menus shared a title the first one
// added would win.
QComboBox* PresenterInspector::menu(const QString& title) const {
  for (const auto& [box, read] : menus_)
    if (box->objectName() == title) return box;
  return nullptr;
}

QWidget* PresenterInspector::makeNameCardContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  fields_.push_back(new LabeledField(QStringLiteral(QV_TEXT("Your name")), bind_.field(&StudioSettings::presenterName),
                                     QStringLiteral(QV_TEXT("Your name")), QStringLiteral(QV_TEXT("Your name, shown on the name card"))));
  fields_.push_back(new LabeledField(QStringLiteral(QV_TEXT("Your title")), bind_.field(&StudioSettings::presenterTitle),
                                     QStringLiteral(QV_TEXT("Your title")),
                                     QStringLiteral(QV_TEXT("Your role or company, shown under your name"))));
  // Walks the whole vector, which at this point holds just the two fields pushed above. A field
  // pushed earlier by another section would land in this column too.
  for (LabeledField* f : fields_) column->addWidget(f);
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Show in Camera-only scene")),
                                  bind_.field(&StudioSettings::showLowerThird),
                                  QStringLiteral(QV_TEXT("Show the name card when the Camera only layout is on stage"))));
  return content;
}

QWidget* PresenterInspector::makeTeleprompterContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  script_ = new QPlainTextEdit;
  script_->setFixedHeight(120);
  script_->setFont(ControlFont{12}.font());
  script_->setAccessibleName(localized(QStringLiteral("Teleprompter script")));
  script_->setToolTip(localized(QStringLiteral("Type or paste the script to read while you present")));
  script_->setFrameShape(QFrame::NoFrame);
  script_->document()->setDocumentMargin(4);
  keepTones(*script_, {{QPalette::Base, Palette::sunken}});
  // Every keystroke is one commit; focus and cursor stay where the user has them.
  connect(script_, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged can also fire when the text itself is the same, for example after a formatting
    // change. Comparing with the stored script keeps such a signal from becoming an empty commit.
    const QString text = script_->toPlainText();
    if (text != document_.settings().teleprompterScript)
      bind_.edit([text](StudioSettings& s) { s.teleprompterScript = text; });
  });
  column->addWidget(script_);
  column->addWidget(new SliderRow(QStringLiteral("Speed"), bind_.field(&StudioSettings::teleprompterSpeed),
                                  {5, 120}, truncatedWholeText, QStringLiteral("How fast the script scrolls")));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Text size")), bind_.field(&StudioSettings::teleprompterFontSize),
                                  {16, 56}, pointSizeText,
                                  QStringLiteral(QV_TEXT("Font size of the script in the teleprompter"))));
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Mirror text")), bind_.field(&StudioSettings::teleprompterMirror),
                                  QStringLiteral(QV_TEXT("For a beam-splitter teleprompter rig."))));
  play_ = makeSmallButton(QStringLiteral(QV_TEXT("Play / pause  Ctrl+Shift+T")),
                          QStringLiteral(QV_TEXT("Start or pause scrolling the script (Ctrl+Shift+T)")), content);
  connect(play_, &QPushButton::clicked, this, [this] {
    // Without a controller the click does nothing here; showState also disables the button in that
    // case.
    if (TeleprompterController* t = presenter_.teleprompter()) t->togglePlayback();
    refresh();
  });
  column->addWidget(play_, 0, Qt::AlignLeft);
  return content;
}

QWidget* PresenterInspector::makeLogoContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(makeHint(QStringLiteral(QV_TEXT("Logos and watermarks are overlays now, so you can drag them anywhere and "
                                            "use SVG or GIF files."))));
  watermark_ = makeSmallButton(QStringLiteral(QV_TEXT("Add a watermark\u2026")),
                               QStringLiteral(QV_TEXT("Pick a logo that stays on top of every scene. Edit it in the Overlays tab.")),
                               content);
  // The new overlay is made through the document itself and not through bind_, as it is an overlay
  // and not a field of the settings.
  connect(watermark_, &QPushButton::clicked, this, [this] { addWatermarkOverlay(document_, *chooser_, this); });
  column->addWidget(watermark_, 0, Qt::AlignLeft);
  return content;
}

// Serves menus over different enums by passing their values as plain ints. read turns the settings
// into the value to select and is kept in menus_ for showState; write stores the value the user
// picks. The entry texts are shown as given, so the caller has to translate them, whereas the
// title is passed as a key and also becomes the object name.
void PresenterInspector::addMenu(QWidget* content, const QString& title, const QString& help, int maxWidth,
                                 std::vector<std::pair<QString, int>> entries,
                                 std::function<int(const StudioSettings&)> read,
                                 std::function<void(StudioSettings&, int)> write) {
  auto* box = new QComboBox;
  box->setObjectName(title);
  box->setFont(ControlFont{11}.font());
  box->setMaximumWidth(maxWidth);
  box->setAccessibleName(localized(title));
  for (const auto& [text, value] : entries) box->addItem(text, value);
  // write is copied into the handler, because the handler outlives this call. The inner lambda
  // captures by reference and so relies on edit running it before it returns.
  connect(box, &QComboBox::activated, this, [this, box, write](int index) {
    const int value = box->itemData(index).toInt();
    bind_.edit([&](StudioSettings& s) { write(s, value); });
  });
  menus_.emplace_back(box, std::move(read));
  // The row is appended to the layout, so where addMenu is called among the other additions
  // decides where the menu appears.
  content->layout()->addWidget(new InlineRow(title, help, box));
}

QWidget* PresenterInspector::makeTimerContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  auto* length = new QWidget;
  auto* units = new QHBoxLayout(length);
  units->setContentsMargins(0, 0, 0, 0);
  units->setSpacing(4);
  // Three fields edit one stored number, durationSeconds. Each shows its own share of it and
  // accepts 0 up to one less than its unit's modulus: a modulus of 60 would allow 0 to 59.
  for (const auto& [unit, name] : {std::pair{timerHours, "h"}, std::pair{timerMinutes, "m"}, std::pair{timerSeconds, "s"}}) {
    auto* field = new TimerUnitField(
        {[this, unit] { return shownTimerUnit(document_.settings().timer.durationSeconds, unit); },
         [bind = bind_, unit](const int64_t& v) {
           // The new total is worked out from the duration in the settings being edited, not from
           // one captured when the field was built. Edits made to the other two units since then
           // are therefore kept.
           bind.edit([&](StudioSettings& s) {
             s.timer.durationSeconds = int(editedTimerLength(s.timer.durationSeconds, unit, v));
           });
         }},
        {0, unit.modulus - 1}, QString::fromLatin1(name));
    lengthFields_.push_back(field);
    units->addWidget(field, 0, Qt::AlignVCenter);
  }
  column->addWidget(new InlineRow(
      QStringLiteral(QV_TEXT("Length")),
      QStringLiteral(QV_TEXT("How long the timer runs. Changes apply the next time you start or restart it")), length));
  // The mode lives inside the nested timer settings, which a single pointer to a StudioSettings
  // member cannot reach. Hence a getter and a setter here, and likewise for the size, colour,
  // background and position below.
  column->addWidget(new Segmented<TimerMode>(
      {TimerMode::countdown, TimerMode::countUp},
      bind_.setting<TimerMode>([](const StudioSettings& s) { return s.timer.mode; },
          [](StudioSettings& s, const TimerMode& m) { s.timer.mode = m; }),
      [](const TimerMode& m) { return m == TimerMode::countdown ? QStringLiteral(QV_TEXT("Count down")) : QStringLiteral(QV_TEXT("Count up")); },
      false, 24,
      [](const TimerMode& m) {
        return m == TimerMode::countdown ? QStringLiteral(QV_TEXT("Count down from the length to zero, then show overtime"))
                                         : QStringLiteral(QV_TEXT("Count up from zero"));
      }));
  // The two clock patterns stand as they are in every language.
  addMenu(content, QStringLiteral("Format"), QStringLiteral(QV_TEXT("How the time is written")), 140,
          {{QStringLiteral("mm:ss"), int(TimerFormat::minutesSeconds)},
           {QStringLiteral("hh:mm:ss"), int(TimerFormat::hoursMinutesSeconds)},
           {localized(QStringLiteral("Minutes only")), int(TimerFormat::minutesOnly)}},
          [](const StudioSettings& s) { return int(s.timer.format); },
          [](StudioSettings& s, int v) { s.timer.format = TimerFormat(v); });
  addMenu(content, QStringLiteral(QV_TEXT("Who sees it")),
          QStringLiteral(QV_TEXT("Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage")),
          170,
          {{localized(QStringLiteral("Only me")), int(TimerVisibility::presenter)},
           {localized(QStringLiteral("Me and the audience")), int(TimerVisibility::audience)}},
          [](const StudioSettings& s) { return int(s.timer.visibility); },
          [](StudioSettings& s, int v) { s.timer.visibility = TimerVisibility(v); });
  column->addWidget(new Segmented<TimerSize>(
      {TimerSize::small, TimerSize::medium, TimerSize::large},
      bind_.setting<TimerSize>([](const StudioSettings& s) { return s.timer.size; },
          [](StudioSettings& s, const TimerSize& z) { s.timer.size = z; }),
      [](const TimerSize& z) {
        return z == TimerSize::small ? QStringLiteral(QV_TEXT("Small"))
                                     : z == TimerSize::medium ? QStringLiteral(QV_TEXT("Medium")) : QStringLiteral(QV_TEXT("Large"));
      },
      false, 24, [](const TimerSize&) { return QStringLiteral(QV_TEXT("Size of the timer on the stage")); }));
  auto* well = new ColorWell(bind_.setting<uint32_t>([](const StudioSettings& s) { return s.timer.colorHex; },
                                 [](StudioSettings& s, const uint32_t& hex) { s.timer.colorHex = hex; }),
                             ColorWell::Conversion::truncated);
  well->setAccessibleName(localized(QStringLiteral("Timer color")));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Color")), QStringLiteral(QV_TEXT("Color of the timer text")), well));
  column->addWidget(new SwitchRow(
      QStringLiteral(QV_TEXT("Background pill")),
      bind_.setting<bool>([](const StudioSettings& s) { return s.timer.showBackground; },
          [](StudioSettings& s, const bool& on) { s.timer.showBackground = on; }),
      QStringLiteral(QV_TEXT("Put the timer on a dark rounded background so it stays readable"))));
  auto* position = new TimerPositionPicker(bind_.setting<TimerPosition>([](const StudioSettings& s) { return s.timer.position; },
      [](StudioSettings& s, const TimerPosition& p) { s.timer.position = p; }));
  position->setObjectName(QStringLiteral("timerPosition"));
  // The picker listens to the document itself, which is why showState has no line for it. The
  // picker is the receiver, so the connection ends when it is destroyed.
  connect(&document_, &StageDocument::changed, position, &TimerPositionPicker::refresh);
  column->addWidget(new InlineRow(QStringLiteral("Position"), QStringLiteral(QV_TEXT("Where the timer sits on the stage")), position));
  column->addWidget(makeTimerButtons());
  return content;
}

// Creates the buttons with their actions; showState later sets their texts, tooltips and enabled
// states. The two are matched by position in timerButtons_, so the order of actions here and of
// looks there must stay the same.
QWidget* PresenterInspector::makeTimerButtons() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  // The lambdas keep this reference for as long as the buttons exist, so the timer has to outlive
  // them.
  MeetingTimer& timer = presenter_.timer;
  // The first button calls toggle, because the same button also stops the timer once it runs.
  // Restart calls start instead, which is why it needs an entry of its own.
  const std::pair<const char*, std::function<void()>> actions[] = {
      {QV_TEXT("Start"), [&timer] { timer.toggle(); }},
      {"Pause", [&timer] { timer.pauseOrResume(); }},
      {QV_TEXT("Restart"), [&timer] { timer.start(); }},
      {QV_TEXT("\u22121 min"), [&timer] { timer.removeMinute(); }},
      {QV_TEXT("+1 min"), [&timer] { timer.addMinute(); }},
  };
  QHBoxLayout* line = buttonLine(column);
  for (const auto& [title, action] : actions) {
    // True once, just before the fourth button: Start, Pause and Restart fill the first line, and
    // the two minute buttons go on a second.
    if (timerButtons_.size() == 3) line = buttonLine(column);
    // The minus sign in the fourth title is U+2212, which lies outside Latin-1, so the titles are
    // decoded as UTF-8.
    QPushButton* button = makeSmallButton(QString::fromUtf8(title), QString(), box);
    connect(button, &QPushButton::clicked, this, action);
    line->addWidget(button);
    timerButtons_.push_back(button);
  }
  // Added after the buttons, so the spare width falls to their right and they stay packed at the
  // left. The search finds both button lines but not the column, which is a QVBoxLayout.
  for (QHBoxLayout* l : box->findChildren<QHBoxLayout*>()) l->addStretch(1);
  return box;
}

// Copies settings, prompter state and timer state into the widgets. It has to do so without
// causing edits, so the menus and the script are changed with their signals blocked.
void PresenterInspector::showState() {
  const StudioSettings& s = document_.settings();
  for (LabeledField* f : fields_) f->refresh();
  for (const auto& [box, read] : menus_) {
    const QSignalBlocker quiet(box);
    // Selects by stored value through findData; a value with no entry gives -1 and leaves the menu
    // without a selection.
    box->setCurrentIndex(box->findData(read(s)));
  }
  for (TimerUnitField* f : lengthFields_) f->refresh();
  // setPlainText discards the undo history and the selection, so it must not run when the text
  // already matches, as it does after a commit made by typing.
  if (script_->toPlainText() != s.teleprompterScript) {
    // Without this, textChanged would call the typing handler in the middle of the refresh.
    const QSignalBlocker quiet(script_);
    script_->setPlainText(s.teleprompterScript);
  }
  const TeleprompterController* prompter = presenter_.teleprompter();
  // A missing controller counts as not visible, so the button reads "Show" but is disabled and its
  // tooltip explains why.
  const bool visible = prompter && prompter->isVisible();
  show_->setText(localized(visible ? QStringLiteral("Hide") : QStringLiteral("Show")));
  show_->setToolTip(localized(!prompter ? noTeleprompter
                              : visible ? QStringLiteral("Hide the teleprompter window")
                                        : QStringLiteral("Show the script in a floating window under your camera. "
                                                         "Viewers never see it")));
  show_->setEnabled(prompter != nullptr);
  play_->setEnabled(prompter != nullptr);
  if (!prompter) play_->setToolTip(localized(noTeleprompter));

  const MeetingTimer& timer = presenter_.timer;
  const bool running = timer.isRunning();
  // The second button reads "Resume" during a pause but is enabled by running alone, so it can be
  // clicked then only if isRunning still holds for a paused timer.
  const bool paused = timer.state().isPaused();
  // One entry for each timer button, in the order makeTimerButtons created them. The first stays
  // enabled, since it is the way to start the timer; the others act on a timer already under way
  // and follow running.
  const struct {
    QString title;
    QString help;
    bool enabled;
  } looks[] = {
      {running ? QStringLiteral(QV_TEXT("Stop")) : QStringLiteral(QV_TEXT("Start")),
       running ? QStringLiteral(QV_TEXT("Stop the timer and close its panel"))
               : QStringLiteral(QV_TEXT("Start the timer and show it in a floating panel")),
       true},
      {paused ? QStringLiteral("Resume") : QStringLiteral("Pause"),
       paused ? QStringLiteral("Continue the timer") : QStringLiteral("Pause the timer"), running},
      {QStringLiteral(QV_TEXT("Restart")), QStringLiteral(QV_TEXT("Start again from the length set above")), running},
      {QString::fromUtf8(QV_TEXT("\u22121 min")), QStringLiteral(QV_TEXT("Take one minute off")), running},
      {QStringLiteral(QV_TEXT("+1 min")), QStringLiteral(QV_TEXT("Add one minute")), running},
  };
  // The bound is the number of buttons, and looks is indexed without a check, so a button added in
  // makeTimerButtons needs its entry in looks as well.
  for (size_t i = 0; i < timerButtons_.size(); ++i) {
    timerButtons_[i]->setText(localized(looks[i].title));
    timerButtons_[i]->setToolTip(localized(looks[i].help));
    timerButtons_[i]->setEnabled(looks[i].enabled);
  }
}

}  // namespace qv
