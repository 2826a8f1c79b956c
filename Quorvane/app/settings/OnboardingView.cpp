/*
 * Lays out the first-run setup and keeps it in step with the permissions. The timer, showEvent()
 * and the step buttons all call recheck(), which asks the PermissionWatch for a read; the answer
 * comes back through showState(), the one place that updates the rows, the progress, the note and
 * the finish button. A button press also leaves its step in asked_, so that showState() can add
 * advice once a read has ended. Leaving the setup goes through finish(), which only sets the
 * binding.
 */
#include "app/settings/OnboardingView.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Hairline.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/settings/PermissionGuidance.h"
#include "app/settings/PermissionWatch.h"
#include "app/settings/StepRow.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace qv {
namespace {

// Used for the panel widget and for the gradient that paintEvent() draws behind it, so the two
// stay aligned.
constexpr int kPanelWidth = 340;

// The panel always takes the dark look.
QPalette darkPalette(QPalette palette) {
  palette.setColor(QPalette::Window, QColor(0x10, 0x12, 0x16));
  palette.setColor(QPalette::WindowText, Palette::textPrimary.resolve(Appearance::dark));
  return palette;
}

// One entry of the illustrated camera menu.
QWidget* cameraOption(const QString& name, bool selected, QWidget* parent) {
  auto* option = new QWidget(parent);
  option->setFixedHeight(40);
  option->setAutoFillBackground(false);
  auto* row = new QHBoxLayout(option);
  row->setContentsMargins(10, 0, 10, 0);
  row->setSpacing(10);
  const QColor ink = (selected ? Palette::onAccent : Palette::textSecondary).resolve(Appearance::dark);
  auto* check = new QLabel(option);
  // The width is reserved even without a check mark, so the names of all entries line up.
  check->setFixedWidth(14);
  if (selected) check->setPixmap(symbolPixmap(QStringLiteral("checkmark"), 14, ink, option->devicePixelRatioF()));
  auto* label = new QLabel(localized(name), option);
  label->setFont(ControlFont{13, selected ? QFont::DemiBold : QFont::Normal}.font());
  QPalette text = label->palette();
  text.setColor(QPalette::WindowText, ink);
  label->setPalette(text);
  row->addWidget(check);
  row->addWidget(label);
  row->addStretch(1);
  if (selected) {
    option->setObjectName(QStringLiteral("selectedCamera"));
    // The selector names this one widget, so the accent background and rounded corners aren't
    // applied to the labels inside it.
    option->setStyleSheet(QStringLiteral("#selectedCamera { background: %1; border-radius: 8px; }")
                              .arg(Palette::accent.resolve(Appearance::dark).name()));
    option->setAttribute(Qt::WA_StyledBackground);
  }
  return option;
}

}  // namespace

// watch_ is built from wiring_, which is declared earlier in the class and so is already filled.
// The callback given to it uses the rows, the note and the finish button, so makeSteps() and
// makeFooter() have to run before the first showState() and recheck() at the end.
OnboardingView::OnboardingView(Binding<bool> isPresented, Wiring wiring, QWidget* parent)
    : QWidget(parent),
      isPresented_(std::move(isPresented)),
      wiring_(std::move(wiring)),
      ticker_(new QTimer(this)),
      watch_(new PermissionWatch(wiring_.permissions, [this](const PermissionState& p) { showState(p); }, this)) {
  setObjectName(QStringLiteral("onboarding"));
  auto* screen = new QHBoxLayout(this);
  screen->setContentsMargins(0, 0, 0, 0);
  screen->setSpacing(0);
  auto* left = new QVBoxLayout;
  left->setContentsMargins(36, 36, 36, 36);
  left->setSpacing(22);
  auto* header = new QVBoxLayout;
  header->setSpacing(10);
  progress_ = new SectionLabel(QString(), this);
  auto* title = new QLabel(localized(QStringLiteral("Set up once. Record and present from the same stage.")), this);
  title->setFont(ControlFont{28, QFont::DemiBold}.font());
  title->setWordWrap(true);
  header->addWidget(progress_);
  header->addWidget(title);
  left->addLayout(header);
  left->addWidget(makeSteps());
  left->addStretch(1);
  left->addWidget(makeFooter());
  screen->addLayout(left, 1);
  screen->addWidget(makeCameraPanel());
  // Return closes the setup wherever the focus is, as a dialog's default button would.
  for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
    // Key_Return is the main key and Key_Enter the one on the keypad; each needs its own shortcut.
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &OnboardingView::finish);
  }
  connect(ticker_, &QTimer::timeout, this, &OnboardingView::recheck);
  ticker_->start(recheckMilliseconds);
  // Nothing counts as granted until the first read is in, a moment later.
  showState(PermissionState{});
  recheck();
}

// Creates the four rows and stores them in steps_, where showState(), askFor() and showGuidance()
// find them by position. Positions count from 0 while the rows are numbered from 1, so the row
// numbered 3 is steps_[2]. Reordering the table means changing those three methods too.
QWidget* OnboardingView::makeSteps() {
  auto* list = new QWidget(this);
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  const std::array<StepRow::Look, 4> looks{{
      {1, QStringLiteral("Screen recording"), QStringLiteral(QV_TEXT("Capture displays, windows and system audio.")),
       QStringLiteral(QV_TEXT("Allow")), false},
      {2, QStringLiteral(QV_TEXT("Camera and microphone")), QStringLiteral(QV_TEXT("Put yourself on the stage, with clean audio.")),
       QStringLiteral(QV_TEXT("Allow")), false},
      {3, QStringLiteral(QV_TEXT("Quorvane Camera")),
       QStringLiteral(QV_TEXT("Allow the camera extension so call apps can pick your stage as a webcam.")),
       QStringLiteral(QV_TEXT("Install")), false},
      {4, QString::fromUtf8(QV_TEXT("Accessibility · optional")),
       QStringLiteral(QV_TEXT("Lets auto-zoom react to typing and Alt hold-to-zoom.")), QStringLiteral(QV_TEXT("Allow")), true},
  }};
  for (int i = 0; i < 4; ++i) {
    // The index is captured by value, so each button keeps its own step after the loop has moved
    // on.
    steps_[size_t(i)] = new StepRow(looks[size_t(i)], [this, i] { askFor(i); }, list);
    column->addWidget(steps_[size_t(i)]);
  }
  return list;
}

QWidget* OnboardingView::makeFooter() {
  auto* footer = new QWidget(this);
  auto* row = new QHBoxLayout(footer);
  row->setContentsMargins(0, 0, 0, 0);
  note_ = new ToneLabel(Palette::textTertiary, {12}, footer);
  note_->setWordWrap(true);
  quit_ = new QPushButton(literalText(localized(QStringLiteral("Quit Quorvane"))), footer);
  quit_->setToolTip(localized(QStringLiteral("Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)")));
  // Keeps this button from becoming a dialog's default when it takes the focus; that role stays
  // with the finish button.
  quit_->setAutoDefault(false);
  connect(quit_, &QPushButton::clicked, this, [this] {
    // The members of Wiring may be left empty, and calling an empty std::function throws, hence
    // the test.
    if (wiring_.quit) wiring_.quit();
  });
  // Made without text: showState() sets the label and tooltip, which depend on the screen
  // permission.
  finish_ = new QPushButton(footer);
  finish_->setDefault(true);
  connect(finish_, &QPushButton::clicked, this, &OnboardingView::finish);
  row->addWidget(note_, 1);
  row->addWidget(quit_);
  row->addWidget(finish_);
  return footer;
}

// A picture of a camera menu, not a working one: nothing in it is connected, and "Quorvane Camera"
// is simply drawn as the selected entry. Colours are resolved for the dark look explicitly,
// whatever appearance the rest of the setup has.
QWidget* OnboardingView::makeCameraPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("cameraPanel"));
  panel->setFixedWidth(kPanelWidth);
  panel->setPalette(darkPalette(panel->palette()));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(32, 32, 32, 32);
  column->setSpacing(18);
  column->addWidget(new SectionLabel(QStringLiteral(QV_TEXT("In any call app")), panel));
  auto* card = new QWidget(panel);
  card->setObjectName(QStringLiteral("cameraMenu"));
  card->setAttribute(Qt::WA_StyledBackground);
  card->setStyleSheet(QStringLiteral("#cameraMenu { background: %1; border: 1px solid rgba(255,255,255,26); "
                                     "border-radius: 14px; }")
                          .arg(Palette::surface.resolve(Appearance::dark).name()));
  auto* cardColumn = new QVBoxLayout(card);
  cardColumn->setContentsMargins(0, 0, 0, 0);
  cardColumn->setSpacing(0);
  auto* head = new QLabel(localized(QStringLiteral("Camera")), card);
  head->setFont(ControlFont{12.5, QFont::DemiBold}.font());
  head->setFixedHeight(44);
  head->setContentsMargins(14, 0, 14, 0);
  // The card's style sheet hands its children the application's palette, so the
  // heading is given the dark look's ink itself, as the options are.
  QPalette ink = head->palette();
  ink.setColor(QPalette::WindowText, Palette::textPrimary.resolve(Appearance::dark));
  head->setPalette(ink);
  cardColumn->addWidget(head);
  cardColumn->addWidget(new Hairline(card));
  auto* options = new QVBoxLayout;
  options->setContentsMargins(6, 6, 6, 6);
  options->setSpacing(2);
  options->addWidget(cameraOption(QStringLiteral(QV_TEXT("Laptop webcam")), false, card));
  options->addWidget(cameraOption(QStringLiteral(QV_TEXT("Quorvane Camera")), true, card));
  options->addWidget(cameraOption(QStringLiteral(QV_TEXT("USB camera")), false, card));
  cardColumn->addLayout(options);
  column->addWidget(card);
  auto* explain = new ToneLabel(Palette::textBody, {13}, panel);
  explain->setText(localized(QString::fromUtf8("Pick it once. Whatever is on your stage — screen, camera, zooms, scene "
                                               "switches — is what the call sees, with no screen-share step.")));
  explain->setWordWrap(true);
  column->addWidget(explain);
  column->addStretch(1);
  // The gradient behind it is painted by the setup (see paintEvent).
  return panel;
}

// Uses done_ as showState() last counted it: with 2 steps done the English text reads "Set up · 2
// of 3 done".
QString OnboardingView::progressText() const {
  return localizedFormat(QString::fromUtf8("Set up · %1$@ of 3 done"), {QString::number(done_)});
}

// Returns without waiting for the read; the rows change later, when watch_ calls showState().
void OnboardingView::recheck() { watch_->request(); }

bool OnboardingView::isReading() const { return watch_->isReading(); }

void OnboardingView::showState(const PermissionState& permissions) {
  permissions_ = permissions;
  const bool screen = permissions_.screen;
  // The second step covers two permissions and is done only when both are granted; showGuidance()
  // tells them apart again.
  const bool capture = permissionGranted(permissions_, PermissionKind::camera) &&
                       permissionGranted(permissions_, PermissionKind::microphone);
  // Not part of the permission read: it is asked here, on the main thread, at each update. Without
  // a callback the step counts as not done.
  const bool extension = wiring_.extensionReady && wiring_.extensionReady();
  steps_[0]->setState(screen, false);
  steps_[1]->setState(capture, false);
  // The only row whose second argument can be true, and only once screen, camera and microphone
  // are all granted.
  steps_[2]->setState(extension, screen && capture);
  steps_[3]->setState(permissions_.accessibility, false);
  // Each bool adds 0 or 1: screen and capture granted without the extension give 1 + 1 + 0 = 2.
  // Accessibility is left out, being optional. The count has to be set before progressText() reads
  // it on the next line.
  done_ = int(screen) + int(capture) + int(extension);
  progress_->setText(progressText());
  // The screen permission alone chooses the note and the finish button's wording, since recording
  // already works with it. The other steps may still be open.
  note_->setText(localized(screen ? QStringLiteral("Recording works now. The virtual camera needs step 3.")
                                  : QStringLiteral("If the screen can't be read, Quorvane needs an X11 session.")));
  finish_->setText(literalText(localized(screen ? QStringLiteral("Continue") : QStringLiteral("Skip for now"))));
  finish_->setToolTip(localized(screen ? QStringLiteral("Close setup and go to the studio (Return)")
                                       : QStringLiteral("Close setup now. You can grant permissions later (Return)")));
  // If watch_ still reports a read, asked_ stays set and a later call deals with it. Clearing it
  // afterwards keeps the advice from being set again by the checks made every second.
  if (asked_ && !watch_->isReading()) {
    showGuidance(*asked_);
    asked_.reset();
  }
}

// Handles the button of the step at that position. The extension isn't a permission, so its step
// starts the installation and never sets asked_. For the others a second press before the answer
// replaces the first, and only the last step pressed gets advice.
void OnboardingView::askFor(int index) {
  if (index == 2) {
    if (wiring_.installExtension) wiring_.installExtension();
    recheck();
    return;
  }
  // The advice waits for a read made after the press.
  asked_ = index;
  recheck();
}

void OnboardingView::showGuidance(int index) {
  // showState() has just updated the rows, so a step granted in the meantime needs no advice.
  if (steps_[size_t(index)]->done()) return;
  QStringList advice;
  if (index == 0) advice << permissionGuidance(PermissionKind::screen);
  // Only what is withheld gets a line: with camera and microphone both missing the advice has two
  // lines, with only the microphone missing it has one.
  if (index == 1 && !permissionGranted(permissions_, PermissionKind::camera))
    advice << permissionGuidance(PermissionKind::camera);
  if (index == 1 && !permissionGranted(permissions_, PermissionKind::microphone))
    advice << permissionGuidance(PermissionKind::microphone);
  if (index == 3) advice << permissionGuidance(PermissionKind::accessibility);
  steps_[size_t(index)]->setGuidance(advice.join(QLatin1Char('\n')));
}

// Doesn't hide or delete the widget itself; that is left to whoever observes the binding.
void OnboardingView::finish() { isPresented_.set(false); }

void OnboardingView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Comes before the recheck, because showState() will ask extensionReady() when the answer
  // arrives.
  if (wiring_.refreshExtension) wiring_.refreshExtension();
  recheck();
  finish_->setFocus();
}

void OnboardingView::paintEvent(QPaintEvent*) {
  // The canvas covers the whole widget first and the gradient is drawn over its right end: at a
  // width of 1000 the panel spans 660 to 1000. It is computed from the current size, so it follows
  // a resize, and it shows through because the panel widget fills no background of its own.
  QPainter p(this);
  p.fillRect(rect(), Palette::canvas.resolve(*this));
  const QRect panel(width() - kPanelWidth, 0, kPanelWidth, height());
  QLinearGradient gradient(panel.topLeft(), panel.bottomRight());
  gradient.setColorAt(0, QColor(27, 42, 60));
  gradient.setColorAt(1, QColor(32, 34, 63));
  p.fillRect(panel, gradient);
}

}  // namespace qv
